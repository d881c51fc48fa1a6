/*
 * Owns the world as a tree below `root` and moves it on one frame at a time. Loading goes through
 * `SceneBuilder` and ends with a layout pass. Destroyed objects wait in `doomed` until `Step`
 * ends, so pointers to them hold for the rest of the frame. Other code reaches the scene through
 * `Scene::Current()`, which needs a living `Scene`.
 */
#include "engine/scene/Scene.h"

#include "engine/Assets.h"
#include "engine/scene/DataPath.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"

#include <utility>

namespace engine {

namespace {

Scene* currentScene = nullptr;

} // namespace

Template::Template(Node objectDescription)
    : description(std::move(objectDescription))
{
}

SceneObject& Template::Instantiate(SceneObject* parent) const
{
    // The copy is asleep until all its fields are read; `Wake` then lets its hooks run.
    SceneObject& copy = SceneBuilder::Copy(description, parent ? *parent : Scene::Current().Root());
    SceneBuilder::Wake(copy);
    return copy;
}

Scene::Scene()
    : scheduler(std::make_unique<Scheduler>())
    , root(new SceneObject{""})
{
    // Set by hand, because `RefreshActivity` would read the parent that the root lacks.
    root->activeInHierarchy = true;
    currentScene = this;
}

// Routines and widget handlers hold parts of the game, which may still need their objects as they are freed.
Scene::~Scene()
{
    scheduler->DropAllRoutines();
    root.reset();
    // Cleared last, since destructors run by `root.reset()` may still call `Current()`.
    currentScene = nullptr;
}

Scene& Scene::Current()
{
    return *currentScene;
}

void Scene::Load(const std::filesystem::path& folder)
{
    const auto files = Assets::Current().List(folder, ".yaml");
    if (files.empty())
        throw AssetError(Assets::Current().PathOf(folder).string() + ": no scene files");
    Load(LoadDocuments(files));
}

void Scene::Load(std::vector<Node> documents)
{
    SceneBuilder::Load(*this, std::move(documents));
    UpdateLayout();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent)
{
    SceneObject& object = *new SceneObject{std::move(name)};
    (parent ? *parent : *root).Adopt(object);
    // Must follow `Adopt`, as it reads the parent's activity.
    object.RefreshActivity();
    return object;
}

SceneObject* Scene::Find(std::string_view reference) const
{
    const std::size_t slash = reference.find('/');
    const std::string_view first = reference.substr(0, slash);
    // A bound name goes before an object's name. "Menu.Root/Title" looks up "Menu.Root" here, then
    // "Title" from the object found.
    const Node* bound = DataPath::Find(data, first);
    SceneObject* object = bound && bound->Bound ? bound->Bound : root->FindDescendant(first);
    return object && slash != std::string_view::npos ? object->FindRelative(reference.substr(slash + 1)) : object;
}

const Template* Scene::FindTemplate(std::string_view name) const
{
    const auto found = templates.find(name);
    return found == templates.end() ? nullptr : found->second.get();
}

void Scene::UpdateLayout()
{
    // A new size can change how a text inside wraps, which takes another pass.
    constexpr int MaxPasses = 3;
    // The flag is cleared before the pass, so a change made during it asks for another. If it is
    // set again in the third pass, it stays set for the next call.
    for (int pass = 0; pass < MaxPasses && std::exchange(isLayoutStale, false); ++pass)
        ApplyLayouts(*root);
}

void Scene::Step(float deltaTime)
{
    scheduler->Run(Component::EarlyUpdateHook, deltaTime);
    scheduler->Run(Component::UpdateHook, deltaTime);
    scheduler->StepRoutines();
    scheduler->Run(Component::LateUpdateHook, deltaTime);
    scheduler->StartNewComponents();
    UpdateLayout();
    // These routines see the final layout, and objects destroyed this frame still exist.
    scheduler->StepRoutinesAtEndOfFrame();
    FreeDoomedObjects();
}

void Scene::FreeDoomedObjects()
{
    if (doomed.empty())
        return;
    // Emptied first, so an object destroyed while these are freed waits for the next call.
    const std::vector<SceneObject*> leaving = std::exchange(doomed, {});
    for (EventSystem* events : root->GetComponentsInChildren<EventSystem>(false)) {
        for (const SceneObject* object : leaving)
            events->Forget(*object);
    }
    // All are detached first, since one may lie below another.
    for (SceneObject* object : leaving)
        object->Detach();
    // Deleting an object deletes its children too, so one still attached would be freed twice.
    for (const SceneObject* object : leaving)
        delete object;
}

} // namespace engine
