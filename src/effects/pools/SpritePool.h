#pragma once

#include "effects/pools/FloatingPool.h"

#include <string>

namespace thicket {

using SpriteModel = FloatingModel;

// Plain sprites that float like the score labels. Nothing in the game uses one yet.
class SpritePool final : public FloatingPool {
public:
    const engine::Template* SpriteObject = nullptr;
    std::string SpriteName; // a note for the designer

    void Read(engine::Fields& fields) override;
    engine::Routine Initialize() { return Fill(SpriteObject); }
    void SafeActivateForTransform(engine::Vec2 from, engine::Vec2 to, float time);
    void RemoveAll() { TakeAllBack(); }
    bool IsReady() const { return isReady; }
};

} // namespace thicket
