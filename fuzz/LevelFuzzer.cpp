// Any bytes as a level file and as a tutorial file: each must be read, or be refused with an AssetError.
// Seed it with assets/levels and assets/tutorials.
#include "board/level/LevelReader.h"
#include "board/level/TutorialDescriptor.h"
#include "engine/Assets.h"
#include "engine/scene/Fields.h"
#include "shell/Application.h"
#include "shell/MainModel.h"

#include <cstdint>

using namespace thicket;

namespace {

template <class Read>
void AllowingRefusal(Read read)
{
    try {
        read();
    } catch (const engine::AssetError&) {
        // Refused with file, line and reason.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Levels are checked against the game's own styles and sprites.
    static const Application game{ApplicationOptions::Headless()};
    static const LevelReader reader{*MainModel::Instance().ItemSetup};

    AllowingRefusal([&] {
        const engine::Node document = engine::ParseDocument({reinterpret_cast<const char*>(data), size}, "001.yaml");
        AllowingRefusal([&] { reader.Read(document); });
        TutorialDescriptor tutorial;
        engine::ReadRecord(document, tutorial);
    });
    return 0;
}
