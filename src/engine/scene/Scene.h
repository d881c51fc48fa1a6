#pragma once

#include "engine/Forward.h"
#include "engine/scene/Document.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scheduler;

// Everything that exists in the game's world. docs/scene-format.md describes the files it is loaded from.
class Scene {
public:
    Scene();
    ~Scene();

    static Scene& Current();

    // Builds the scene from every YAML file in an asset folder and wakes it. Throws AssetError.
    void Load(const std::filesystem::path& folder);
    void Load(std::vector<Node> documents);

    // A new empty object under `parent` (null: at the top of the scene).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // The nameless parent of the top objects.
    SceneObject& Root() const { return *root; }

    // The object bound under a name such as "GameMenu.Boosters[0].Root", or the one with that object name.
    // Each further "/step" goes to a descendant by name, or to the n-th active child. Null when there is none.
    SceneObject* Find(std::string_view reference) const;
    const Template* FindTemplate(std::string_view name) const;

    // Layouts run at the end of each frame in which something changed; this runs them now.
    void UpdateLayout();
    void InvalidateLayout() { isLayoutStale = true; }

    void Step(float deltaTime);
    Scheduler& GetScheduler() { return *scheduler; }

private:
    friend class SceneBuilder;
    friend class SceneObject;

    void FreeDoomedObjects();

    std::unique_ptr<Scheduler> scheduler;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;
    Node data;
    std::unique_ptr<SceneObject> root;
    std::vector<SceneObject*> doomed;
    bool isLayoutStale = true;
};

} // namespace engine
