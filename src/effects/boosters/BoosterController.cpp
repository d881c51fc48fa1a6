/*
 * Plays a booster's animation on the board and applies its effect at the moment of the strike. The
 * states run in a fixed order: RespawnState checks the cell and starts the animation,
 * WaitForRespawn watches for the strike, Activate acts and spends the booster, and FinalWait lets
 * the animation run out. A refused cell goes straight to Cleanup, with nothing spent. The grid is
 * busy from construction to Cleanup.
 */
#include "effects/boosters/BoosterController.h"

#include "board/CascadeTracker.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/PoolContainer.h"
#include "common/DebugExt.h"
#include "effects/EffectImplementation.h"
#include "effects/HypercolorController.h"
#include "effects/boosters/BoosterBinding.h"
#include "effects/boosters/BoosterEffectContainer.h"
#include "effects/boosters/BoosterTools.h"
#include "engine/scene/SceneObject.h"
#include "items/ItemController.h"
#include "items/states/ItemConsumingState.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

#include <utility>

namespace thicket {

// Copies the cell and keeps references to the controller's parts, so a state can be made only once
// those members are set.
class BoosterController::State {
public:
    explicit State(BoosterController& controller)
        : controller(controller)
        , context(controller.context)
        , grid(controller.grid)
        , cell(controller.gridPoint)
        , animator(controller.mainAnimator)
    {
    }
    virtual ~State() = default;

    virtual void Update(float deltaTime) = 0;

protected:
    template <class Next>
    void SwitchTo()
    {
        // The new state gets its first Update on the next frame.
        controller.state = &context.Make<Next>(controller);
    }

    // The level may fall silent in the middle of the animation.
    void SharePools() { controller.effectContainer.Pools = &context.Pools(); }

    BoosterController& controller;
    GameContext& context;
    GridModel& grid;
    Point cell;
    engine::Animator& animator;
};

class BoosterController::FinalWait final : public State {
public:
    using State::State;

    void Update(float) override
    {
        SharePools();
        // Only the visual is awaited. A bomb started by the booster is on the update list and
        // keeps the grid busy by itself.
        if (animator.IsInState("Idle"))
            controller.Cleanup();
    }
};

class BoosterController::Activate final : public State {
public:
    using State::State;

    void Update(float) override
    {
        SharePools();
        // A booster that found nothing to act on is not spent, but its animation still plays to
        // the end.
        if (Act())
            ConsumeBoosterAndStartActions();
        SwitchTo<FinalWait>();
    }

private:
    // True when the booster did something.
    bool Act()
    {
        switch (controller.boosterType) {
        case BoosterType::Hammer: return ActivateHammer();
        case BoosterType::LiquidRainbow: return ActivateLiquidRainbow();
        case BoosterType::Comet: return ActivateComet();
        default:
            DebugExt::LogError(fmt::format("Unsupported booster: {}", controller.boosterType),
                               DebugErrorCode::UnsupportedBooster);
            return false;
        }
    }

    bool ActivateHammer()
    {
        // A flower takes the hit before anything else in the cell, and adds no score here.
        if (ItemConsumingState::ConsumeFlower(context, cell.X, cell.Y))
            return true;
        using Result = ItemConsumingState::ConsumeResult;
        const Result result = ItemConsumingState::ConsumeSingleObject(context, cell.X, cell.Y, true, true);
        // Only an item scores. Any other result except None still counts as a use, so the booster
        // is spent.
        if (result == Result::Item)
            context.CascadeTracker.AddScoreForItems(GridModel::WorldPos(cell), 1);
        return result != Result::None;
    }

    bool ActivateLiquidRainbow()
    {
        // On a board that was still moving, the item may have left while the animation played.
        const ItemController* item = grid.Item(cell);
        if (!item)
            return false;
        // The item's group becomes the target colour, and the first true makes the bomb take the
        // item in this cell as well.
        grid.UpdateList.AddLast(context.Make<HypercolorController>(EffectType::HyperColor, context, grid,
                                                                   item->GroupId(), cell, true, true));
        return true;
    }

    bool ActivateComet()
    {
        // Integer division gives the middle index of an odd width: 9 would give 4, counting from
        // 0.
        constexpr int Middle = Constants::GridWidth / 2;
        constexpr float Delay = 0.175f; // each cell waits for this long, and for a random share of it again
        const int count = EffectImplementation::SquareMagicEffect(context, EffectType::None, Middle, Middle, Middle,
                                                                  true, false, {}, Delay, true, Delay);
        context.CascadeTracker.AddScoreForItems(GridModel::WorldPos(Middle, Middle), count);
        // Counts as used even when count is 0.
        return true;
    }

