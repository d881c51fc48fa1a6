/*
 * Flies a butterfly as a small state machine: circle, turn, fly, hit, then linger until cleanup.
 * Update hands the frame to the current state, and a state ends itself by putting its successor
 * into the controller. Two things are held on the way and have to be given back: the grid's busy
 * mark, taken in the constructor, and the claim on the target cell. A miss gives back the claim,
 * keeps the busy mark and returns to circling. Start angles and circling senses come from
 * process-wide counters, so the order of creation decides them.
 */
#include "effects/ButterflyController.h"

#include "board/CascadeTracker.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/PoolContainer.h"
#include "common/DebugExt.h"
#include "effects/ButterflyTargets.h"
#include "effects/EffectImplementation.h"
#include "effects/Heading.h"
#include "items/states/ItemConsumingState.h"

#include <array>
#include <utility>

namespace thicket {

namespace {

constexpr float FlyAroundSpeed = 5;
constexpr float FlyAroundRadius = 0.8000001f;
constexpr float TurnSpeed = 20;

// Butterflies that start together circle in opposite senses, a quarter turn apart.
constexpr std::array AngleVariations{engine::Pi / 2, engine::Pi, 3 * engine::Pi / 2, 0.0f};
std::size_t StartVariationIndex = 0;
bool DirectionAlteration = false;

float NextStartAngle()
{
    // Hands out the current angle and moves on, wrapping after the fourth. After a reset, the
    // first butterfly gets pi / 2 with the sense reversed, so it starts at minus a quarter turn,
    // and the second gets pi unreversed: a quarter turn apart.
    return AngleVariations[std::exchange(StartVariationIndex, (StartVariationIndex + 1) % AngleVariations.size())];
}

// Keeps the circle off the edge of the board.
Point InnerCellNearest(Point cell)
{
    return {std::clamp(cell.X, 1, Constants::GridWidth - 2), std::clamp(cell.Y, 1, Constants::GridHeight - 2)};
}

} // namespace

// A point runs around a circle, and the butterfly chases it.
class ButterflyController::Orbit {
public:
    Orbit(Point cell, engine::Vec2 startPosition, bool direction)
        : center(GridModel::WorldPos(InnerCellNearest(cell)))
        , currentPosition(startPosition)
        , direction(direction)
        , angleVariation(NextStartAngle())
    {
    }

    void Fly(engine::SceneObject& sprite, float deltaTime)
    {
        flyTime += deltaTime;
        // The circumference is 2 pi times 0.8, so the point gains 5 * 2 pi / 5.027, about 6.25
        // radians a second, and a lap takes about one second. The sign flips the start angle as
        // well as the sense.
        const float angle =
            (angleVariation + flyTime * FlyAroundSpeed * 2 * engine::Pi / Circumference) * (direction ? 1.0f : -1.0f);
        const engine::Vec2 goal = center + FlyAroundRadius * engine::Vec2{std::cos(angle), std::sin(angle)};
        const engine::Vec2 previous = currentPosition;
        // The chaser moves at 5 * 1.2 = 6 units a second against the point's 5, so it closes the
        // gap from wherever it started.
        currentPosition = engine::MoveTowards(previous, goal, FlyAroundSpeed * deltaTime * CatchUpFactor);
        sprite.SetLocalPosition(currentPosition);
        TurnToward(sprite, currentPosition - previous, TurnSpeed * deltaTime);
    }

    engine::Vec2 Center() const { return center; }
    float FlyTime() const { return flyTime; }

private:
    static constexpr float Circumference = 5.026549f;
    static constexpr float CatchUpFactor = 1.2f;

    engine::Vec2 center;
    engine::Vec2 currentPosition;
    bool direction;
    float angleVariation;
    float flyTime = 0;
};

class ButterflyController::State {
public:
    explicit State(ButterflyController& controller)
        : controller(controller)
        , sprite(*controller.transform)
    {
    }
    virtual ~State() = default;

    virtual void Update(float deltaTime) = 0;

protected:
    template <class Next, class... Args>
    void SwitchTo(const Args&... args)
    {
        // Replaces the pointer and does not destroy the old state, so a state may finish its own
        // Update after the switch, as ActivateState does when it adds the score.
        controller.state = &controller.context.Make<Next>(controller, args...);
    }

    engine::Vec2 TargetPosition() const { return GridModel::WorldPos(controller.selectedPosition); }

