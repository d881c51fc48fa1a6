#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Places the active children of its object. They keep their own sizes.
class LayoutRule : public Component {
public:
    // The room kept free at the left and bottom, and at the right and top.
    Vec2 PaddingMin{0}, PaddingMax{0};
    // Where the children sit when there is room to spare, as a fraction of it: (0.5, 1) is top centre.
    Vec2 Align{0.5f};

    // The size that the children and the padding need.
    virtual Vec2 MinSize() const = 0;
    float MinHeight() const { return MinSize().y; }
    virtual void Apply() = 0;

    void Read(Fields& fields) override;
    void OnEnable() override;

protected:
    // The part of the rectangle that the children fill.
    Rect ChildArea() const;
};

// Children in one line: from the left, or from the top.
class LineLayout : public LayoutRule {
public:
    float Spacing = 0;
    bool Reverse = false;

    Vec2 MinSize() const override;
    void Apply() override;
    void Read(Fields& fields) override;

protected:
    explicit LineLayout(int lineAxis);

private:
    int axis;
};

class HorizontalLayoutGroup : public LineLayout {
public:
    HorizontalLayoutGroup();
};

class VerticalLayoutGroup : public LineLayout {
public:
    VerticalLayoutGroup();
};

// Children in rows of equal cells, from the top left.
class GridLayoutGroup : public LayoutRule {
public:
    Vec2 CellSize{100};
    Vec2 Spacing{0};
    int Columns = 1;

    Vec2 MinSize() const override;
    void Apply() override;
    void Read(Fields& fields) override;
};

// Sizes its object to what the object's layout or text needs.
class ContentSizeFitter : public Component {
public:
    bool Width = false;
    bool Height = true;

    void Apply();
    void Read(Fields& fields) override;
    void OnEnable() override;
};

// Keeps its object out of its parent's layout.
class IgnoreLayout : public Component {};

// Runs every fitter and layout at and below an object, innermost first.
void ApplyLayouts(SceneObject& object);

} // namespace engine
