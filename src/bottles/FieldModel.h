#pragma once

#include "bottles/BottleController.h"
#include "bottles/IFieldModel.h"
#include "bottles/model/Field.h"
#include "common/ArrayStack.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace thicket::bottles {

// The puzzle in play: its position, where its bottles stand, which of them is selected, and the pour.
class FieldModel final : public IFieldModel {
public:
    struct Layout {
        // Bottles in each row, top row first.
        std::vector<int> Rows;
    };

    static constexpr int SlotCount = SlotsPerBottle;
    static constexpr float SlotsBetweenRows = 1.5f;
    // However few the bottles, the world is at least this many units wide.
    static constexpr int MinSlices = 8;
    static constexpr int MaxBottleCount = 12;
    static constexpr int PoolSlotCount = MaxBottleCount * (SlotCount + 1);
    static constexpr std::array HintTriggerPeriods{1.5f, 0.5f};
    // By the number of bottles.
    static const std::map<int, Layout> MapLayouts;

    static float GetItemSize(int bottleCount);

    explicit FieldModel(Field start);
    FieldModel(const FieldModel&) = delete;
    FieldModel& operator=(const FieldModel&) = delete;

    void CreateBottles();
    void CreateViews();
    void Update(float deltaTime);
    // Gives all that is on the screen back to its pool.
    void Destroy();

    const Field& Position() const { return field; }
    int BottleCount() const { return field.BottleCount(); }
    int Rows() const { return static_cast<int>(layout.Rows.size()); }
    float ItemSize() const override { return itemSize; }
    int SelectedBottle() const { return selectedBottle; }
    bool IsInputBlocked() const { return false; }
    BottleController& operator[](int index) const { return *bottles.at(index); }
    Bottle& GetBottle(int index) override { return field[index]; }

    engine::Vec2 GetPosition(int col, int row, int slot) const override;
    // Each gives None for a miss, and takes None for one.
    int GetClickedRow(engine::Vec2 point) const;
    int GetClickedColumn(engine::Vec2 point, int row) const;
    int GetBottleIdx(int col, int row) const;

    bool CanInteractWithBottle(int bottleIndex, int selectedBottleIndex) const;
    bool CanInteract(int col, int row, int selectedBottleIndex) const;
    void SetSelection(int bottle);
    void ResetSelection(int bottle);
    // Pours the top run, or as much of it as fits. The position changes at once; the units fly after it.
    void Exchange(int srcIndex, int dstIndex);

private:
    float Height() const;
    bool HasRow(int row) const { return row >= 0 && row < Rows(); }
    void CreateBottle(int col, int row);
    void UpdateHint(float deltaTime);
    void ResetHint();

    Field field;
    ArrayStack<Field> history;
    const Layout& layout;
    float itemSize;
    int selectedBottle = None;
    std::vector<std::unique_ptr<BottleController>> bottles;
    std::size_t hintTriggerIndex = 0;
    float hintTriggerTime = 0;
};

} // namespace thicket::bottles
