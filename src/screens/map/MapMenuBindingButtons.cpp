// The slots along the map's roads, and the pool of level buttons that follows the view over them.

#include "board/level/GameLevelModel.h"
#include "common/DebugExt.h"
#include "common/InterfaceExt.h"
#include "data/Persistence.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"
#include "screens/map/MapMenuBinding.h"
#include "screens/map/RoadModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace thicket {

namespace {

// The size of the first batch, not a limit: GetButtonFromPool adds a button when the pool runs
// dry.
constexpr int PoolSize = 60;
// Buttons stand this many button heights beyond both edges of the view...
constexpr int MarginHeightCount = 4;
// ...so that it can move this far before they need laying out again.
constexpr float RelayoutDistance = 2 * MapMenuBinding::ButtonHeight;

} // namespace

// Slots are numbered in the order in which the roads are found here, and slot i carries levels[i].
// Reordering the roads under the content therefore moves levels to other places. The pool doubles
// as the mark that this has already run.
void MapMenuBinding::InitializeDynamicContent()
{
    if (!levelButtons.empty())
        return;
    for (RoadModel* road : ScrollViewContent->GetComponentsInChildren<RoadModel>(true))
        AddRoad(*road);
    DebugExt::Log(
        fmt::format("Found {} button slots; {} dynamic items", LevelButtonSlots.size(), DynamicContent.size()));
    for (int i = 0; i < PoolSize; ++i)
        AddButtonToPool();
}

void MapMenuBinding::AddRoad(RoadModel& road)
{
    road.CreateContentSlots();
    // The index is the list's size before the slot goes in, so it equals the slot's position and
    // runs on across roads: after a road with 10 slots, the next one starts at 10. Positions stay
    // relative to their road.
    for (const engine::Vec3& position : road.ButtonSlots)
        LevelButtonSlots.push_back(
            {&road, &road.Object(), engine::Vec2{position}, static_cast<int>(LevelButtonSlots.size())});

    // Only direct children count as decorations. They start hidden and are registered twice: with
    // the road, which shows them while it carries a button, and in DynamicContent, through which
    // HideAllDynamicContent hides them all.
    for (engine::SceneObject* child : road.Object().Children()) {
        const auto* item = child->GetComponent<RoadItem>();
        if (!item || item->NonDynamic)
            continue;
        child->SetActive(false);
        road.AddDynamicItem(*child);
        DynamicContent.push_back(child);
    }
}

void MapMenuBinding::AddButtonToPool()
{
    engine::SceneObject& instance = LevelButtonTemplate->Instantiate(PanelGameMap);
    instance.SetActive(false);
    // The pool and EnabledLevelButtons hold plain pointers into levelButtons. It is a deque
    // because emplace_back leaves references to its elements valid, where a growing vector would
    // move them.
    LevelButtonPool.push_back(&levelButtons.emplace_back(instance));
}

// Keeps an index valid for the levels and the slots alike: 100 levels on 80 slots give 80.
int MapMenuBinding::CountOnMap(int levelCount) const
{
    return std::min(levelCount, static_cast<int>(LevelButtonSlots.size()));
}

// A slot is open once levelUnlocked reaches the number of the level before it. With levels 1, 2,
// 3, 4 and levelUnlocked 2, the walk starts at index 3, steps down because 2 < 3, and stops at
// index 2, which is level 3. It relies on ascending level numbers, and slot 0 is open whatever the
// value.
int MapMenuBinding::CurrentLevelIndex(Levels levels, int levelUnlocked) const
{
    int index = CountOnMap(static_cast<int>(levels.size())) - 1;
    while (index > 0 && levelUnlocked < levels[index - 1].LevelNumber)
        --index;
    return index;
}

// The value falls as the view climbs the road: at -1000, a view 800 high shows the content from
// 1000 to 1800.
float MapMenuBinding::ScrollPosition() const
{
    return ScrollViewContent->LocalPosition().y;
}

float MapMenuBinding::ViewHeight() const
{
    return ScrollView->Object().LocalRect().Height();
}

float MapMenuBinding::ContentY(const MapButtonSlot& slot, engine::Vec2 offset) const
{
    // Straight up the hierarchy: a trip through the world would cost precision at the far end of the map.
    engine::Vec2 point = slot.LocalPosition + offset;
    // The walk ends only at ScrollViewContent, so the slot's parent must be that object or lie
    // below it. The offset was added before the first matrix and so is scaled and turned along
    // with the road.
    for (const engine::SceneObject* space = slot.Parent; space != ScrollViewContent; space = space->Parent())
        point = space->LocalMatrix() * point;
    return point.y;
}

