#pragma once

#include "board/IUpdateItem.h"
#include "data/Enums.h"

#include <string>

namespace thicket {

class DynamicPropView;
class GameContext;
struct GameStyleItem;

// An animated prop that reacts to being hit and to swaps on its cell. No level places one, and the scene pools no
// views for them, so the board's layer for them stays empty.
class DynamicPropController final : public IUpdateItem {
public:
    // Building one from the scene's pool is not implemented: this throws.
    DynamicPropController(int x, int y, thicket::PropType propType, GameContext& context);
    // Fades in on a view that the caller supplies. The caller stores the prop in its layer.
    DynamicPropController(int x, int y, thicket::PropType propType, GameContext& context, DynamicPropView& view);

    void Update(float deltaTime) override;
    void Cleanup() override;
    std::string DescribeLeftover() const override;

    void Explode();
    void Block();

    thicket::PropType PropType;
    GameContext& Context;
    DynamicPropView* View = nullptr;
    int X;
    int Y;

private:
    class State;
    class RespawnState;
    class IdleState;
    class ExplodeState;
    class BlockState;

    const GameStyleItem& Style() const;
    void LinkToUpdates();
    void UnlinkFromUpdates();
    void LeaveCell();

    State* state = nullptr;
};

} // namespace thicket
