/*
 * Hands out one shared idle state and names any state by its most derived class.
 */
#include "common/GenericState.h"

#include "common/TypeName.h"

namespace thicket {

class GenericState::IdleSubState final : public GenericState {};

std::string GenericState::ClassName() const
{
    return TypeNameOf(*this);
}

GenericState& GenericState::Idle()
{
    // Built on the first call; every later call returns the same object.
    static IdleSubState idle;
    return idle;
}

} // namespace thicket
