#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

// One value of a data file (a text, a list or a map), which remembers where it was written.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    Kind Type = Kind::Null;
    // Its key, when it is an entry of a map.
    std::string Key;
    std::string Value;
    // The elements of a list, or the entries of a map in their written order.
    std::vector<Node> Items;
    // Set where a scene object's `bind` put the object itself here.
    SceneObject* Bound = nullptr;
    std::shared_ptr<const std::string> File;
    int Line = 0;

    bool IsNull() const { return Type == Kind::Null; }
    bool IsScalar() const { return Type == Kind::Scalar; }
    bool IsList() const { return Type == Kind::List; }
    bool IsMap() const { return Type == Kind::Map; }

    // The entry of a map; null when there is none.
    const Node* Find(std::string_view key) const;
    Node* Find(std::string_view key);

    // Throws an AssetError "file:line: key: reason". `lineOffset` points into a text of several lines.
    [[noreturn]] void Fail(std::string_view reason, int lineOffset = 0) const;
};

// All three throw AssetError for bad syntax and for a key that stands twice in a map.
Node ParseDocument(std::string_view yaml, std::string fileName);
Node LoadDocument(const std::filesystem::path& file);
// Parses on several threads; the documents come back in the order of the files.
std::vector<Node> LoadDocuments(std::span<const std::filesystem::path> files);

} // namespace engine
