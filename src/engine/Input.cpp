/*
 * Gathers touch reports, keys and wheel turns between frames and turns them into one frame's
 * input. Touch reports wait in a queue until BeginFrame replays them through Accept, which keeps
 * `down`, the fingers now pressed, in step with `touches`, the frame's list.
 */
#include "engine/Input.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace engine {

void Input::Press(int fingerId, Vec2 position)
{
    queued.push_back({fingerId, TouchPhase::Began, position});
}

void Input::Move(int fingerId, Vec2 position)
{
    queued.push_back({fingerId, TouchPhase::Moved, position});
}

void Input::Release(int fingerId, Vec2 position)
{
    queued.push_back({fingerId, TouchPhase::Ended, position});
}

// Queues the cancels instead of emptying `down`, since Accept removes each finger as it replays
// them.
void Input::CancelAll()
{
    for (const Touch& finger : down)
        queued.push_back({finger.FingerId, TouchPhase::Canceled, finger.Position});
}

void Input::TurnWheel(float notches, Vec2 position)
{
    queuedWheel += notches;
    wheelPosition = position;
}

void Input::BeginFrame()
{
    pressedKeys = std::exchange(queuedKeys, 0);
    wheel = std::exchange(queuedWheel, 0.0f);

    touches.clear();
    for (const Touch& report : queued)
        Accept(report);
    queued.clear();

    for (const Touch& finger : down) {
        if (std::ranges::find(touches, finger.FingerId, &Touch::FingerId) == touches.end())
            touches.push_back({finger.FingerId, TouchPhase::Stationary, finger.Position});
    }
}

// Drops what cannot be (a lift without a press, a second press), and keeps only the last of a run of moves.
void Input::Accept(const Touch& report)
{
    const auto finger = std::ranges::find(down, report.FingerId, &Touch::FingerId);
    const bool isDown = finger != down.end();
    // Began needs the finger up and the other phases need it down, so equal truth values mean an
    // impossible report.
    if (isDown == (report.Phase == TouchPhase::Began))
        return;

    if (report.Phase == TouchPhase::Began)
        down.push_back(report);
    else if (report.Phase == TouchPhase::Moved)
        finger->Position = report.Position;
    else
        down.erase(finger);

    const auto latestFirst = std::views::reverse(touches);
    const auto previous = std::ranges::find(latestFirst, report.FingerId, &Touch::FingerId);
    // A move merges only into a move that is the finger's latest touch: Began, Moved, Moved leaves
    // Began and one Moved at the last position, so the press keeps its own.
    if (report.Phase == TouchPhase::Moved && previous != latestFirst.end() && previous->Phase == TouchPhase::Moved)
        previous->Position = report.Position;
    else
        touches.push_back(report);
}

} // namespace engine
