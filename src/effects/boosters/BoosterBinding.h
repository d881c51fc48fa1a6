#pragma once

#include "data/Enums.h"
#include "engine/Forward.h"

#include <string>

namespace thicket {

class BoosterEffectContainer;

// The widgets of one booster button. Each row of buttons fills in only the ones that it has.
class BoosterBinding {
public:
    void Read(engine::Fields& fields);

    // How many specials a booster chosen before the level places on the board.
    int ApplyCount() const;

    engine::SceneObject* Root = nullptr; // carries the button
    engine::Text* TextCount = nullptr;
    engine::Image* Image = nullptr;
    engine::SceneObject* CheckMark = nullptr;
    engine::SceneObject* Lock = nullptr;
    engine::SceneObject* EmptySlot = nullptr; // stands in for a booster that is not allowed
    BoosterType Type = BoosterType::None;
    engine::Button* PairButton = nullptr; // cancels the booster while it is being aimed
    engine::Text* PairTextCount = nullptr;
    std::string TextKeyDescription;
    std::string TextKeyAction;
    std::string TextKeyWith;
    engine::Animator* MainAnimator = nullptr;
    BoosterEffectContainer* EffectContainer = nullptr;
    engine::SceneObject* EndlessTimerRoot = nullptr;
    engine::Text* LabelEndlessTimer = nullptr;
};

} // namespace thicket
