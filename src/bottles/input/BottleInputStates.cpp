/*
 * Turns the touches of one finger into selections and pours. An idle state becomes a touch state
 * when the finger goes down on the field, and the touch state looks up its bottle and decides on
 * lifting what the tap means. Afterwards a finger passes through the reset state, which holds it
 * until it is off the screen. The selection lives in the field model and is shared by all fingers,
 * while the marker on the screen is moved along with it here.
 */
#include "bottles/input/BottleInputStates.h"

#include "bottles/FieldModel.h"
#include "bottles/input/BottleInputController.h"
#include "common/DebugExt.h"
#include "shell/MainModel.h"

namespace thicket::bottles {
namespace {

constexpr float MarkerWarmUpTime = 5;

engine::SceneObject& Marker()
{
    return *MainModel::Instance().SelectionBottles;
}

} // namespace

IdleBottleInputState::IdleBottleInputState(BottleInputController& controller, int fingerId, FieldModel& fieldModel,
                                           SwapCallback onSwap)
    : BottleInputState(controller, fingerId)
    , fieldModel(fieldModel)
    , OnSwap(std::move(onSwap))
{
}

void IdleBottleInputState::OnTouchDown(engine::Vec2 pos, bool insideGameField)
{
    // One finger plays at a time. A second one, or one that lands outside, has to be lifted before
    // it can try again.
    if (!insideGameField || controller.HasActiveInputState())
        controller.ResetInputState(fingerId);
    else
        controller.SetInputState(
            std::make_shared<TouchBottleInputState>(controller, fingerId, fieldModel, pos, OnSwap));
}

TouchBottleInputState::TouchBottleInputState(BottleInputController& controller, int fingerId, FieldModel& fieldModel,
                                             engine::Vec2 touchPos, SwapCallback onSwap)
    : BottleInputState(controller, fingerId)
    , fieldModel(fieldModel)
    , touchPos(touchPos)
    , OnSwap(std::move(onSwap))
{
}

void TouchBottleInputState::PostInitialize()
{
    // The order matters: the column depends on the row, and the index on both.
    touchWorldPos = BottleInputController::ToPlayField(touchPos);
    touchRow = fieldModel.GetClickedRow(touchWorldPos);
    touchCol = fieldModel.GetClickedColumn(touchWorldPos, touchRow);
    touchBottleIndex = fieldModel.GetBottleIdx(touchCol, touchRow);
    if (!fieldModel.CanInteractWithBottle(touchBottleIndex, fieldModel.SelectedBottle())) {
        // Set ahead of Fail, which replaces this state; Destroy would otherwise warn and report
        // the same touch again.
        touchUpIgnored = true;
        return Fail();
    }
    wasSelected = touchBottleIndex == fieldModel.SelectedBottle();
    // Fingers that are not playing must now be lifted before they can start a touch.
    controller.ResetAllInactiveInputStates();
}

void TouchBottleInputState::OnTouchMove(engine::Vec2 pos)
{
    // Judged afresh on each move, so a finger that strays and comes back within the distance still
    // counts as a tap.
    hasMovedTooFar = glm::distance(BottleInputController::ToPlayField(pos), touchWorldPos) > NoSelectionDistance;
}

void TouchBottleInputState::OnTouchUp(engine::Vec2, bool)
{
    // Set before anything below can replace this state, so that Destroy stays silent.
    touchUpReceived = true;
    if (hasMovedTooFar)
        return Fail();

    // Read before Tap, which may show or hide the marker.
    const bool wasMarkerShown = Marker().IsActiveSelf();
    Tap();
    if (!wasMarkerShown && !wasSelected)
        WarmUpMarker(Marker(), MarkerWarmUpTime);
    controller.ResetAllInputStates(
        [this](int finger) { return std::make_shared<IdleBottleInputState>(controller, finger, fieldModel, OnSwap); });
}

void TouchBottleInputState::Tap()
{
    if (fieldModel.SelectedBottle() != None) {
        TapWithSelection(fieldModel.SelectedBottle());
    } else if (fieldModel.CanInteractWithBottle(touchBottleIndex, None)) {
        // Asked again on lifting, because the bottle may have become busy since the finger went
        // down.
        SelectTouchedBottle();
        Report(false, None, touchBottleIndex);
    }
}

void TouchBottleInputState::TapWithSelection(int selected)
{
    // The old selection goes first in every case. The branch that moves it to the touched bottle
    // sets it anew.
    fieldModel.ResetSelection(selected);
    if (touchBottleIndex == selected) {
        Marker().SetActive(false);
        return Report(false, selected, None);
    }

    const Bottle& source = fieldModel.GetBottle(selected);
    const Bottle& target = fieldModel.GetBottle(touchBottleIndex);
    // A target that cannot take the colour becomes the new selection instead. With 2 on top of the
    // source, 3-0-0-0 is selected, while 2-0-0-0 or an empty bottle is poured into. Emptiness is
    // tested first because GetTopColor throws on an empty bottle.
    if (!target.IsEmpty() && (target.IsFull() || target.GetTopColor() != source.GetTopColor())) {
        SelectTouchedBottle();
        return Report(false, selected, touchBottleIndex);
    }

    Marker().SetActive(false);
    if (source.IsEmpty())
        return DebugExt::LogError("Both selected bottles are empty", DebugErrorCode::BothBottlesEmpty);
    fieldModel.Exchange(selected, touchBottleIndex);
    // Reported after the exchange, so the callback finds the position already changed.
    Report(true, selected, touchBottleIndex);
}

void TouchBottleInputState::SelectTouchedBottle()
{
    fieldModel.SetSelection(touchBottleIndex);
    // The marker is placed on the bottom slot before it is shown, so it does not appear at its
    // former bottle.
    Marker().SetLocalPosition(fieldModel.GetPosition(touchCol, touchRow, 0));
    Marker().SetActive(true);
}

// Ends the touch without a result. The current selection stays as it is.
void TouchBottleInputState::Fail()
{
    Report(false, None, None);
    controller.ResetInputState(fingerId);
}

void TouchBottleInputState::Report(bool poured, int from, int to) const
{
    // The callback is optional, and calling an empty std::function would throw.
    if (OnSwap)
        OnSwap(poured, from, to);
}

void TouchBottleInputState::Destroy()
{
    // Past this point the touch was accepted but the state is going before the finger was lifted.
    // The listener still gets a report, one that names no bottle.
    if (touchUpReceived || touchUpIgnored)
        return;
    DebugExt::LogWarning("Destroying without a touch up event", DebugErrorCode::NoTouchUp);
    Report(false, None, None);
}

// The base is built before the member, so the finger is read from the next state before the
// pointer is moved.
ResetFingerBottleInputState::ResetFingerBottleInputState(BottleInputController& controller, BottleInputStatePtr next)
    : BottleInputState(controller, next->FingerId())
    , nextState(std::move(next))
{
}

void ResetFingerBottleInputState::Update(float)
{
    // Checked on every update, so a finger that is already up goes on at the next one.
    if (!IsStillTouching())
        controller.SetInputState(nextState);
}

} // namespace thicket::bottles
