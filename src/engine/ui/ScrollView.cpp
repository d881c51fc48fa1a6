#include "engine/ui/ScrollView.h"

#include "engine/Time.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(ScrollView);

namespace {

// Coasting loses this share of its speed each second, continuously.
constexpr float Friction = 2.8f;
constexpr float SlowestCoast = 8;
constexpr float UnitsPerWheelNotch = 160;
// How quickly the speed that a drag hands on follows the finger's.
constexpr float DragSpeedResponse = 20;

} // namespace

// The content's y at which its top meets the view's, and that at which the bottoms meet.
// Content shorter than the view stays at the top.
ScrollView::Range ScrollView::ContentRange() const
{
    const Rect view = Object().LocalRect();
    const Rect whole = content->LocalRect();
    const float low = view.Max.y - whole.Max.y * content->LocalScale().y;
    return {low, std::max(low, view.Min.y - whole.Min.y * content->LocalScale().y)};
}

void ScrollView::MoveContentTo(float y)
{
    const auto [low, high] = ContentRange();
    if (y < low || y > high)
        StopMovement();
    content->SetLocalPosition({content->LocalPosition().x, std::clamp(y, low, high)});
}

Vec2 ScrollView::NormalizedPosition() const
{
    const auto [low, high] = ContentRange();
    return {0, high > low ? (high - content->LocalPosition().y) / (high - low) : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    const auto [low, high] = ContentRange();
    MoveContentTo(Lerp(high, low, position.y));
}

void ScrollView::BeginDrag(const PointerEvent& event)
{
    isDragging = true;
    grabOffset = content->LocalPosition().y - Object().WorldToLocal(event.WorldPosition).y;
}

void ScrollView::Drag(const PointerEvent& event)
{
    if (isDragging)
        MoveContentTo(Object().WorldToLocal(event.WorldPosition).y + grabOffset);
}

void ScrollView::TurnWheel(float notches)
{
    velocity -= notches * UnitsPerWheelNotch * Friction;
}

void ScrollView::Read(Fields& fields)
{
    fields.Required("Content", content);
    if (!content || content->Parent() != &Object())
        fields.Fail("Content must be a child");
}

void ScrollView::OnDisable()
{
    StopMovement();
    EndDrag();
}

void ScrollView::Update(float)
{
    const float deltaTime = Time::UnscaledDeltaTime();
    const float y = content->LocalPosition().y;
    if (!isDragging) {
        velocity = std::abs(velocity) < SlowestCoast ? 0 : velocity * std::exp(-Friction * deltaTime);
        MoveContentTo(y + velocity * deltaTime);
    } else if (deltaTime > 0) {
        velocity = Lerp(velocity, (y - lastY) / deltaTime, DragSpeedResponse * deltaTime);
    }

    constexpr float SmallestMove = 0.01f;
    if (const float now = content->LocalPosition().y; std::abs(now - lastY) > SmallestMove) {
        lastY = now;
        ValueChanged.Invoke(NormalizedPosition());
    }
}

} // namespace engine
