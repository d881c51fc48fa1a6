/*
 * Looks up the parts of one power button by component and child name and keeps plain pointers to
 * them, owning nothing.
 */
#include "screens/level/PowerButtonBinding.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

namespace thicket {

PowerButtonBinding::PowerButtonBinding(engine::SceneObject& sceneObject, thicket::ManaType manaType)
    : SceneObject(sceneObject)
    , Button(sceneObject.GetComponent<engine::Button>())
    , Highlight(sceneObject.FindChild("Highlight"))
    , ManaType(manaType)
{
    // The label is optional: without such a child, Label stays nullptr.
    if (const engine::SceneObject* label = sceneObject.FindChild("Label"))
        Label = label->GetComponent<engine::Text>();
}

} // namespace thicket