    ButterflyController& controller;
    engine::SceneObject& sprite;
};

// The butterfly is gone and the board is free; its trail fades and its claim lasts a little longer.
class ButterflyController::WaitBeforeCleanup final : public State {
public:
    explicit WaitBeforeCleanup(ButterflyController& controller)
        : State(controller)
    {
        controller.spriteController->Hide();
        controller.ReleaseBusyToken();
    }

    void Update(float deltaTime) override
    {
        delay -= deltaTime;
        if (delay <= 0)
            controller.Cleanup();
    }

private:
    float delay = 1;
};

// Circles and looks for a target.
class ButterflyController::RespawnState final : public State {
public:
    RespawnState(ButterflyController& controller, engine::Vec2 from)
        : State(controller)
        , orbit(controller.startPosition, from, controller.direction)
    {
    }

    void Update(float deltaTime) override;

private:
    // How long it lets matches play out before it chooses.
    static constexpr float MaxRespawnTime = 2;
    static constexpr float MaxLifeTime = 30;

    Orbit orbit;
};

// Rests a frame on the target, then hits it.
class ButterflyController::ActivateState final : public State {
public:
    using State::State;

    void Update(float) override
    {
        // With a delay of 1, the first Update returns here and the second one hits.
        if (frameDelay-- > 0)
            return;
        const std::optional<int> destroyedItems = Hit(controller.selectedPosition);
        // Empty means a miss. Zero is a hit that destroyed no item, and it ends the flight all the
        // same.
        if (!destroyedItems) {
            StartOver();
            return;
        }
        SwitchTo<WaitBeforeCleanup>();
        controller.context.CascadeTracker.AddScoreForItems(TargetPosition(), *destroyedItems);
    }

private:
    // The number of items destroyed; empty when there was nothing to hit.
    std::optional<int> Hit(Point cell) const
    {
        GameContext& context = controller.context;
        const bool currency = controller.currency;
        // Runs for combined butterflies too, ahead of their blast. Their cases return a count
        // whatever they hit, so only a plain butterfly can miss.
        const bool hitFlower = ItemConsumingState::ConsumeFlower(context, cell.X, cell.Y);
        switch (controller.effectType) {
        case EffectType::ButterflyNineCells:
            return EffectImplementation::SquareBlast(context, EffectType::NineCells, cell, 1, currency, 0);
        case EffectType::ButterflyVertical:
            return EffectImplementation::VerticalMagicEffect(context, cell.X, currency, true, 0, false);
        case EffectType::ButterflyHorizontal:
            return EffectImplementation::HorizontalMagicEffect(context, cell.Y, currency, true, 0, false);
        default: break;
        }
        // The flower has used up the plain butterfly's one hit, so the item in the cell is left
        // alone.
        if (hitFlower)
            return 0;

        using Result = ItemConsumingState::ConsumeResult;
        const Result result = ItemConsumingState::ConsumeSingleObject(context, cell.X, cell.Y, currency, false);
        if (result == Result::None)
            return std::nullopt;
        return result == Result::Item ? 1 : 0;
    }

    void StartOver()
    {
        // Has to come before ReleaseTarget, which sets selectedPosition to Invalid. The new orbit
        // is centred on or next to the missed cell, and its clock starts at zero, so
        // minFlyAroundTime applies again.
        controller.startPosition = controller.selectedPosition;
        controller.hasMissed = true;
        controller.ReleaseTarget();
        SwitchTo<RespawnState>(sprite.LocalPosition());
    }

    int frameDelay = 1;
};

class ButterflyController::FlyToTargetState final : public State {
public:
    // The direction is fixed at take-off, so the heading stays steady even when the last step is
    // tiny.
    explicit FlyToTargetState(ButterflyController& controller)
        : State(controller)
        , direction(engine::Normalized(TargetPosition() - sprite.LocalPosition()))
    {
    }

    void Update(float deltaTime) override
    {
        const engine::Vec2 position =
            engine::MoveTowards(sprite.LocalPosition(), TargetPosition(), Velocity * deltaTime);
        sprite.SetLocalPosition(position);
        TurnToward(sprite, direction, TurnSpeed * deltaTime);
        if (glm::distance(position, TargetPosition()) < LandingDistance)
            SwitchTo<ActivateState>();
    }

private:
    static constexpr float Velocity = 6;
    static constexpr float LandingDistance = 0.001f;

