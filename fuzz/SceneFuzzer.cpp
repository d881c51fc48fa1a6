// Any bytes as a scene file: it must load and run a frame, or be refused with an AssetError. Seed it with
// fuzz/seeds/scene.
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/scene/Document.h"
#include "engine/scene/Scene.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        engine::Node document = engine::ParseDocument({reinterpret_cast<const char*>(data), size}, "fuzz.yaml");
        engine::EngineOptions options;
        options.Headless = true;
        engine::Engine engine{options};
        engine.GetScene().Load({std::move(document)});
        engine.Step(1.0f / 60);
    } catch (const engine::AssetError&) {
        // Refused with file, line and reason.
    }
    return 0;
}
