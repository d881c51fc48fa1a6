/*
 * Reads a key from the scene's fields and, at the start, puts its localized text on the object's
 * Text.
 */
#include "common/LocalText.h"

#include "common/Localization.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace thicket {

REGISTER_COMPONENT(LocalText);

void LocalText::Read(engine::Fields& fields)
{
    READ_FIELD(fields, Key);
    // Reported while the fields are read, because Start uses the Text without a null check.
    if (!Object().GetComponent<engine::Text>())
        fields.Fail("the object has no Text");
}

void LocalText::Start()
{
    Object().GetComponent<engine::Text>()->SetText(Localization::Get(Key));
    SetEnabled(false);
}

} // namespace thicket
