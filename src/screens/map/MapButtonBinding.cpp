/*
 * Finds the named parts of a level button once, at construction, and later switches them to suit
 * whichever level the button stands for. The pointers are plain and own nothing, so the button's
 * object must outlive the binding. CurrentSlot has to be set before ShowLevel, which takes the
 * displayed number from it.
 */
#include "screens/map/MapButtonBinding.h"

#include "board/level/GameLevelModel.h"
#include "common/StringPool.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

namespace thicket {

namespace {

// A missing child gives null instead of failing, and ShowNumber accepts that null later.
engine::Text* FindLabel(const engine::SceneObject& button, std::string_view name)
{
    const engine::SceneObject* child = button.FindChild(name);
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

void Show(engine::SceneObject* part, bool shown)
{
    if (part)
        part->SetActive(shown);
}

void ShowNumber(engine::Text* label, int number, bool shown)
{
    if (!label)
        return;
    label->SetText(StringPool::GetSimpleNumber(number));
    label->SetObjectActive(shown);
}

} // namespace

const MapButtonSlot MapButtonSlot::Invalid;

MapButtonBinding::MapButtonBinding(engine::SceneObject& instance)
    : Button(instance.GetComponent<engine::Button>())
    , Root(&instance)
    , Label(FindLabel(instance, "Label Level Number"))
    , LabelLocked(FindLabel(instance, "Label Level Number Locked"))
    , Star1(instance.FindChild("Star 1"))
    , Star2(instance.FindChild("Star 2"))
    , Star3(instance.FindChild("Star 3"))
    , SpriteLock(instance.FindChild("Lock"))
    , HardLevelIndicator(instance.FindChild("Hard Level Indicator"))
    , BackgroundTutorial(instance.FindChild("Badge Tutorial"))
    , LabelTutorial(instance.FindChild("Label Tutorial"))
{
}

void MapButtonBinding::ShowLevel(const GameLevelModel& level, bool locked, int stars) const
{
    // The index starts at zero, so index 0 reads as level 1. Both labels get the number, but only
    // the one that matches the lock state is shown.
    ShowNumber(Label, CurrentSlot.Index + 1, !locked);
    ShowNumber(LabelLocked, CurrentSlot.Index + 1, locked);
    Show(SpriteLock, locked);
    // At most one of these is on: 2 stars turn on Star2 alone, and 0 stars turn off all three.
    // Each is set on every call, since a reused button may still show its previous level.
    Show(Star1, !locked && stars == 1);
    Show(Star2, !locked && stars == 2);
    Show(Star3, !locked && stars == 3);
    Show(HardLevelIndicator, level.VisualDifficulty != GameLevelDifficulty::Regular);
    Show(BackgroundTutorial, level.IsTutorial());
    Show(LabelTutorial, level.IsTutorial());
}

} // namespace thicket
