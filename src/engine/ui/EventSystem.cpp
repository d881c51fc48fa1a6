/*
 * Turns the frame's touches and wheel turns into calls on the widgets and scroll views under them.
 * EarlyUpdate sends each touch to Press, Move or Lift, which share one Finger record for that
 * touch. Press hit-tests once and stores the widget and the scroll view around it, and the later
 * phases act on those stored pointers wherever the finger goes. A drag takes the press away from
 * the widget, so the same touch cannot also click. The stored pointers do not own their objects,
 * so Forget has to run before an object is freed.
 */
#include "engine/ui/EventSystem.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneWalk.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/ScrollView.h"

#include <utility>

namespace engine {

REGISTER_COMPONENT(EventSystem);

namespace {

// How far, in canvas units, a finger moves before a press inside a scroll view becomes a drag.
constexpr float DragThreshold = 14;

// A canvas without a camera is passed over and the search goes on upward, so a caller may use the
// result's camera unchecked. A null object gives null.
const Canvas* CanvasOf(const SceneObject* object)
{
    for (; object; object = object->Parent()) {
        if (const Canvas* canvas = object->GetRoles().Canvas; canvas && canvas->Camera)
            return canvas;
    }
    return nullptr;
}

// The object itself counts too. A scroll view that is not running is passed over, which leaves the
// touch to a running one further out.
ScrollView* ScrollViewAround(const SceneObject* object)
{
    for (; object; object = object->Parent()) {
        if (auto* scroll = object->GetComponent<ScrollView>(); scroll && scroll->IsRunning())
            return scroll;
    }
    return nullptr;
}

PointerEvent EventFor(const Component& widget, const Touch& touch)
{
    const Canvas* canvas = CanvasOf(&widget.Object());
    return {touch.FingerId, touch.Position, canvas ? canvas->Camera->ScreenToWorld(touch.Position) : Vec2{0}};
}

} // namespace

SceneObject* EventSystem::HitTest(Vec2 screenPoint)
{
    // The rectangles tested below must reflect the current layout, so it is brought up to date
    // first.
    Scene::Current().UpdateLayout();
    SceneObject* hit = nullptr;
    std::pair<int, int> hitRank;
    WalkScene(Scene::Current().Root(), {}, WalkFor::Touching, [&](SceneObject& object, const Placement& place) {
        const PointerTarget* target = object.GetRoles().Pointer;
        if (!target || !target->IsEnabled() || !place.Canvas || place.Canvas->Camera->Target())
            return;
        const Vec2 point = place.Canvas->Camera->ScreenToWorld(screenPoint);
        // Pairs compare the camera's depth first and the canvas order only on a tie: depth 1 with
        // order 0 beats depth 0 with order 9.
        const std::pair rank{place.Canvas->Camera->Depth, place.Canvas->Order};
        // The point must also lie in the rectangle in the object's own space, because the bounds
        // of a rotated object cover more than the object. Testing the bounds first spares most
        // objects the matrix inverse.
        const bool isUnderFinger = place.World.Bounds(object.LocalRect()).Contains(point)
            && object.LocalRect().Contains(place.World.Inverse() * point);
        // At equal rank the object that the walk reaches later wins, hence >= and not >.
        if (isUnderFinger && (!place.Clip || place.Clip->Contains(point)) && (!hit || rank >= hitRank)) {
            hit = &object;
            hitRank = rank;
        }
    });
    return hit;
}

std::optional<Vec2> EventSystem::ScreenPoint(const SceneObject& object, Vec2 localPoint)
{
    if (const Canvas* canvas = CanvasOf(&object))
        return canvas->Camera->WorldToScreen(object.LocalToWorld(localPoint));
    return std::nullopt;
}

bool EventSystem::IsPointerOverObject(int fingerId) const
{
    const auto finger = std::ranges::find(fingers, fingerId, &Finger::Id);
    if (finger == fingers.end())
        return false;
    // The click may have hidden the widget; the lift must not fall through to what lay under it.
    return finger->IsLifted ? finger->WasLiftedOverWidget : HitTest(finger->Position) != nullptr;
}

void EventSystem::EarlyUpdate(float)
{
    // Lifted fingers are kept until now so that IsPointerOverObject could still answer for them
    // during the frame of the lift.
    std::erase_if(fingers, [](const Finger& finger) { return finger.IsLifted; });

    const Input& input = Input::Current();
    for (const Touch& touch : input.Touches()) {
        Guarded([&] {
            // Looked up anew for each touch, because Press erases and adds records and so can move
            // them in memory.
            Finger* finger = FindFinger(touch.FingerId);
            if (touch.Phase == TouchPhase::Began)
                Press(touch);
            else if (finger && touch.Phase == TouchPhase::Moved)
                Move(*finger, touch);
            else if (finger && touch.Phase != TouchPhase::Stationary)
                Lift(*finger, touch);
        });
    }

    if (ScrollView* scroll = input.Wheel() != 0 ? ScrollViewAround(HitTest(input.WheelPosition())) : nullptr)
        scroll->TurnWheel(input.Wheel());
}

void EventSystem::Press(const Touch& touch)
{
    selected = HitTest(touch.Position);
    PointerTarget* const pressed = selected ? selected->GetRoles().Pointer : nullptr;
    ScrollView* const scroll = ScrollViewAround(selected);
    // A second Began with the same id replaces the old record, so that an id never has two.
    std::erase_if(fingers, [&](const Finger& finger) { return finger.Id == touch.FingerId; });
    fingers.push_back({touch.FingerId, touch.Position, touch.Position, pressed, scroll});
    if (scroll)
        scroll->StopMovement();
    if (pressed)
        pressed->OnPointerDown(EventFor(*pressed, touch));
}

void EventSystem::Move(Finger& finger, const Touch& touch)
{
    finger.Position = touch.Position;
    ScrollView* const scroll = finger.Scroll;
    const Canvas* canvas = scroll && scroll->IsRunning() ? CanvasOf(&scroll->Object()) : nullptr;
    if (!canvas)
        return;

    // Any direction counts, and a view that another finger is dragging is not taken over. At a
    // scale factor of 2 the finger must travel more than 28 screen pixels.
    if (!finger.IsDragging && !scroll->IsDragging()
        && glm::distance(finger.Start, touch.Position) > DragThreshold * canvas->ScaleFactor()) {
        finger.IsDragging = true;
        // The drag is begun at the point of the press, so the Drag below moves the content by the
        // whole distance travelled, threshold included.
        scroll->BeginDrag(EventFor(*scroll, {touch.FingerId, TouchPhase::Began, finger.Start}));
        if (PointerTarget* pressed = std::exchange(finger.Pressed, nullptr))
            pressed->OnPointerUp(EventFor(*pressed, touch));
    }
    if (finger.IsDragging)
        scroll->Drag(EventFor(*scroll, touch));
}

void EventSystem::Lift(Finger& finger, const Touch& touch)
{
    // The last position is handled as a move first: a touch that ends far from its start can still
    // become a drag here, and then does not click.
    Move(finger, touch);
    // Tested before the callbacks run, since they may hide or move widgets.
    const SceneObject* under = HitTest(touch.Position);
    finger.IsLifted = true;
    finger.WasLiftedOverWidget = under != nullptr;
    if (finger.IsDragging && finger.Scroll)
        finger.Scroll->EndDrag();

    if (PointerTarget* pressed = std::exchange(finger.Pressed, nullptr)) {
        const PointerEvent event = EventFor(*pressed, touch);
        pressed->OnPointerUp(event);
        // A touch that ends in another way, or over another object, releases the widget without a
        // click.
        if (touch.Phase == TouchPhase::Ended && under == &pressed->Object())
            pressed->OnClick(event);
    }
}

EventSystem::Finger* EventSystem::FindFinger(int id)
{
    const auto found = std::ranges::find(fingers, id, &Finger::Id);
    return found == fingers.end() ? nullptr : &*found;
}

void EventSystem::Forget(const SceneObject& object)
{
    if (selected && selected->IsWithin(object))
        selected = nullptr;
    for (Finger& finger : fingers) {
        if (finger.Pressed && finger.Pressed->Object().IsWithin(object))
            finger.Pressed = nullptr;
        if (finger.Scroll && finger.Scroll->Object().IsWithin(object))
            finger.Scroll = nullptr;
    }
}

} // namespace engine
