/*
 * Runs the aiming of a booster over a level. PostInitialize arms the fingers and shows a panel or
 * a tutorial prompt, Update drives the input, and a finger reports back to OnClicked or, for the
 * free swap, to OnSwap. A good tap puts a BoosterController on the grid, while a good swap is
 * charged at once; these and cancelling lead to the same nextState. ignoreEvents is raised before
 * that change, so one outcome is taken. The context's IsForcedFreeSwap must be lowered or used up
 * by then, as Destroy checks it.
 */
#include "screens/level/ActivateBoosterState.h"

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/TutorialContext.h"
#include "board/input/BoosterInputStates.h"
#include "board/input/FingerStates.h"
#include "board/input/InputController.h"
#include "board/level/TutorialDescriptor.h"
#include "common/DebugExt.h"
#include "common/InterfaceExt.h"
#include "common/Localization.h"
#include "effects/boosters/BoosterBinding.h"
#include "effects/boosters/BoosterController.h"
#include "effects/boosters/BoosterTools.h"
#include "engine/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/ItemController.h"
#include "screens/level/GameMenuBinding.h"
#include "screens/level/PlayingState.h"
#include "screens/tutorial/TutorialMenuBinding.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

#include <algorithm>

namespace thicket {
namespace {

// A finger that drifts more than two thirds of a cell has not tapped.
constexpr float MaxTapDrift = 0.35555556f;
// Integer division: a width of 9 would give column 4, the exact middle, and a width of 8 also 4,
// the higher of its two middle columns.
constexpr Point BoardCenter{Constants::GridWidth / 2, Constants::GridHeight / 2};

GameMenuBinding& GameMenu()
{
    return MainModel::Instance().Menu->GameMenu;
}

Point TaughtCell(const TutorialContext& tutorial)
{
    const TutorialMove& cell = tutorial.Step().AllowMoveFrom;
    return {cell.X, cell.Y};
}

} // namespace

void ActivateBoosterState::SetupButton(BoosterBinding& booster, BoosterType boosterType, bool isTutorial)
{
    // One of the two buttons shows at a time, in the same place. A tutorial passes
    // BoosterType::None, so a booster of any other type keeps its ordinary button.
    const bool isAimed = booster.Type == boosterType;
    booster.Root->SetActive(!isAimed);
    booster.PairButton->SetObjectActive(isAimed);
    booster.PairButton->Object().SetWorldPosition(booster.Root->WorldPosition());
    booster.PairTextCount->SetText(isTutorial ? "*" : booster.TextCount->Value());
}

ActivateBoosterState::ActivateBoosterState(const GameContextPtr& context, const InputControllerPtr& input,
                                           BoosterBinding& booster)
    : ActivateBoosterState(context, input, booster, std::make_shared<PlayingState>(context, input), false)
{
}

// The booster is kept as a reference, so the binding must outlive this screen.
ActivateBoosterState::ActivateBoosterState(GameContextPtr context, InputControllerPtr input, BoosterBinding& booster,
                                           GameStatePtr nextState, bool isTutorial)
    : context(std::move(context))
    , input(std::move(input))
    , booster(booster)
    , nextState(std::move(nextState))
    , isTutorial(isTutorial)
{
}

// The fingers belong to the level, which this screen holds: they must not hold the screen in turn.
template <class... Args>
auto ActivateBoosterState::FingerCallback(void (ActivateBoosterState::*handler)(Args...))
{
    // The lock keeps the screen alive until the handler returns, even if the handler changes
    // screens. A call that comes after the screen is gone is dropped.
    return [screen = std::weak_ptr(Self<ActivateBoosterState>()), handler](Args... args) {
        if (const auto held = screen.lock())
            (*held.*handler)(args...);
    };
}

void ActivateBoosterState::ResetInput()
{
    const bool isFreeSwap = booster.Type == BoosterType::FreeSwap;
    // Raised again on each reset, so a retry in a tutorial is still a free swap. OnBackClicked and
    // a failed swap lower it.
    if (isFreeSwap)
        context->IsForcedFreeSwap = true;
    input->ResetAllInputStates(*context, [&](int finger) -> InputState& {
        if (isFreeSwap)
            return context->Make<IdleInputState>(*input, finger, *context,
                                                 FingerCallback(&ActivateBoosterState::OnSwap));
        return context->Make<BoosterIdleInputState>(*input, finger, *context,
                                                    FingerCallback(&ActivateBoosterState::OnClicked));
    });
    ClearSelection();
}

void ActivateBoosterState::ClearSelection()
{
    context->ResetSelection(context->Selection.X, context->Selection.Y);
}

void ActivateBoosterState::PostInitialize()
{
    // This cannot move to the constructor: the callbacks are made through Self, which works only
    // once a shared_ptr owns the screen.
    ResetInput();
    if (isTutorial)
        ShowTutorialPrompt();
    else
        ShowBoosterPanel();
}

void ActivateBoosterState::ShowTutorialPrompt()
{
    TutorialMenuBinding& overlay = MainModel::Instance().Menu->TutorialMenu;
    overlay.TextTop->SetText(Localization::Get(booster.TextKeyAction));
    overlay.ArrowToBooster->SetActive(false);
    for (BoosterBinding& button : GameMenu().Boosters)
        SetupButton(button, BoosterType::None, true);
    context->TutorialContext.OnBoosterBegin();
}

void ActivateBoosterState::ShowBoosterPanel()
{
    GameMenuBinding& menu = GameMenu();
    FitBoosterShade();
    menu.PanelGameBooster->SetActive(true);
    menu.ImageActiveBooster->Sprite = booster.Image->Sprite;
    menu.TextActiveBooster->SetText(Localization::Get(booster.TextKeyAction));
    // The closure holds a shared pointer to this screen, which is why Destroy removes the
    // listeners. The widget that arrives as the argument tells OnBackClicked to play the button
    // sound.
    InterfaceExt::SafeOnClick(booster.PairButton, Handler(&ActivateBoosterState::OnBackClicked));
    // A tutorial may have switched it off.
    menu.InterfaceMask.at(GameMenuBinding::MaskBottom)->GetComponent<engine::Image>()->SetEnabled(true);
    for (BoosterBinding& button : menu.Boosters)
        SetupButton(button, booster.Type, false);
}

// The shade's pieces are laid out for one screen size, and would overlap or part at another.
void ActivateBoosterState::FitBoosterShade()
{
    GameMenuBinding& menu = GameMenu();
    // Recorded with each fit, so that Update fits the shade once per change of size and not in
    // each frame.
    shadedScreenSize = engine::Screen::Size();
    // Columns 0 to GridWidth - 1 and rows 0 to GridHeight - 1, with no margin, leave the whole
    // board uncovered.
    GameMenuBinding::AdjustOverlays(*menu.PanelGameBooster, menu.InterfaceMask, 0, Constants::GridWidth - 1, 0,
                                    Constants::GridHeight - 1, 0);
}

void ActivateBoosterState::Update(float deltaTime)
{
    // A tutorial does not fit this shade, so its shadedScreenSize stays 0 and a comparison would
    // call for a fit at once.
    if (!isTutorial && engine::Screen::Size() != shadedScreenSize)
        FitBoosterShade();
    input->Update(deltaTime, *context);
    // The board stands still while a cell is aimed at, but a swap has to play out.
    if (booster.Type == BoosterType::FreeSwap)
        context->Update(deltaTime, false);
    else if (isTutorial)
        PointAtTutorialCell(deltaTime);
}

void ActivateBoosterState::PointAtTutorialCell(float deltaTime)
{
    const Point cell = TaughtCell(context->TutorialContext);
    // A cell off the board, or one without an item, gives null and nothing trembles. The timer is
    // a member so that it lasts from frame to frame.
    if (ItemController* item = IsInsideBoard(cell) ? context->Grid.Item(cell) : nullptr)
        item->Tremble(unrestTimer, deltaTime);
}

void ActivateBoosterState::OnClicked(engine::Vec2 touchDown, engine::Vec2 touchUp, bool insideGameField)
{
    if (ignoreEvents)
        return;
    // A drift of 0.3 still counts as a tap, one of 0.4 does not. After a miss a tutorial arms the
    // fingers anew and stays; otherwise the aiming is cancelled, without a sound because the
    // widget is null.
    if (!insideGameField || glm::distance(touchDown, touchUp) > MaxTapDrift)
        return isTutorial ? ResetInput() : OnBackClicked(nullptr);

    // Outside a tutorial the cell is the one where the finger went down, not where it was lifted.
    const Point cell = TargetCell(touchDown);
    if (!cell.IsValid)
        return OnBackClicked(nullptr);
    context->ResetHint();
    // The controller goes to the grid, which is part of the level's context, so the effect is not
    // tied to the life of this screen.
    context->Grid.UpdateList.AddLast(context->Make<BoosterController>(booster, cell, *context));
    ignoreEvents = true;
    MainModel::Instance().SetState(nextState);
}

// A tutorial's booster acts where the script wants it, wherever on the board the player tapped.
Point ActivateBoosterState::TargetCell(engine::Vec2 touchDown) const
{
    if (!isTutorial)
        return GridModel::GridPosRaw(touchDown);
    const TutorialContext& tutorial = context->TutorialContext;
    // The comet ignores the cell of the step and takes the centre of the board; the other boosters
    // take the taught cell.
    return tutorial.Descriptor().Booster == BoosterType::Comet ? BoardCenter : TaughtCell(tutorial);
}

void ActivateBoosterState::OnSwap(bool success, Point source, Point target)
{
    if (ignoreEvents)
        return;
    if (booster.Type != BoosterType::FreeSwap) {
        DebugExt::LogError("booster.Type != BoosterType.FreeSwap", DebugErrorCode::BoosterNotForcedFreeSwap);
        return;
    }
    if (isTutorial) {
        // A wrong swap keeps the player here: the fingers are armed again and the lesson waits for
        // the right one.
        if (!IsTaughtSwap(source, target))
            return ResetInput();
        // The script leaves the player no other move, so the taught swap is the free swap even when it gains
        // nothing (two jewels of one colour): refusing it would leave the lesson stuck.
        success = true;
    }

    // Raised only now that the swap is settled. Before the tutorial check it would block the retry
    // after a wrong swap.
    ignoreEvents = true;
    context->ResetHint();
    ClearSelection();
    // A swap that failed is not charged, but it still ends the aiming: the flag is lowered and the
    // next screen follows.
    if (success)
        SpendFreeSwap();
    else
        context->IsForcedFreeSwap = false;
    MainModel::Instance().SetState(nextState);
}

// A swap was started on the step's cells (a failed touch reports no cells).
bool ActivateBoosterState::IsTaughtSwap(Point source, Point target) const
{
    return source.IsValid && target.IsValid
        && context->TutorialContext.IsTutorialSwapAllowed(source.X, source.Y, target.X, target.Y);
}

void ActivateBoosterState::SpendFreeSwap()
{
    // After a good swap IsForcedFreeSwap stays up, joined by IsForcedFreeSwapUsed, so the check in
    // Destroy is switched off or it would warn of a normal ending.
    checkIsForcedFreeSwapInDestroy = false;
    context->IsForcedFreeSwapUsed = true;
    BoosterTools::Spend(*context, BoosterType::FreeSwap);
}

void ActivateBoosterState::OnBackClicked(engine::SceneObject* widget)
{
    // A null widget means the Back key or a missed tap, which are silent. Here the first call wins
    // as well: a later one returns without touching the context.
    if (!AcceptClick(widget != nullptr))
        return;
    if (isTutorial && booster.Type == BoosterType::FreeSwap)
        context->ResetHint();
    // Lowered whatever the booster, and before the change of screen: left up, it would make
    // Destroy log its warning.
    context->IsForcedFreeSwap = false;
    MainModel::Instance().SetState(nextState);
}

void ActivateBoosterState::OnBack()
{
    OnBackClicked(nullptr);
}

void ActivateBoosterState::Destroy()
{
    GameMenu().PanelGameBooster->SetActive(false);
    // The listeners go from all the boosters, so it does not matter here which one was aimed.
    for (BoosterBinding& button : GameMenu().Boosters)
        InterfaceExt::RemoveAllListeners(button.PairButton);
    if (context->IsForcedFreeSwap && checkIsForcedFreeSwapInDestroy)
        DebugExt::LogWarning("context.IsForcedFreeSwap in Destroy()", DebugErrorCode::BoosterIsForcedFreeSwapDestroy);
}

} // namespace thicket
