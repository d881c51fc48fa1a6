#include "common/StringPool.h"
#include "data/Persistence.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace thicket {

// Makes the text on its object show how many gold bars the player has.
class GoldBalanceLabel final : public engine::Component {
public:
    void LateUpdate(float) override
    {
        Object().GetComponent<engine::Text>()->SetText(
            StringPool::GetSimpleNumber(Persistence::Player().GoldBarsCurrent));
    }
};

REGISTER_COMPONENT(GoldBalanceLabel);

} // namespace thicket
