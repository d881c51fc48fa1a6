/*
 * Flies one poured unit from its old slot to its new one. BeginTransfer marks both bottles, the
 * first Update picks a path and takes a carrier from the pool, and later ones move unit and
 * carrier together. Once the flight is complete, Update does nothing more, and the carrier is held
 * until EndTransfer or Destroy. EndTransfer lands the unit and then goes through Destroy, which is
 * where the bottles and the carrier are freed.
 */
#include "bottles/TransferViewController.h"

#include "bottles/BottleController.h"
#include "bottles/BottleSetup.h"
#include "common/DebugExt.h"
#include "effects/pools/AnimatedSpritePool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "items/ItemView.h"
#include "shell/MainModel.h"
#include "shell/Sounds.h"

#include <utility>

#include <fmt/format.h>

namespace thicket::bottles {
namespace {

// In units; neighbours in a row are two apart.
constexpr float NarrowestHalfCircle = 1.9f;
// A unit in flight is drawn in front of the bottles that it passes.
constexpr int FlightOrderLift = 10;

} // namespace

TransferViewController::TransferViewController(ItemView& view, BottleController& fromBottle, int fromSlot,
                                               BottleController& toBottle, int toSlot, const IFieldModel& fieldModel)
    : view(view)
    , fromBottle(fromBottle)
    , fromSlot(fromSlot)
    , toBottle(toBottle)
    , toSlot(toSlot)
    , fieldModel(fieldModel)
{
}

// Each of these calls is matched by an EndTransfer on the same bottle in Destroy, so this has to
// run before the transfer is ended or destroyed.
void TransferViewController::BeginTransfer()
{
    fromBottle.BeginTransfer();
    toBottle.BeginTransfer();
}

void TransferViewController::Update(float deltaTime)
{
    if (isComplete || transferEnded)
        return;
    if (state == State::Respawn)
        TakeOff();
    else
        Fly(deltaTime);
}

void TransferViewController::TakeOff()
{
    fromPos = fromBottle.SlotPosition(fromSlot);
    toPos = toBottle.SlotPosition(toSlot);
    // Only the distance across counts. Neighbours in a row are 2 units apart and get the half
    // circle; bottles in the same column, or one unit apart in rows of unequal length, get the
    // straight line.
    const bool isTooClose = std::abs(toPos.x - fromPos.x) < NarrowestHalfCircle * fieldModel.ItemSize();
    state = isTooClose ? State::FlyingHorizontal : State::FlyingVertical;
    if (!isTooClose)
        PlanHalfCircle();

    carrierController = &MainModel::Instance().BottleSetup->CarrierPool->GetOrCreateUnmanaged();
    carrierController->SetColor(engine::Color::White(0));
    carrierController->Activate(fromPos);
    // Destroy takes this lift back, and tells from the carrier pointer whether it was made. The
    // two must change together.
    view.MainSprite.Order += FlightOrderLift;
}

void TransferViewController::PlanHalfCircle()
{
    radius = glm::distance(fromPos, toPos) / 2;
    // With the centre halfway between the slots, both ends lie on one circle. A level flight from
    // left to right starts at 180 degrees and ends at 0, so it passes over the top at 90.
    center = (fromPos + toPos) / 2.0f;
    thetaFrom = std::atan2(fromPos.y - center.y, fromPos.x - center.x);
    thetaTo = std::atan2(toPos.y - center.y, toPos.x - center.x);
    DebugExt::Log(fmt::format("{0} -> {1}", thetaFrom / engine::RadiansPerDegree, thetaTo / engine::RadiansPerDegree));
}

void TransferViewController::Fly(float deltaTime)
{
    flyTime += deltaTime;
    // The last frame can take this past 1, so the unit may not stop exactly on its slot.
    // EndTransfer puts it there.
    const float progress = flyTime / TotalTransferTime;
    const float angle = engine::Lerp(thetaFrom, thetaTo, progress);
    const engine::Vec2 position = state == State::FlyingVertical
        ? center + radius * engine::Vec2{std::cos(angle), std::sin(angle)}
        : engine::Lerp(fromPos, toPos, progress);
    carrierController->Transform().SetLocalPosition(position);
    view.SceneObject.SetLocalPosition(position);
    isComplete = progress >= 1;
}

void TransferViewController::EndTransfer()
{
    // After a Destroy there is nothing left to land, so the unit is not moved and no sound is
    // played.
    if (transferEnded)
        return;
    view.SceneObject.SetLocalPosition(toBottle.SlotPosition(toSlot));
    Destroy();
    Sounds::PlaySound(MainModel::Instance().BottleSetup->LandSound);
}

void TransferViewController::Destroy()
{
    // The flag is set and tested in one step, so a second call cannot release the bottles or the
    // carrier twice.
    if (std::exchange(transferEnded, true))
        return;
    fromBottle.EndTransfer();
    toBottle.EndTransfer();
    // A flight stopped before take-off has no carrier and no raised drawing order to undo.
    if (carrierController) {
        MainModel::Instance().BottleSetup->CarrierPool->Release(*std::exchange(carrierController, nullptr));
        view.MainSprite.Order -= FlightOrderLift;
    }
}

} // namespace thicket::bottles