bool MapMenuBinding::IsSlotVisible(const MapButtonSlot& slot, float scrollPosition, float scrollViewHeight,
                                   int heightCount) const
{
    const float y = ContentY(slot);
    // With a scroll position of -1000, a view 800 high and 4 button heights, the margin is 600,
    // and slots from y 400 to y 2400 pass, both ends included.
    const float margin = static_cast<float>(heightCount) * ButtonHeight;
    return y + margin >= -scrollPosition && y - margin <= scrollViewHeight - scrollPosition;
}

bool MapMenuBinding::IsSlotVisible(int slotIndex, int realLevelCount, float scrollPosition,
                                   float scrollViewHeight) const
{
    // The range check comes first, so a loop may step to -1 or past the last slot and simply gets
    // false.
    return slotIndex >= 0 && slotIndex < CountOnMap(realLevelCount)
        && IsSlotVisible(LevelButtonSlots[slotIndex], scrollPosition, scrollViewHeight, MarginHeightCount);
}

// First means the lowest index, which need not be the lowest place on the screen. The scan starts
// at slot 0, a cost paid only when no buttons are placed. at(0) throws if there are no slots;
// UpdateDynamicContent returns before that can happen.
const MapButtonSlot& MapMenuBinding::FindFirstVisibleSlot(int realLevelCount, float scrollPosition,
                                                          float scrollViewHeight) const
{
    for (int i = 0; i < CountOnMap(realLevelCount); ++i) {
        if (IsSlotVisible(i, realLevelCount, scrollPosition, scrollViewHeight))
            return LevelButtonSlots[i];
    }
    DebugExt::LogError("Can't find the first visible slot");
    return LevelButtonSlots.at(0);
}

const MapButtonSlot& MapMenuBinding::FindLastVisibleSlot(int realLevelCount, float scrollPosition,
                                                         float scrollViewHeight) const
{
    for (int i = CountOnMap(realLevelCount) - 1; i >= 0; --i) {
        if (IsSlotVisible(i, realLevelCount, scrollPosition, scrollViewHeight))
            return LevelButtonSlots[i];
    }
    DebugExt::LogError("Can't find the last visible slot");
    // If both searches fail, both answer slot 0, and UpdateDynamicContent places a single button
    // there.
    return LevelButtonSlots.at(0);
}

void MapMenuBinding::UpdateDynamicContent(Levels levels, int levelUnlocked, const LevelClickHandler& onClick)
{
    const int levelCount = static_cast<int>(levels.size());
    const float height = ViewHeight();
    const float scroll = ScrollPosition();
    auto& placed = EnabledLevelButtons;
    // Buttons reach 600 units past the view and it may drift just under 300, so at least 300 units
    // of laid-out road remain ahead. The distance is ignored while nothing is placed. New levels
    // or progress therefore do not show on a resting view until HideAllDynamicContent has emptied
    // the list.
    if (CountOnMap(levelCount) == 0 || (!placed.empty() && std::abs(prevScrollPosition - scroll) < RelayoutDistance))
        return;
    prevScrollPosition = scroll;
    // Trimming first lets the freed buttons be used again in this same pass. After a long jump it
    // removes all of them, which leads into the full layout below.
    TrimInvisibleButtons(scroll, height);

    const int unlocked = CurrentLevelIndex(levels, levelUnlocked);
    const auto placeOn = [&](int slotIndex) {
        MapButtonBinding& button = GetButtonFromPool(LevelButtonSlots[slotIndex], buttonBuffer);
        ActivateButton(button, levels, unlocked, onClick);
        return &button;
    };
    const auto isVisible = [&](int slotIndex) { return IsSlotVisible(slotIndex, levelCount, scroll, height); };

    if (placed.empty()) {
        // Where the road doubles back, a slot between these two may be out of sight; it gets a button all the same.
        const int first = FindFirstVisibleSlot(levelCount, scroll, height).Index;
        const int last = FindLastVisibleSlot(levelCount, scroll, height).Index;
        for (int i = first; i <= last; ++i)
            placed.push_back(placeOn(i));
    }
    // Growing outwards from both ends, and stopping at the first slot out of sight, keeps the
    // placed slots consecutive.
    for (int i = placed.back()->CurrentSlot.Index + 1; isVisible(i); ++i)
        placed.push_back(placeOn(i));
    for (int i = placed.front()->CurrentSlot.Index - 1; isVisible(i); --i)
        placed.push_front(placeOn(i));
}

