#pragma once

#include <optional>

struct SDL_Window;

namespace engine {

// Whether the window manager shows the window in full screen, as it says to the display system; nothing when that
// cannot be asked. A window manager may take a window out of full screen on its own, and SDL does not notice.
std::optional<bool> IsShownFullScreen(SDL_Window* window);

} // namespace engine
