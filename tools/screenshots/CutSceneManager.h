#pragma once

#include "engine/Routine.h"
#include "engine/scene/Component.h"

#include <memory>

namespace thicket {

class GameContext;
class InputController;
struct GameLevelModel;

// Stages the store's pictures, nine boards and the map, and writes them to ScreenShots/<width>x<height>.
// It overwrites the player's progress, so it must only ever run on a throwaway profile.
class CutSceneManager final : public engine::Component {
public:
    engine::Routine CreateScreenshots(int w, int h, bool fs);

private:
    using SceneSetUp = void (*)(GameContext&);

    static engine::Routine FinishSceneAndScreenshot(int seed, int levelIndex, int nameIndex, SceneSetUp setUp);
    static engine::Routine CreateField(int seed, std::shared_ptr<GameContext> context, const GameLevelModel* levelModel,
                                       std::shared_ptr<InputController> inputController, SceneSetUp setUp);
    static engine::Routine ScreenshotEncode(int index, int nameIndex);
};

} // namespace thicket
