#pragma once

#include "engine/scene/Document.h"

#include <map>
#include <string>

namespace engine {

// The scene's named styles, and the expansion of the `use`, `with` and `vars` keys that draw on them.
class Styles {
public:
    void Add(Node style);
    // The description of an object with every style merged in and every variable replaced.
    Node Expand(Node description) const;

private:
    Node MergeStyles(Node description, int depth) const;

    std::map<std::string, Node> styles;
};

// The values of a key that takes either one value or a list of them.
std::span<const Node> OneOrMany(const Node& node);

} // namespace engine
