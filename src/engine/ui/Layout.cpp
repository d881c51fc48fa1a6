/*
 * Sizes and places objects from the rectangles that their children already have. ApplyLayouts
 * works from the leaves up, so a parent measures its children after their own fitters have run.
 * MinSize adds up the children and the padding; ChildArea uses it to align that block in the
 * object's rectangle, and ContentSizeFitter uses it to resize the object. Enabling a rule or a
 * fitter places nothing by itself and only invalidates the scene's layout.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

#include <utility>

namespace engine {

REGISTER_COMPONENT(HorizontalLayoutGroup);
REGISTER_COMPONENT(VerticalLayoutGroup);
REGISTER_COMPONENT(GridLayoutGroup);
REGISTER_COMPONENT(ContentSizeFitter);
REGISTER_COMPONENT(IgnoreLayout);

namespace {

// MinSize and Apply have to choose children by this same test, or the room reserved would not
// match the places given out.
bool IsLaidOut(const SceneObject* child)
{
    return child->IsActiveSelf() && !child->GetComponent<IgnoreLayout>();
}

void PlaceLowerLeftCorner(SceneObject& child, Vec2 corner)
{
    // The local position is that of the object's origin, not its corner. A child whose rectangle
    // starts at -50 goes to 70 to have its corner at 20.
    child.SetLocalPosition(corner - child.LocalRect().Min);
}

} // namespace

void LayoutRule::Read(Fields& fields)
{
    ReadInsets(fields, "Padding", PaddingMin, PaddingMax);
    READ_OPTIONAL(fields, Align);
}

void LayoutRule::OnEnable()
{
    Scene::Current().InvalidateLayout();
}

Rect LayoutRule::ChildArea() const
{
    const Rect whole = Object().LocalRect();
    const Vec2 needed = MinSize();
    // With 100 units for a need of 60, an Align of 0.5 starts the block 20 in. When the children
    // need more than there is, the spare room is negative and the block sticks out, evenly on both
    // sides at 0.5.
    const Vec2 corner = whole.Min + (whole.Size() - needed) * Align;
    return {corner + PaddingMin, corner + needed - PaddingMax};
}

LineLayout::LineLayout(int lineAxis)
    : axis(lineAxis)
{
}

HorizontalLayoutGroup::HorizontalLayoutGroup()
    : LineLayout(0)
{
}

VerticalLayoutGroup::VerticalLayoutGroup()
    : LineLayout(1)
{
}

Vec2 LineLayout::MinSize() const
{
    const int across = 1 - axis;
    Vec2 size{0};
    float gap = 0;
    for (const SceneObject* child : Object().Children()) {
        if (!IsLaidOut(child))
            continue;
        const Vec2 childSize = child->LocalRect().Size();
        // The exchange yields 0 for the first child and Spacing from then on: three children of 10
        // with a spacing of 5 need 40.
        size[axis] += std::exchange(gap, Spacing) + childSize[axis];
        size[across] = std::max(size[across], childSize[across]);
    }
    return size + PaddingMin + PaddingMax;
}

void LineLayout::Apply()
{
    const Rect area = ChildArea();
    // A row starts at the smallest x, but a column at the largest y, which is its top. Reverse
    // swaps the end for either.
    const bool startsAtMin = (axis == 0) != Reverse;
    float used = 0;
    for (SceneObject* child : Object().Children()) {
        if (!IsLaidOut(child))
            continue;
        const Vec2 size = child->LocalRect().Size();
        // Align places each child across the line; the component along the line is overwritten
        // next.
        Vec2 corner = area.Min + (area.Size() - size) * Align;
        corner[axis] = startsAtMin ? area.Min[axis] + used : area.Max[axis] - used - size[axis];
        PlaceLowerLeftCorner(*child, corner);
        used += size[axis] + Spacing;
    }
}

void LineLayout::Read(Fields& fields)
{
    LayoutRule::Read(fields);
    READ_OPTIONAL(fields, Spacing);
    READ_OPTIONAL(fields, Reverse);
}

Vec2 GridLayoutGroup::MinSize() const
{
    const auto count = static_cast<int>(std::ranges::count_if(Object().Children(), IsLaidOut));
    // The division rounds up: 7 children in 3 columns need 3 rows, while 2 children need just 2
    // cells in one row.
    const Vec2 cells{std::min(count, Columns), (count + Columns - 1) / Columns};
    // One spacing too many is counted and taken off again. Without children that would leave a
    // negative size, hence the maximum with zero.
    return glm::max(cells * (CellSize + Spacing) - Spacing, Vec2{0}) + PaddingMin + PaddingMax;
}

void GridLayoutGroup::Apply()
{
    const Rect area = ChildArea();
    int index = 0;
    for (SceneObject* child : Object().Children()) {
        if (!IsLaidOut(child))
            continue;
        const Vec2 offset = Vec2{index % Columns, index / Columns} * (CellSize + Spacing);
        // The size comes first, because placing the corner depends on the child's rectangle.
        child->SetSize(CellSize);
        PlaceLowerLeftCorner(*child, {area.Min.x + offset.x, area.Max.y - offset.y - CellSize.y});
        ++index;
    }
}

void GridLayoutGroup::Read(Fields& fields)
{
    LayoutRule::Read(fields);
    READ_FIELD(fields, CellSize);
    READ_OPTIONAL(fields, Spacing);
    READ_OPTIONAL(fields, Columns);
    // Both MinSize and Apply divide by Columns.
    if (Columns < 1)
        fields.Fail("Columns must be at least 1");
}

void ContentSizeFitter::Apply()
{
    const Vec2 current = Object().LocalRect().Size();
    Vec2 needed = current;
    // A layout on the object takes precedence over its text. With neither, the size stays as it
    // is.
    if (const LayoutRule* layout = Object().GetRoles().Layout)
        needed = layout->MinSize();
    else if (Text* text = Object().GetComponent<Text>())
        needed = text->PreferredSize();

    const Vec2 wanted{Width ? needed.x : current.x, Height ? needed.y : current.y};
    // Differences up to 0.01 units are ignored, so rounding does not cause a resize each time.
    if (SquaredLength(wanted - current) > 1e-4f)
        Object().SetSize(wanted);
}

void ContentSizeFitter::Read(Fields& fields)
{
    READ_OPTIONAL(fields, Width);
    READ_OPTIONAL(fields, Height);
}

void ContentSizeFitter::OnEnable()
{
    Scene::Current().InvalidateLayout();
}

void ApplyLayouts(SceneObject& object)
{
    for (SceneObject* child : object.Children()) {
        // An inactive child is skipped with everything below it.
        if (child->IsActiveSelf())
            ApplyLayouts(*child);
    }
    const SceneObject::Roles& roles = object.GetRoles();
    // The fitter goes before the layout, which aligns the children within the size that the fitter
    // sets.
    if (roles.Fitter && roles.Fitter->IsEnabled())
        roles.Fitter->Apply();
    if (roles.Layout && roles.Layout->IsEnabled())
        roles.Layout->Apply();
}

} // namespace engine
