// Small components with which scene data fits the tutorial overlay together. No code refers to them.

#include "engine/render/Graphic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace thicket {

namespace {

// Fades its object along with another picture: the tutorial fades texts and masks, but not the cards behind them.
class OpacityFollower final : public engine::Component {
public:
    void Read(engine::Fields& fields) override
    {
        READ_FIELD(fields, Source);
        READ_OPTIONAL(fields, Gain);
    }

    void LateUpdate(float) override { Object().Opacity = engine::Clamp01(Source->Color.A * Gain); }

private:
    engine::Graphic* Source = nullptr;
    float Gain = 1;
};

// Keeps its object over a widget of another layer.
class PositionFollower final : public engine::Component {
public:
    void Read(engine::Fields& fields) override { READ_FIELD(fields, Source); }
    void LateUpdate(float) override { Object().SetWorldPosition(Source->WorldPosition()); }

private:
    engine::SceneObject* Source = nullptr;
};

// Lowers a card just enough to keep it on the screen, and clear of the obstacle while that is shown.
class KeepBelow final : public engine::Component {
public:
    void Read(engine::Fields& fields) override { READ_FIELD(fields, Obstacle); }
    void Awake() override { restPosition = Object().AnchoredPosition(); }

    void LateUpdate(float) override
    {
        engine::SceneObject& card = Object();
        card.SetAnchoredPosition(restPosition);

        // Even while it is hidden, the obstacle's place tells where the safe part of the screen begins.
        const engine::SceneObject& parent = *card.Parent();
        const engine::Vec2 edge{0, Obstacle->IsActiveSelf() ? Obstacle->LocalRect().Min.y : HeadroomAboveObstacle};
        const float ceiling = parent.WorldToLocal(Obstacle->LocalToWorld(edge)).y;
        const float top = card.LocalPosition().y + card.LocalRect().Max.y;
        card.SetAnchoredPosition(restPosition - engine::Vec2{0, std::max(0.0f, top - ceiling)});
    }

private:
    static constexpr float HeadroomAboveObstacle = 150;

    engine::SceneObject* Obstacle = nullptr;
    engine::Vec2 restPosition{0};
};

} // namespace

REGISTER_COMPONENT(OpacityFollower);
REGISTER_COMPONENT(PositionFollower);
REGISTER_COMPONENT(KeepBelow);

} // namespace thicket
