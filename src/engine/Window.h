#pragma once

#include "engine/PixelSize.h"
#include "engine/Sdl.h"
#include "engine/VideoSession.h"
#include "engine/render/DrawList.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Input;

// The desktop window: it shows draw lists, letterboxed, and reports touches, the mouse and keys as input.
class Window {
public:
    // A size of 0 x 0 picks one that fits the display, or in full screen the display's own, and a larger size shrinks
    // to fit it. F11 and Alt+Return take the window into full screen and out of it. Throws when there is no display.
    Window(const std::string& title, int width, int height, bool fullscreen);
    ~Window();

    int Width() const { return pictureWidth; }
    int Height() const { return pictureHeight; }
    void SetResolution(int width, int height, bool fullscreen);
    void SetIcon(const Bitmap& icon);
    bool HasFocus() const;
    // False while the window is minimised or hidden.
    bool IsVisible() const;
    // True from the moment the window has changed size or been uncovered until it is next drawn: what it shows then
    // is not the game's picture, even while the game waits.
    bool NeedsRedraw() const { return needsRedraw; }

    // False once the player has closed the window.
    bool PumpEvents(Input& input);
    void Present(const DrawList& list);
    Bitmap Capture(const DrawList& list);

private:
    void Handle(const SDL_Event& event, Input& input);
    void HandleFinger(const SDL_TouchFingerEvent& event, Input& input);
    Vec2 ScreenPoint(int x, int y) const { return {x, pictureHeight - y}; }
    // The size asked for, or the largest of its shape whose frame, with the borders that the window manager gave it,
    // fits the display; the window is moved there if it changes.
    PixelSize FitFrame(PixelSize asked, PixelSize opened);
    // The frame's borders, once the window manager has framed the window; none if it does not in a short while.
    std::optional<FrameBorders> WaitForBorders();
    // Draws the picture at the window's own pixels: the largest of its shape that fits them.
    void FitPicture();
    // Once the window manager has taken a full-screen window out of full screen, fits it to the display as a start
    // at a size too large for it does.
    void FollowFullScreen();
    // Into full screen, or out of it to a framed window that fits the display.
    void ToggleFullScreen();

    void Render(const DrawList& list, SDL_Texture* screen);
    void ShowSoftwareFrame(const DrawList& list);
    SDL_Texture* Upload(Texture& texture);
    SdlPtr<SDL_Texture> MakeTexture(int access, int width, int height);

    // Stops after everything else is gone.
    VideoSession session;
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> renderer;
    SdlPtr<SDL_Texture> softwareFrame;
    std::vector<SdlPtr<SDL_GameController>> controllers;
    // The game's finger ids are places in this list; a free place holds NoFinger.
    std::vector<SDL_FingerID> fingers;
    Vec2 mouse{0};
    int pictureWidth = 0, pictureHeight = 0;
    // The size that the picture was asked for; it keeps this shape as the window changes size.
    PixelSize shape;
    bool isAccelerated = false;
    // Asked for in full screen, and shown so by the window manager: the window manager follows the ask in its own
    // time.
    bool isFullScreen = false, isShownFullScreen = false;
    bool needsRedraw = true;
};

} // namespace engine
