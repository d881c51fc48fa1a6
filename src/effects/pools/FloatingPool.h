#pragma once

#include "common/ArrayStack.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/scene/Component.h"

#include <deque>
#include <vector>

namespace thicket {

// A straight move in the world.
struct TweenModel {
    bool Active = false;
    float TotalTime = 0, LifeTime = 0;
    engine::Vec2 Start{0}, End{0};
};

// A label or a sprite that floats from one point to another, fading in over the first fifth of its life and out over
// the last.
struct FloatingModel {
    engine::Graphic* Picture = nullptr;
    TweenModel Move;
    float TotalTime = 0, LifeTime = 0;
    engine::Color Color;

    void Update(float deltaTime);
};

// A fixed number of floating pictures: what the label pool and the sprite pool share.
class FloatingPool : public engine::Component {
public:
    int InstanceCount = 0;

    // How many are free.
    int Count() const { return pool.Count(); }
    void Update(float deltaTime) override;

protected:
    engine::Routine Fill(const engine::Template* picture);
    // There must be a free one.
    engine::Graphic& Launch(engine::Color color, engine::Vec2 from, engine::Vec2 to, float time);
    void TakeAllBack();

    bool isReady = false;

private:
    void TakeBack(FloatingModel& model);

    std::deque<FloatingModel> models;
    ArrayStack<FloatingModel*> pool;
    std::vector<FloatingModel*> active;
};

} // namespace thicket
