#pragma once

#include "items/ItemState.h"

#include <vector>

namespace thicket {

class CellSet;

// An item that was matched or hit under ice, a lock or chains. It survives, and thaws in the same frame as the
// connected items of its colour that were hit in the same way.
class ItemFrozenToIdleState final : public ItemTokenState {
public:
    ItemFrozenToIdleState(ItemController& controller, bool byMagic, bool currency, int coins, float delayTime);
    void Initialize() override;
    void Update(float deltaTime) override;
    void Destroy() override;
    bool IsBusy() const override { return isBusy; }
    ItemStateKind Kind() const override { return ItemStateKind::Unfreezing; }
    bool ByMagic() const { return byMagic; }

private:
    using Group = std::vector<ItemFrozenToIdleState*>;

    // Emptied groups, kept for their storage.
    static std::vector<Group>& SetPool();

    void BuildUnfreezeGroup(int x, int y, CellSet& visited);
    void Join(ItemFrozenToIdleState& other);
    bool IsGroupReady() const;
    void Unfreeze();

    Group unfreezeGroup;
    bool byMagic;
    float delayTime;
    bool isBusy = true;
    bool isUnfreezeReady = false;
};

} // namespace thicket
