#pragma once

struct SDL_Window;

namespace engine {

// Has the display system fill whatever part of the window it shows before the game has drawn there (a window just
// grown, or uncovered) with the letterbox's black, in place of white or the last picture left where it was.
void PaintBackgroundBlack(SDL_Window* window);

} // namespace engine
