#pragma once

#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/scene/Document.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "shell/Application.h"

#include <stdexcept>
#include <string_view>

namespace thicket {

// The engine without the game, running a scene of a few lines.
class SmallScene {
public:
    explicit SmallScene(std::string_view yaml)
    {
        const engine::Node main = engine::LoadDocument(THICKET_SOURCE_DIR "/assets/scene/main.yaml");
        engine::Node document = engine::ParseDocument(yaml, "test scene");
        document.Items.push_back(*main.Find("fonts"));
        runner.GetScene().Load(std::vector{document});
    }

    template <class T>
    T& Get(std::string_view name)
    {
        const engine::SceneObject* object = runner.GetScene().Find(name);
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (!component)
            throw std::invalid_argument("The scene has no such component on " + std::string{name});
        return *component;
    }

    // In frames of 1/64 second, which add up exactly.
    void Wait(float seconds)
    {
        for (; seconds > 0; seconds -= FrameTime)
            runner.Step(FrameTime);
    }

    static constexpr float FrameTime = 1.0f / 64;

private:
    engine::Engine runner{ApplicationOptions::Headless().Engine};
};

// A routine that is still running after this many steps never ends.
constexpr int MaxRoutineSteps = 10000;

inline void RunToEnd(engine::Routine routine)
{
    for (int step = 0; routine.Step(); ++step) {
        if (step == MaxRoutineSteps)
            throw std::runtime_error("Gave up waiting for a routine to end");
    }
}

} // namespace thicket
