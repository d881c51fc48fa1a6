#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace thicket {

// Gives the label on its object the text of a key, once, when it is first shown.
class LocalText final : public engine::Component {
public:
    std::string Key;

    void Read(engine::Fields& fields) override;
    void Start() override;
};

} // namespace thicket
