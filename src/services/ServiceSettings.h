#pragma once

#include "engine/Forward.h"

#include <string>
#include <vector>

namespace thicket {

// What the outside services know this game by. The values are in assets/scene/services.yaml.
struct ServiceSettings {
    std::string AdUnitId;
    std::vector<std::string> TestDeviceIds;
    std::string PublisherLink;
    // How the address of a refused sign-in begins.
    std::string SignInDeniedPrefix;

    static ServiceSettings& Current();

    void Read(engine::Fields& fields);
};

} // namespace thicket
