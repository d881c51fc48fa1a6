/*
 * Keeps the views of a bottle in step with the slots of its model. A pour takes a view out with
 * ExtractColor, hands it to AddColor of the other bottle, and passes both slots to
 * VisualTransferTo. The bottle poured from owns the flight and advances it in UpdateTransfers,
 * while busyCount tracks flights in both directions. Views are borrowed from the pool of
 * BottleSetup and go back in Destroy.
 */
#include "bottles/BottleController.h"

#include "bottles/BottleSetup.h"
#include "common/DebugExt.h"
#include "engine/Random.h"
#include "engine/motion/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "items/ItemView.h"
#include "shell/MainModel.h"

#include <stdexcept>
#include <utility>

namespace thicket::bottles {
namespace {

constexpr float SelectedLift = 0.5f; // in units
constexpr float SelectedGrowth = 1.2f;
constexpr float HintUpForce = 3.75f, HintSideForce = 1.5f;

BottleSetup& Setup()
{
    return *MainModel::Instance().BottleSetup;
}

float NextRotation()
{
    constexpr int Step = 45, FullTurn = 360;
    int& cycle = BottleController::RotationCycle;
    // Returns the old value and stores the next: 45, 90 and so on to 315, then 0. The cycle is
    // static, so all bottles share it.
    return static_cast<float>(std::exchange(cycle, (cycle + Step) % FullTurn));
}

} // namespace

BottleController::BottleController(int index, int col, int row, IFieldModel& fieldModel)
    : Index(index)
    , Col(col)
    , Row(row)
    , fieldModel(fieldModel)
{
}

// Expects no views in the slots yet, since it overwrites the pointers without returning anything
// to the pool.
void BottleController::CreateViews()
{
    // The views sit in an array of fixed size, which more slots would overrun.
    if (SlotCount() > SlotsPerBottle)
        throw std::runtime_error("Views.Length < fieldModel.GetBottle(Index).SlotCount");
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if ((*this)[slot] == 0)
            continue;
        const BottleColorBinding& binding = Setup().BindingOf((*this)[slot]);
        ItemView& view = *(views[slot] = Setup().ItemPool.Pop());
        view.MainSprite.Sprite = binding.Sprite;
        // A pooled view may still have the turn of its last use, so it is set in either case. Only
        // colours drawn turned advance the cycle.
        view.SceneObject.SetLocalRotation(binding.RandomRotation ? NextRotation() : 0);
        PlaceView(slot, 0, 1);
        // Shown last, so that the view does not appear with its old sprite or place.
        view.SceneObject.SetActive(true);
    }
}

// The slot must have both a view and a colour. Position and scale are computed afresh and not
// added to the current ones, so repeated calls do not pile up. A lift of 0.5 raises the view by
// half of ItemSize.
void BottleController::PlaceView(int slot, float lift, float growth)
{
    engine::SceneObject& object = views[slot]->SceneObject;
    object.SetLocalPosition(SlotPosition(slot) + engine::Vec2{0, lift * fieldModel.ItemSize()});
    object.SetLocalScale(Setup().BindingOf((*this)[slot]).BaseScale * fieldModel.ItemScale() * growth);
}

// Passes over the empty slots at the top, then goes down while the colour matches. For slots 1, 2,
// 2, 0 it visits slot 2 and then slot 1. In an empty bottle the index reaches -1 and nothing is
// called.
template <class Action>
void BottleController::ForEachSlotOfTopRun(Action action)
{
    int slot = SlotCount() - 1;
    while (slot >= 0 && (*this)[slot] == 0)
        --slot;
    for (; slot >= 0 && (*this)[slot] == GetTopColor(); --slot)
        action(slot);
}

void BottleController::SetSelection()
{
    ForEachSlotOfTopRun([this](int slot) { PlaceView(slot, SelectedLift, SelectedGrowth); });
}

void BottleController::ResetSelection()
{
    // Covers every view and not just the top run, which may have changed since it was raised.
    // Slots beyond SlotCount hold null and are skipped.
    for (int slot = 0; slot < SlotsPerBottle; ++slot) {
        if (views[slot])
            PlaceView(slot, 0, 1);
    }
}

void BottleController::TriggerHint()
{
    ForEachSlotOfTopRun([this](int slot) {
        // Centres the random value on zero, so the hop can go either way: 0.9 gives 0.6 and 0.1
        // gives -0.6.
        const float sideways = (engine::Random::Shared().Value() - 0.5f) * HintSideForce;
        views[slot]->MainSpriteBody.AddForce({sideways, HintUpForce});
    });
}

bool BottleController::ExtractColor(int color, ItemView*& view, int& slot)
{
    view = nullptr;
    slot = None;
    // The model changes first, and the mismatch then shows which view left: a slot that is empty
    // but still has a view. Taking 2 from 1, 2, 2 leaves 1, 2, 0, so slot 2 is found.
    if (!Model().ExtractColor(color))
        return false;
    for (slot = SlotCount() - 1; slot >= 0; --slot) {
        if ((*this)[slot] == 0 && views[slot]) {
            view = std::exchange(views[slot], nullptr);
            return true;
        }
    }
    // Reached only when the views and the model no longer agree.
    throw std::runtime_error("logical error, can't find a view to extract");
}

int BottleController::AddColor(int color, ItemView& view)
{
    // As in ExtractColor, the model goes first. The new unit is the one with the right colour and
    // no view: adding 2 to 1, 2, 0 skips slot 1, which has its view, and fills slot 2.
    Model().AddColor(color);
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if ((*this)[slot] == color && !views[slot]) {
            views[slot] = &view;
            return slot;
        }
    }
    throw std::runtime_error("logical error, can't add a view");
}

void BottleController::VisualTransferTo(ItemView& view, int srcSlot, BottleController& dstBottle, int dstSlot)
{
    // ExtractColor must have emptied the slot already. A slot outside the array makes at() throw
    // as well.
    if (views.at(srcSlot))
        throw std::invalid_argument("source slot is invalid (srcSlot)");
    transfers.push_back(std::make_unique<TransferViewController>(view, *this, srcSlot, dstBottle, dstSlot, fieldModel));
    transfers.back()->BeginTransfer();
}

void BottleController::UpdateTransfers(float deltaTime)
{
    // Finished flights are ended here but erased only after the loop, because erasing would
    // invalidate the iteration.
    for (const auto& transfer : transfers) {
        transfer->Update(deltaTime);
        if (transfer->IsComplete())
            transfer->EndTransfer();
    }
    std::erase_if(transfers, [](const auto& transfer) { return transfer->IsComplete(); });
}

void BottleController::EndTransfer()
{
    // Pairs with BeginTransfer. A count below zero means an end without a beginning; it is logged
    // and play goes on.
    if (--busyCount < 0)
        DebugExt::LogError("busyCount < 0, when ending the transfer");
}

void BottleController::DestroyTransfers()
{
    for (const auto& transfer : transfers)
        transfer->Destroy();
    transfers.clear();
}

void BottleController::Destroy()
{
    // Flights go first, while the views they move are still out of the pool.
    DestroyTransfers();
    for (ItemView*& view : views) {
        if (view) {
            view->SceneObject.SetActive(false);
            Setup().ItemPool.Push(std::exchange(view, nullptr));
        }
    }
    // Flights into this bottle are held by the bottles they came from, so the count can still be
    // above 0 here.
    if (busyCount != 0) {
        DebugExt::LogWarning("Bottle controller is busy after it has been destroyed",
                             DebugErrorCode::BottleControllerStillBusy);
    }
}

} // namespace thicket::bottles