    void ConsumeBoosterAndStartActions()
    {
        // Spending comes first, so the buttons are set up after the booster has been used.
        BoosterTools::Spend(context, controller.boosterType);
        context.SetActionsInProgress(true);
        ++grid.WorldVersion;
        BoosterTools::SetupBoosters(MainModel::Instance().Menu->GameMenu.Boosters, context.CurrentLevel(),
                                    context.LevelIndex);
    }
};

class BoosterController::WaitForRespawn final : public State {
public:
    using State::State;

    void Update(float) override
    {
        SharePools();
        // EffectTime is compared with the normalized time of the Strike state: at 0.4, the effect
        // starts on the first frame that has reached 0.4 of it.
        const bool isStriking =
            animator.IsInState("Strike") && animator.NormalizedTime() >= controller.effectContainer.EffectTime;
        // A long frame may pass over the strike.
        if (isStriking || animator.IsInState("Despawn") || animator.IsInState("Idle"))
            SwitchTo<Activate>();
    }
};

class BoosterController::RespawnState final : public State {
public:
    using State::State;

    void Update(float) override
    {
        // The comet acts on the whole board, so it needs no valid cell and the animator stays
        // where it is.
        if (controller.boosterType == BoosterType::Comet) {
            context.Pools().PlaySound("Comet Launch");
        } else if (CellTakesBooster()) {
            animator.Object().SetWorldPosition(GridModel::WorldPos(cell));
        } else {
            // Ends before the animation, the cascade and the spending, so a refused cell costs
            // nothing.
            controller.Cleanup();
            return;
        }
        animator.SetObjectActive(true);
        animator.Play("Respawn");
        SharePools();
        // Comes before Activate, which may add to the score.
        context.CascadeTracker.BeginCascade(false);
        SwitchTo<WaitForRespawn>();
    }

private:
    bool CellTakesBooster() const
    {
        // Must come first, since the checks below look the cell up in the grid.
        if (!IsInsideBoard(cell))
            return false;
        // A permanent hole is a target only when a flower stands there.
        if (grid.IsPermanentHole(cell.X, cell.Y) && !grid.CheckAnyPropType(cell.X, cell.Y, PropType::AnyFlower))
            return false;

        const ItemController* item = grid.Item(cell);
        // The rainbow needs an item whose group can be matched, because that group becomes the
        // bomb's colour.
        if (controller.boosterType == BoosterType::LiquidRainbow)
            return item && grid.MatchItem(cell.X, cell.Y, item->GroupId(), true);
        // An empty cell is still worth a hit if it holds any kind of prop.
        if (!item)
            return grid.CheckAnyPropType(cell.X, cell.Y, ~PropType::None);
        // The hammer is refused on a drop-down item that is free to fall; an immobilized one can
        // be struck.
        const bool isFreeDropDownItem = item->Behavior() == ItemBehavior::DropDownObject && !item->IsImmobilized();
        return controller.boosterType != BoosterType::Hammer || !isFreeDropDownItem;
    }
};

BoosterController::BoosterController(const BoosterBinding& booster, Point gridPoint, GameContext& context)
    : boosterType(booster.Type)
    , gridPoint(gridPoint)
    , context(context)
    , grid(context.Grid)
    , mainAnimator(*booster.MainAnimator)
    , effectContainer(*booster.EffectContainer)
{
    // Taken before the cell is checked, so a refused booster must also pass through Cleanup to
    // give it back.
    grid.Busy();
    state = &context.Make<RespawnState>(*this);
}

void BoosterController::Update(float deltaTime)
{
    if (state)
        state->Update(deltaTime);
}

void BoosterController::Cleanup()
{
    // Marks the booster as ended and tests the old value in one step, so Ready runs only once.
    if (std::exchange(isDestroyed, true))
        return;
    grid.UpdateList.Remove(*this);
    // The caller may be a state's own Update, which must do no more work after this call.
    state = nullptr;
    effectContainer.Pools = nullptr;
    effectContainer.StopAll();
    mainAnimator.StopPlayback();
    mainAnimator.SetObjectActive(false);
    grid.Ready();
}

} // namespace thicket
