#pragma once

#include "engine/Forward.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace thicket {

// The sprites of an object that are tinted together, such as a portal's.
class SpriteContainer final : public engine::Component {
public:
    std::vector<engine::SpriteRenderer*> Sprites;
    bool KeepAlpha = false;

    void SetColor(engine::Color color);

    void Read(engine::Fields& fields) override;
};

} // namespace thicket
