#pragma once

namespace thicket {

// Starts the game without a display, on a throwaway profile, and has a CutSceneManager take its pictures.
// Throws when one cannot be staged or written.
void TakeScreenshots(int width, int height);

} // namespace thicket
