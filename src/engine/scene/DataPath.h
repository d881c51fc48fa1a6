#pragma once

#include "engine/scene/Document.h"

#include <string_view>

// Places in the scene's data, written like "GameMenu.Boosters[0].Root".
namespace engine::DataPath {

// Puts a value there, making the maps and lists on the way. Maps are merged; any other place is filled only once.
void Put(Node& data, std::string_view path, Node value);
// Null when nothing is there.
const Node* Find(const Node& data, std::string_view path);
// Refuses a list of which a later element was filled but not an earlier one.
void CheckForGaps(const Node& data);

} // namespace engine::DataPath