// Takes buttons from the two ends only. One out of sight between visible ones stays, since a gap
// would break the run of consecutive slots that UpdateDynamicContent extends.
void MapMenuBinding::TrimInvisibleButtons(float scrollPosition, float scrollViewHeight)
{
    auto& placed = EnabledLevelButtons;
    const auto isOutOfSight = [&](const MapButtonBinding* button) {
        return !IsSlotVisible(button->CurrentSlot, scrollPosition, scrollViewHeight, MarginHeightCount);
    };
    for (; !placed.empty() && isOutOfSight(placed.front()); placed.pop_front())
        ReturnToPool(*placed.front());
    for (; !placed.empty() && isOutOfSight(placed.back()); placed.pop_back())
        ReturnToPool(*placed.back());
}

MapButtonBinding& MapMenuBinding::GetButtonFromPool(const MapButtonSlot& slot, ButtonStack& buffer)
{
    // The source can be empty only when it is LevelButtonPool, which is the stack that
    // AddButtonToPool fills, so back() below has a button to return.
    ButtonStack& source = buffer.empty() ? LevelButtonPool : buffer;
    // Only a freakishly tall screen shows more slots than the pool has buttons.
    if (source.empty())
        AddButtonToPool();
    MapButtonBinding& button = *source.back();
    source.pop_back();
    // ActivateButton takes the level, the road and the position from this slot, so it has to be
    // set before that call.
    button.CurrentSlot = slot;
    return button;
}

void MapMenuBinding::ActivateButton(MapButtonBinding& button, Levels levels, int unlockedLevelIndex,
                                    const LevelClickHandler& onClick)
{
    const MapButtonSlot& slot = button.CurrentSlot;
    const GameLevelModel& level = levels[slot.Index];
    // With unlockedLevelIndex 4, slots 0 to 4 are open and slot 5 is locked.
    const bool locked = slot.Index != 0 && unlockedLevelIndex < slot.Index;
    button.ShowLevel(level, locked, Persistence::Player().LevelStars.GetOrDefault(level.LevelId));

    // A reused button may still carry the listener of its former level, and a click would then
    // start that one too.
    InterfaceExt::RemoveAllListeners(button.Button);
    // The handler and the index are captured by value: the click comes after this call has ended,
    // and CurrentSlot changes when the button moves on. A locked level gets no listener.
    if (!locked && onClick)
        InterfaceExt::SafeOnClick(button.Button, [onClick, index = slot.Index] { onClick(index); });

    if (button.Root->Parent() != slot.Parent)
        button.Root->SetParent(slot.Parent);
    // The position is relative to the road, so it follows the change of parent.
    button.Root->SetLocalPosition(slot.LocalPosition);
    button.Root->SetActive(true);

    // The first button on a road switches its decorations on. The count stays right only if one
    // ReturnToPool follows for each activation.
    if (slot.RoadModel->CountActiveSlots++ == 0)
        slot.RoadModel->EnableDynamicItems();
}

// Leaves EnabledLevelButtons untouched; the callers remove the button from it themselves.
void MapMenuBinding::ReturnToPool(MapButtonBinding& button)
{
    RoadModel& road = *button.CurrentSlot.RoadModel;
    if (--road.CountActiveSlots < 0)
        DebugExt::LogError("--button.CurrentSlot.RoadModel.CountActiveSlots < 0",
                           DebugErrorCode::MapCountActiveSlotsLessZero);
    // The last button to leave takes the road's decorations with it.
    if (road.CountActiveSlots == 0)
        road.DisableDynamicItems();

    InterfaceExt::RemoveAllListeners(button.Button);
    button.Root->SetActive(false);
    button.Root->SetParent(PanelGameMap);
    button.CurrentSlot = MapButtonSlot::Invalid;
    LevelButtonPool.push_back(&button);
}

void MapMenuBinding::HideAllDynamicContent()
{
    for (MapButtonBinding* button : EnabledLevelButtons)
        ReturnToPool(*button);
    // Cleared after the loop, so that the list does not change while it is being walked. Being
    // empty, it makes the next UpdateDynamicContent lay out afresh, however little the view has
    // moved.
    EnabledLevelButtons.clear();
    for (engine::SceneObject* decoration : DynamicContent)
        decoration->SetActive(false);

    // With all buttons returned, the roads should count zero. Another value means that activations
    // and returns did not pair up; only the first such road is reported.
    const auto miscounted = std::ranges::find_if(
        LevelButtonSlots, [](const MapButtonSlot& slot) { return slot.RoadModel->CountActiveSlots != 0; });
    if (miscounted != LevelButtonSlots.end())
        DebugExt::LogError(
            fmt::format("slot.RoadModel.CountActiveSlots != 0: {}", miscounted->RoadModel->CountActiveSlots),
            DebugErrorCode::MapCountActiveSlotsNotZero);
}

} // namespace thicket
