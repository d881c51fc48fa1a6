/*
 * Looks for the full-screen atom in the state list that the window manager keeps on the X window.
 * It takes the display and window handles from SDL, looks up three X functions at run time, then
 * reads the list, searches it and frees it. The result has three values: nothing means that the
 * question could not be put, false that it was answered with no.
 */
#include "engine/WindowState.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <span>

namespace engine {

std::optional<bool> IsShownFullScreen(SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version to learn which layout of the struct the caller has, so it must be
    // filled in before the call.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    // As the background's colour is set: the X library is borrowed from SDL, which has it loaded already.
    void* const library = SDL_LoadObject("libX11.so.6");
    if (!library)
        return std::nullopt;
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using GetWindowProperty = int (*)(Display*, ::Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                      unsigned long*, unsigned char**);
    using Free = int (*)(void*);
    const auto internAtom = reinterpret_cast<InternAtom>(SDL_LoadFunction(library, "XInternAtom"));
    const auto getWindowProperty = reinterpret_cast<GetWindowProperty>(SDL_LoadFunction(library, "XGetWindowProperty"));
    const auto free = reinterpret_cast<Free>(SDL_LoadFunction(library, "XFree"));

    std::optional<bool> isFullScreen;
    if (internAtom && getWindowProperty && free) {
        Display* const display = info.info.x11.display;
        // The property's length counts in 32-bit units, so this reads up to 64 atoms.
        constexpr long MostStates = 64;
        constexpr Atom AtomType = 4; // XA_ATOM
        Atom type = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* states = nullptr;
        if (getWindowProperty(display, info.info.x11.window, internAtom(display, "_NET_WM_STATE", False), 0, MostStates,
                              False, AtomType, &type, &format, &count, &left, &states)
            == Success) {
            // A list of 32-bit values comes as longs; a window without the list is in no state.
            const std::span<const Atom> shown{reinterpret_cast<const Atom*>(states), format == 32 ? count : 0};
            isFullScreen =
                std::ranges::find(shown, internAtom(display, "_NET_WM_STATE_FULLSCREEN", False)) != shown.end();
        }
        // The X library allocated the list, so its own XFree releases it: after the search, which
        // reads it in place, and before the library is let go.
        if (states)
            free(states);
    }
    SDL_UnloadObject(library);
    return isFullScreen;
#else
    (void)window;
    return std::nullopt;
#endif
}

} // namespace engine
