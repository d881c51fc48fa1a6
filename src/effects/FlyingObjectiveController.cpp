/*
 * Flies a pooled picture from a place on the board to an objective icon. SendToObjectives picks
 * the icons and puts the new flights into the update list, which then drives them through Update.
 * Each frame Fly turns time and distance into one progress value that governs fade, sway and
 * speed. On arrival the picture turns invisible, waits for a short final delay, and Cleanup gives
 * it back to the pool and leaves the list.
 */
#include "effects/FlyingObjectiveController.h"

#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/PoolContainer.h"
#include "board/style/GameStyleItem.h"
#include "common/Rnd.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "items/ItemController.h"
#include "screens/level/ObjectiveBinding.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

namespace thicket {

namespace {

// Speeds are in units of the interface world per second, and accelerations in the same units per
// second squared.
constexpr float Velocity = 25;
constexpr float FinalDelayTime = 0.5f;
constexpr float BaseAlpha = 0.9f;
constexpr float FadeIn = 0.1f; // shares of the flight
constexpr float FadeOut = 0.1f;
constexpr float Acceleration = 0.5f;
constexpr float DropDownAcceleration = 5;
constexpr float DropDownAcceleratesFrom = 0.33f;
constexpr float DropDownSwell = 0.2f;
constexpr float DropDownSlowestPace = 0.25f;
constexpr float SwayWidth = 0.1f;
constexpr float ArrivalDistance = 0.01f;

engine::Vec2 BoardToInterface(engine::Vec2 boardPosition)
{
    // The two cameras share only the screen, so the position goes from board to screen and from
    // there into the interface world.
    const MainModel& main = MainModel::Instance();
    return main.InterfaceCamera->ScreenToWorld(main.MainCamera->WorldToScreen(boardPosition));
}

// How much larger a picture must be under the interface camera to look as it did on the board.
float InterfaceScale()
{
    constexpr float CellWidth = 0.5333333f;
    // Measures how far apart two neighbouring cells appear to the interface camera. If that is
    // 0.8, the scale is 0.8 / 0.5333, or 1.5.
    return glm::distance(BoardToInterface(GridModel::WorldPos(0, 0)), BoardToInterface(GridModel::WorldPos(1, 0)))
        / CellWidth;
}

const engine::Sprite* TopmostPicture(const GameStyleItem& style)
{
    // Goes from the front layer to the back and takes the first that is set. Background is the
    // last resort and is returned even if it is null.
    for (const engine::Sprite* picture : {style.Overlay, style.Sprite, style.Underlay}) {
        if (picture)
            return picture;
    }
    return style.Background;
}

float AlphaAt(float progress, float distanceProgress)
{
    // The fade-out is tested first and depends on distance alone, so a slow flight does not vanish
    // before it is near its icon. At a distance share of 0.95 the alpha is half of 0.9, or 0.45;
    // the fade-in gives the same 0.45 at a progress of 0.05.
    if (distanceProgress > 1 - FadeOut)
        return BaseAlpha - engine::Clamp01((distanceProgress - (1 - FadeOut)) / FadeOut) * BaseAlpha;
    return engine::Clamp01(progress / FadeIn) * BaseAlpha;
}

} // namespace

// The shared part of the public constructors, which must call ShowPicture afterwards, as no sprite
// is set here. Members are initialized in the order of their declaration, so `pool` has to stay
// declared before `flyingItem`, which is taken from it.
FlyingObjectiveController::FlyingObjectiveController(engine::Vec2 sourcePosition, engine::Vec2 targetPosition,
                                                     GameContext& context)
    : context(context)
    , pool(*context.Pools().FlyingObjectivePool)
    , flyingItem(&pool.GetOrCreateUnmanaged())
    , targetPosition(targetPosition)
    , position(sourcePosition)
    , distance(glm::distance(sourcePosition, targetPosition))
    , itemSizeCoeff(InterfaceScale())
{
    flyingItem->Activate(position);
    // Spreads the starting speed between 23 and 27, so that flights started together drift apart.
    velocity = Velocity + 4 * Rnd::Value(RndType::Aesthetic) - 2;
    // Between 2 and 4 half-waves of sway; the random sign below decides to which side it starts.
    randomFactor = 2 + 2 * Rnd::Value(RndType::Aesthetic);
    if (Rnd::Value(RndType::Aesthetic) > 0.5f)
        randomFactor = -randomFactor;
    // Based on the starting speed only: 10 units at 25 per second give 0.4 seconds. Later changes
    // of speed are not included, which is why Fly also looks at the distance.
    estimatedTime = distance / velocity;
}

FlyingObjectiveController::FlyingObjectiveController(engine::Vec2 sourcePosition, engine::Vec2 targetPosition,
                                                     GameContext& context, const engine::Sprite* sprite,
                                                     float scaleFlyingObjective)
    : FlyingObjectiveController(sourcePosition, targetPosition, context)
{
    ShowPicture(sprite, scaleFlyingObjective);
}

FlyingObjectiveController::FlyingObjectiveController(engine::Vec2 sourcePosition, engine::Vec2 targetPosition,
                                                     GameContext& context, ItemController& item)
    : FlyingObjectiveController(sourcePosition, targetPosition, context)
{
    // Not owned, but Advance reads its behaviour on every frame of the flight, so the item object
    // must last until arrival.
    itemController = &item;
    const GameStyleItem& style = context.MapItemStyles().at(item.GroupId());
    ShowPicture(style.Sprite, style.ScaleFlyingObjective);
}

FlyingObjectiveController::FlyingObjectiveController(engine::Vec2 sourcePosition, engine::Vec2 targetPosition,
                                                     GameContext& context, const GameStyleItem& gameStyleItem,
                                                     engine::Color explosionColor)
    : FlyingObjectiveController(sourcePosition, targetPosition, context)
{
    // Set before ShowPicture, which ends by applying this colour to the picture.
    propExplosionColor = explosionColor;
    ShowPicture(TopmostPicture(gameStyleItem), gameStyleItem.ScaleFlyingObjective);
}

void FlyingObjectiveController::SendToObjectives(GameContext& context, engine::Vec2 boardPosition,
                                                 const ObjectiveFilter& counts, const Factory& makeFlight)
{
    const ObjectiveList objectives = context.CurrentObjectives();
    const auto& slots = MainModel::Instance().Menu->GameMenu.ObjectiveBinding;
    // Objectives and icons are paired by index, and the loop ends with the shorter of the two
    // lists.
    for (std::size_t i = 0; i < objectives.size() && i < slots.size(); ++i) {
        if (!counts(objectives[i]) || GameObjective::CountObjective(objectives[i], context) <= 0)
            continue;
        // The icon already lies in the interface world, so only the source on the board is
        // converted.
        const engine::Vec2 icon = slots[i].Image->Object().WorldPosition();
        context.Grid.UpdateList.AddLast(makeFlight(BoardToInterface(boardPosition), icon));
    }
}

void FlyingObjectiveController::Update(float deltaTime)
{
    if (IsDestroyed)
        return;
    if (!isFinalDelay) {
        Fly(deltaTime);
        return;
    }
    // The countdown starts on the frame after arrival, since the frame that arrives returns above.
    finalDelay -= deltaTime;
    if (finalDelay <= 0)
        Cleanup();
}

void FlyingObjectiveController::Cleanup()
{
    if (IsDestroyed)
        return;
    // Marked first, so that a second call cannot release the same picture twice. Leaving the list
    // comes last, so no member is used after that.
    IsDestroyed = true;
    pool.Release(*flyingItem);
    context.Grid.UpdateList.Remove(*this);
}

void FlyingObjectiveController::ShowPicture(const engine::Sprite* sprite, float scale)
{
    // Stored before SetSize, which multiplies by it. The picture starts fully transparent and
    // appears only as Fly fades it in.
    scaleFlyingObjective = scale;
    SetSize(1);
    flyingItem->SetSprite(sprite);
    SetAlpha(0);
}

void FlyingObjectiveController::Fly(float deltaTime)
{
    elapsedTime += deltaTime;
    // A flight that starts on its icon is complete.
    const float distanceProgress = distance > 0 ? 1 - glm::distance(position, targetPosition) / distance : 1;
    const float timeProgress = distance > 0 ? engine::Clamp01(elapsedTime / estimatedTime) : 1;
    // The larger share wins: time keeps progress rising while a slowed picture lags behind, and
    // distance takes over when acceleration makes the flight quicker than estimated.
    const float progress = std::max(timeProgress, distanceProgress);
    SetAlpha(AlphaAt(progress, distanceProgress));

    position = engine::MoveTowards(position, targetPosition, Advance(deltaTime, progress));
    // The sway has died out after four fifths of the flight.
    const float sway = std::sin((1 - engine::Clamp01(1.25f * progress)) * randomFactor * engine::Pi);
    // The sway is added only to the place shown, never to `position`, so it does not add up or
    // bend the path. With a random factor of 2, a progress of 0.2 gives sin(1.5 pi), or -1, which
    // shows the picture 0.1 to the left.
    const engine::Vec2 shownAt = position + engine::Vec2{SwayWidth * sway, 0};
    flyingItem->Transform().SetWorldPosition(shownAt);

    // Tests the place shown and not the path, so a sway still under way can put off the arrival.
    if (glm::distance(shownAt, targetPosition) < ArrivalDistance) {
        SetAlpha(0);
        isFinalDelay = true;
        finalDelay = FinalDelayTime;
    }
}

// The length of this frame's step. A drop-down item is a prize: it swells, and lingers in the middle of its way.
float FlyingObjectiveController::Advance(float deltaTime, float progress)
{
    if (!itemController || itemController->Behavior() != ItemBehavior::DropDownObject) {
        // Raised before the step, so the new speed already counts for this frame.
        velocity += Acceleration * deltaTime;
        return velocity * deltaTime;
    }
    // The sine is held at pi once half the way is done: the size peaks at 1.2 at a progress of
    // 0.25, is back to 1 at 0.5, and stays there.
    SetSize(1 + DropDownSwell * std::sin(std::min(2 * engine::Pi * progress, engine::Pi)));
    if (progress > DropDownAcceleratesFrom)
        velocity += DropDownAcceleration * deltaTime;
    // Falls from 1 at the start to 0 halfway and climbs back to 1 at the end. The lower bound
    // keeps the picture moving at a quarter of its speed around the middle, where the step would
    // otherwise shrink to nothing.
    const float pace = std::abs(std::sin(engine::Pi * progress - engine::Pi / 2));
    return velocity * deltaTime * std::max(pace, DropDownSlowestPace);
}

void FlyingObjectiveController::SetSize(float swell)
{
    // Built anew from the three factors on each call, so the swell of one frame does not carry
    // over to the next.
    const float scale = itemSizeCoeff * scaleFlyingObjective * swell;
    flyingItem->SetScale(scale, scale);
}

void FlyingObjectiveController::SetAlpha(float alpha)
{
    // Replaces only the alpha, so a tint given to the constructor lasts for the whole flight.
    flyingItem->SetColor(propExplosionColor.WithAlpha(alpha));
}

} // namespace thicket
