#include "engine/WindowBackground.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace engine {

void PaintBackgroundBlack(SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return;
    // SDL leaves an X window without a background, so the server shows what it likes in a part that is new. The game
    // does not link the X library itself: SDL has it loaded already, and this borrows it the way SDL does.
    void* const library = SDL_LoadObject("libX11.so.6");
    if (!library)
        return;
    using ChangeAttributes = int (*)(Display*, ::Window, unsigned long, XSetWindowAttributes*);
    using Flush = int (*)(Display*);
    const auto changeAttributes =
        reinterpret_cast<ChangeAttributes>(SDL_LoadFunction(library, "XChangeWindowAttributes"));
    const auto flush = reinterpret_cast<Flush>(SDL_LoadFunction(library, "XFlush"));
    if (changeAttributes && flush) {
        XSetWindowAttributes attributes{};
        // Pixel 0 is black in the true-colour visuals that SDL's windows have.
        attributes.background_pixel = 0;
        // A resized window loses its picture at once, rather than keeping it unscaled in a corner.
        attributes.bit_gravity = ForgetGravity;
        changeAttributes(info.info.x11.display, info.info.x11.window, CWBackPixel | CWBitGravity, &attributes);
        flush(info.info.x11.display);
    }
    SDL_UnloadObject(library);
#else
    (void)window;
#endif
}

} // namespace engine
