#pragma once

#include "common/Point.h"
#include "data/Enums.h"
#include "engine/Forward.h"
#include "engine/Math.h"
#include "screens/GameState.h"
#include "screens/level/LevelHandles.h"

namespace thicket {

class BoosterBinding;

// The player aims a booster: taps a cell, or makes the free swap. Cancelling costs nothing.
class ActivateBoosterState final : public GameState {
public:
    // Swaps the button for its cancel button when it is the booster being aimed.
    static void SetupButton(BoosterBinding& booster, BoosterType boosterType, bool isTutorial);

    ActivateBoosterState(const GameContextPtr& context, const InputControllerPtr& input, BoosterBinding& booster);
    ActivateBoosterState(GameContextPtr context, InputControllerPtr input, BoosterBinding& booster,
                         GameStatePtr nextState, bool isTutorial);

    void PostInitialize() override;
    void Update(float deltaTime) override;
    void Destroy() override;
    void OnBack() override;
    GameContext* GetGameContext() const override { return context.get(); }

    void OnBackClicked(engine::SceneObject* widget);
    void OnClicked(engine::Vec2 touchDown, engine::Vec2 touchUp, bool insideGameField);
    void OnSwap(bool success, Point source, Point target);

private:
    void ResetInput();
    void ClearSelection();
    void ShowTutorialPrompt();
    void ShowBoosterPanel();
    void FitBoosterShade();
    void PointAtTutorialCell(float deltaTime);
    Point TargetCell(engine::Vec2 touchDown) const;
    bool IsTaughtSwap(Point source, Point target) const;
    void SpendFreeSwap();
    template <class... Args>
    auto FingerCallback(void (ActivateBoosterState::*handler)(Args...));

    GameContextPtr context;
    InputControllerPtr input;
    BoosterBinding& booster;
    GameStatePtr nextState;
    bool isTutorial;
    float unrestTimer = 0;
    // The screen size that the booster panel's shade was fitted to; the window may change it while a cell is aimed at.
    engine::Vec2 shadedScreenSize{0};
    bool checkIsForcedFreeSwapInDestroy = true;
};

} // namespace thicket
