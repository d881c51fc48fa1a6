#pragma once

#include "bottles/IFieldModel.h"
#include "bottles/TransferViewController.h"
#include "bottles/model/Bottle.h"

#include <array>
#include <memory>
#include <vector>

namespace thicket::bottles {

// One bottle on the screen: a view for each of its units, and the flights of those that were poured out of it.
class BottleController {
public:
    // The turn, in degrees, of the next unit whose colour is drawn turned.
    static inline int RotationCycle = 45;

    BottleController(int index, int col, int row, IFieldModel& fieldModel);

    void CreateViews();
    void Destroy();

    bool IsBusy() const { return busyCount > 0; }
    bool IsEmpty() const { return Model().IsEmpty(); }
    bool IsFull() const { return Model().IsFull(); }
    int SlotCount() const { return Model().SlotCount(); }
    int operator[](int slot) const { return Model().Slots()[slot]; }
    int GetTopColor() const { return Model().GetTopColor(); }
    engine::Vec2 SlotPosition(int slot) const { return fieldModel.GetPosition(Col, Row, slot); }
    // Null for an empty slot. A unit in flight already belongs to the slot that it is flying to.
    ItemView* View(int slot) const { return views.at(slot); }

    // Raises and enlarges the top run; puts it back; makes it hop.
    void SetSelection();
    void ResetSelection();
    void TriggerHint();

    // Takes the top unit out if it has that colour, and tells its view and the slot that it left.
    bool ExtractColor(int color, ItemView*& view, int& slot);
    // Returns the slot that it filled.
    int AddColor(int color, ItemView& view);

    void VisualTransferTo(ItemView& view, int srcSlot, BottleController& dstBottle, int dstSlot);
    void UpdateTransfers(float deltaTime);
    void Update(float deltaTime) { UpdateTransfers(deltaTime); }
    void DestroyTransfers();
    // A bottle is busy for as long as any unit is flying out of it or into it.
    void BeginTransfer() { ++busyCount; }
    void EndTransfer();

    const int Index, Col, Row;

private:
    Bottle& Model() const { return fieldModel.GetBottle(Index); }
    void PlaceView(int slot, float lift, float growth);
    template <class Action>
    void ForEachSlotOfTopRun(Action action);

    IFieldModel& fieldModel;
    std::array<ItemView*, SlotsPerBottle> views{};
    int busyCount = 0;
    std::vector<std::unique_ptr<TransferViewController>> transfers;
};

} // namespace thicket::bottles
