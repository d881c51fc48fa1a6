/*
 * Holds one shared set of settings, created on first use, whose fields stay empty until Read fills
 * them.
 */
#include "services/ServiceSettings.h"

#include "engine/scene/Fields.h"

namespace thicket {

ServiceSettings& ServiceSettings::Current()
{
    static ServiceSettings current;
    return current;
}

void ServiceSettings::Read(engine::Fields& fields)
{
    READ_FIELD(fields, AdUnitId);
    READ_FIELD(fields, TestDeviceIds);
    READ_FIELD(fields, PublisherLink);
    READ_FIELD(fields, SignInDeniedPrefix);
}

} // namespace thicket
