#pragma once

#include "engine/Forward.h"
#include "engine/scene/Document.h"

#include <vector>

namespace engine {

// Turns descriptions into objects: first all objects and components, then their fields, so that any may name any other.
// The objects stay asleep until their activity is refreshed.
class SceneBuilder {
public:
    // Fills a scene from its files and wakes it.
    static void Load(Scene& scene, std::vector<Node> documents);
    // A sleeping copy of a template.
    static SceneObject& Copy(const Node& description, SceneObject& parent);
    static void Wake(SceneObject& object);

private:
    struct UnreadComponent {
        Component* Target;
        const Node* Values;
    };

    // Without data, nothing can be bound.
    explicit SceneBuilder(Node* sceneData);

    SceneObject& Build(const Node& description, SceneObject& parent);
    void Bind(const Node& names, SceneObject& object);
    void AddComponents(const Node& entry, SceneObject& object);
    void ReadComponents();
    void BuildTopObjects(Scene& scene, const std::vector<Node>& descriptions);
    static void CheckTemplates(Scene& scene, const std::vector<const Node*>& descriptions);

    Node* data;
    std::vector<UnreadComponent> unread;
};

} // namespace engine