    engine::Vec2 direction;
};

// Goes on circling until it faces the target.
class ButterflyController::TurnToTargetState final : public State {
public:
    // Copies the orbit together with its elapsed time, so the circling goes on without a jump.
    TurnToTargetState(ButterflyController& controller, const Orbit& orbit)
        : State(controller)
        , orbit(orbit)
    {
    }

    void Update(float deltaTime) override
    {
        orbit.Fly(sprite, deltaTime);
        const bool facesTarget =
            std::abs(AngleToFace(sprite, TargetPosition() - sprite.LocalPosition())) < FacingTolerance;
        // A target inside the circle may not come to lie ahead of a circling butterfly, so one
        // within about 1.01 of the centre is flown to at once, whatever the heading.
        if (facesTarget || glm::distance(TargetPosition(), orbit.Center()) < TooCloseToFace)
            SwitchTo<FlyToTargetState>();
    }

private:
    static constexpr float FacingTolerance = 15;
    static constexpr float TooCloseToFace = 1.0133333f;

    Orbit orbit;
};

// Defined after TurnToTargetState, which it creates. With a minimum of 1, nothing is chosen in the
// first second; from 1 to 2 seconds a running match holds the choice back; from 2 on it asks for a
// target in each Update, and at 30 it gives up.
void ButterflyController::RespawnState::Update(float deltaTime)
{
    orbit.Fly(sprite, deltaTime);
    const float flyTime = orbit.FlyTime();
    if (flyTime < controller.minFlyAroundTime)
        return;
    if (flyTime >= MaxLifeTime) {
        DebugExt::LogError("A buttefly cannot find a target", DebugErrorCode::ButteflyCannotFindTarget);
        SwitchTo<WaitBeforeCleanup>();
        return;
    }
    if (flyTime < MaxRespawnTime && controller.context.IsMatchingInProgress())
        return;

    if (const auto target = ButterflyTargets::Claim(controller.context, controller.hasMissed)) {
        controller.selectedPosition = target->Cell;
        SwitchTo<TurnToTargetState>(orbit);
    }
}

ButterflyController::ButterflyController(EffectType effectType, GameContext& context, GridModel& grid,
                                         Point startPosition, bool currency, float minFlyAroundTime)
    : effectType(effectType)
    , context(context)
    , grid(grid)
    , startPosition(startPosition)
    , currency(currency)
    , poolContainer(context.Pools())
    , spriteController(&poolContainer.MapMagicPools.at(effectType)->GetOrCreateUnmanaged())
    , transform(&spriteController->Transform())
    , direction(std::exchange(DirectionAlteration, !DirectionAlteration))
    , minFlyAroundTime(minFlyAroundTime)
{
    const engine::Vec2 position = GridModel::WorldPos(startPosition);
    spriteController->Activate(position);
    // Made in the body, once the sprite has been fetched, because State's constructor dereferences
    // transform and the orbit reads direction.
    state = &context.Make<RespawnState>(*this, position);
    grid.ButterflyBusy();
    poolContainer.PlaySound("Butterfly Fly");
}

ButterflyController::~ButterflyController()
{
    ReleaseTarget();
}

void ButterflyController::Update(float deltaTime)
{
    if (state)
        state->Update(deltaTime);
}

void ButterflyController::Cleanup()
{
    if (isDestroyed)
        return;
    grid.UpdateList.Remove(*this);
    poolContainer.MapMagicPools.at(effectType)->Release(*spriteController);
    ReleaseTarget();
    state = nullptr;
    isDestroyed = true;
    // Matters when the butterfly is cleaned up in mid-flight; after WaitBeforeCleanup the token is
    // already back and this does nothing.
    ReleaseBusyToken();
}

void ButterflyController::SafeChecks()
{
    ButterflyTargets::CheckNoClaimsRemain();
}

void ButterflyController::ResetOrbits()
{
    StartVariationIndex = 0;
    DirectionAlteration = false;
}

void ButterflyController::ResetPropTypeOrderGroup()
{
    ButterflyTargets::ResetPropTypeOrderGroup();
}

void ButterflyController::ReleaseBusyToken()
{
    // The first call sets the flag, so the constructor's ButterflyBusy is answered by a single
    // ButterflyReady.
    if (!std::exchange(gridIsReady, true))
        grid.ButterflyReady();
}

void ButterflyController::ReleaseTarget()
{
    // The exchange clears the field in the same step, so a second call cannot take away a claim
    // that another butterfly has on the same cell.
    if (selectedPosition.IsValid)
        ButterflyTargets::Release(std::exchange(selectedPosition, Point::Invalid));
}

} // namespace thicket
