#pragma once

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

namespace engine {

// An engine without a display or a game. The scene is empty until a test loads the showcase or one of its own.
class EngineFixture : public ::testing::Test {
protected:
    static EngineOptions Options()
    {
        EngineOptions options;
        options.Headless = true;
        options.AssetRoots = {THICKET_SOURCE_DIR "/tests/engine/showcase"};
        return options;
    }

    void LoadShowcase()
    {
        scene.Load("scene");
        Step();
    }

    void Load(std::string_view yaml) { scene.Load({ParseDocument(yaml, "test.yaml")}); }

    void Step(int frames = 1)
    {
        while (frames-- > 0)
            engine.Step(1.0f / 50);
    }

    template <class T>
    T& Get(std::string_view name)
    {
        return *scene.Find(name)->GetComponent<T>();
    }

    Vec2 CenterOf(std::string_view name)
    {
        const SceneObject& object = *scene.Find(name);
        return EventSystem::ScreenPoint(object, object.LocalRect().Center()).value();
    }

    Engine engine{Options()};
    Scene& scene = engine.GetScene();
    Input& input = Input::Current();
};

} // namespace engine
