// Small components with which scene data fits the tutorial overlay together. No code refers to them.

#include "engine/render/Graphic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// Gives a text in a row of pictures the width that they leave it, so that a card keeps its width with or without them.
class FillRow final : public engine::Component {
public:
    void LateUpdate(float) override
    {
        const engine::SceneObject& row = *Object().Parent();
        const auto* layout = dynamic_cast<const engine::LineLayout*>(row.GetRoles().Layout);
        if (!layout)
            return;
        float width = row.LocalRect().Width() - layout->PaddingMin.x - layout->PaddingMax.x;
        for (const engine::SceneObject* sibling : row.Children()) {
            if (sibling != &Object() && sibling->IsActiveSelf() && !sibling->GetComponent<engine::IgnoreLayout>())
                width -= sibling->LocalRect().Width() + layout->Spacing;
        }
        width = std::max(width, 0.0f);
        const engine::Vec2 size = Object().LocalRect().Size();
        if (std::abs(size.x - width) > 0.5f)
            Object().SetSize({width, size.y});
    }
};

// Moves a card from its place beside the board just far enough to clear the obstacles that it would cover (the counters
// over the board, the buttons under it), but never out of its mask: what the mask leaves lit is what the step is about.
class KeepClear final : public engine::Component {
public:
    void Read(engine::Fields& fields) override
    {
        READ_FIELD(fields, Obstacles);
        READ_FIELD(fields, Mask);
        READ_OPTIONAL(fields, Margin);
    }
    void Awake() override { restPosition = Object().AnchoredPosition(); }

    void LateUpdate(float) override
    {
        engine::SceneObject& card = Object();
        card.SetAnchoredPosition(restPosition);
        const engine::Rect rest = RectInParent(card);

        // An obstacle above the card pushes it down, one below pushes it up.
        float down = 0;
        float up = 0;
        for (const engine::SceneObject* obstacle : Obstacles) {
            if (!obstacle->IsActiveInHierarchy())
                continue;
            const engine::Rect other = InParentSpace(*obstacle, obstacle->LocalRect());
            if (other.Max.x <= rest.Min.x || other.Min.x >= rest.Max.x)
                continue;
            if (other.Center().y > rest.Center().y)
                down = std::max(down, rest.Max.y + Margin - other.Min.y);
            else
                up = std::max(up, other.Max.y + Margin - rest.Min.y);
        }

        // Where the two disagree, the mask wins.
        const engine::Rect bounds = InParentSpace(*Mask, Mask->LocalRect());
        float shift = up - down;
        shift = std::min(shift, bounds.Max.y - rest.Max.y);
        shift = std::max(shift, bounds.Min.y - rest.Min.y);
        card.SetAnchoredPosition(restPosition + engine::Vec2{0, shift});
    }

private:
    // Leaves out the card's own scale, so that it stays put while it pops in.
    static engine::Rect RectInParent(const engine::SceneObject& card)
    {
        const engine::Rect own = card.LocalRect();
        return {card.LocalPosition() + own.Min, card.LocalPosition() + own.Max};
    }

    engine::Rect InParentSpace(const engine::SceneObject& other, const engine::Rect& rect) const
    {
        const engine::SceneObject& parent = *Object().Parent();
        const engine::Vec2 a = parent.WorldToLocal(other.LocalToWorld(rect.Min));
        const engine::Vec2 b = parent.WorldToLocal(other.LocalToWorld(rect.Max));
        return {glm::min(a, b), glm::max(a, b)};
    }

    std::vector<engine::SceneObject*> Obstacles;
    engine::SceneObject* Mask = nullptr;
    float Margin = 0;
    engine::Vec2 restPosition{0};
};

} // namespace

REGISTER_COMPONENT(OpacityFollower);
REGISTER_COMPONENT(PositionFollower);
REGISTER_COMPONENT(FillRow);
REGISTER_COMPONENT(KeepClear);

} // namespace thicket
