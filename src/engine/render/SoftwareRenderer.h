#pragma once

#include "engine/Screen.h"
#include "engine/render/DrawList.h"

namespace engine {

// Draws a frame without any graphics driver, filtered and blended as a graphics card would.
Bitmap RenderInSoftware(const DrawList& list, int width, int height);

} // namespace engine
