#pragma once

#include <memory>

namespace thicket {

class GameContext;
class InputController;

// A level and its touch routing are handed from screen to screen, and live until the last of them lets go.
using GameContextPtr = std::shared_ptr<GameContext>;
using InputControllerPtr = std::shared_ptr<InputController>;

} // namespace thicket
