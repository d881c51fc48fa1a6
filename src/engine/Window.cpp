#include "engine/Window.h"

#include "engine/HeldErrors.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/WindowBackground.h"
#include "engine/WindowState.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace engine {

namespace {

constexpr SDL_FingerID NoFinger = std::numeric_limits<SDL_FingerID>::min();
// What a game pad reports as its button 7.
constexpr SDL_GameControllerButton Button7 = SDL_CONTROLLER_BUTTON_START;

[[noreturn]] void Fail(const std::string& what)
{
    const std::string_view why = SDL_GetError();
    throw std::runtime_error(why.empty() ? what : what + " (" + std::string{why} + ")");
}

SDL_BlendMode PremultipliedBlend()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

constexpr PixelSize UsualSize{540, 960};
// Until the window manager has framed the window, the room for its title bar is a guess.
constexpr FrameBorders GuessedBorders{.Top = 48};
// Frames are seldom wider than this: a window that fits inside it need not wait for the window manager to say.
constexpr FrameBorders WidestBorders{.Top = 64, .Left = 32, .Bottom = 32, .Right = 32};

// The part of the display that no panel covers.
std::optional<SDL_Rect> UsableBounds()
{
    if (SDL_Rect usable{}; SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        return usable;
    return std::nullopt;
}

// The size asked for, or the largest of its shape whose frame the display has room for.
PixelSize FramedSize(PixelSize asked, FrameBorders borders)
{
    const std::optional<SDL_Rect> usable = UsableBounds();
    return usable ? FramedToFit(asked, {usable->w, usable->h}, borders) : asked;
}

// Full screen without a size takes the display's own shape, so that the scene lays itself out as it would in a window
// of that shape: a landscape display gets the landscape layout, filling it.
PixelSize FullScreenSize()
{
    if (SDL_Rect display{}; SDL_GetDisplayBounds(0, &display) == 0 && display.w > 0 && display.h > 0)
        return {display.w, display.h};
    return UsualSize;
}

// F11, or Alt with Return, as on most desktops.
bool IsFullScreenKey(const SDL_Keysym& key)
{
    return key.sym == SDLK_F11 || ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT) != 0);
}

// How many video sessions last. SDL's own counts of its parts cannot tell, as the parts start one another and some are
// never counted down to nothing. Windows are made on the main thread alone.
int sessions = 0;

struct UploadedTexture final : Texture::Resource {
    SdlPtr<SDL_Texture> Handle;
};

} // namespace

VideoSession::VideoSession()
{
    if (sessions > 0) {
        ++sessions;
        return;
    }
    // The mouse and the fingers are each reported once, as themselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    const std::string noDisplay = "there is no display to open a window on";
    HeldErrors held;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        held.Drop();
        Fail(noDisplay);
    }
    // Left to itself SDL falls back to a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        held.Drop();
        SDL_Quit();
        throw std::runtime_error(noDisplay);
    }
    held.Release();
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    sessions = 1;
}

VideoSession::~VideoSession()
{
    // SDL stops, all of it, at the last session's end.
    if (--sessions == 0)
        SDL_Quit();
}

Window::Window(const std::string& title, int width, int height, bool fullscreen)
{
    // Without a size the window is the usual portrait one, smaller on a low display, and full screen is the display's
    // shape.
    const bool isGiven = width > 0 && height > 0;
    const PixelSize asked = isGiven ? PixelSize{width, height} : UsualSize;
    PixelSize size = !fullscreen ? FramedSize(asked, GuessedBorders) : isGiven ? asked : FullScreenSize();
    // What SDL says of a failure here is about that failure, not about what it tried and did without at the start.
    SDL_ClearError();
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width,
                                  size.Height, SDL_WINDOW_RESIZABLE));
    if (!window)
        Fail("the window cannot be opened");
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer)
        Fail("the window cannot be drawn into");
    // After the renderer, which may have opened the window again in a kind that it can draw into.
    PaintBackgroundBlack(window.get());
    isAccelerated = SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) == 0;
    if (!fullscreen)
        size = FitFrame(asked, size);
    if (isGiven && !fullscreen && size != asked)
        Log::Info(fmt::format("The window is {} x {}, as {} x {} does not fit the display", size.Width, size.Height,
                              asked.Width, asked.Height));
    SetResolution(size.Width, size.Height, fullscreen);
}

PixelSize Window::FitFrame(PixelSize asked, PixelSize opened)
{
    const std::optional<SDL_Rect> usable = UsableBounds();
    if (!usable || (opened == asked && FramedToFit(asked, {usable->w, usable->h}, WidestBorders) == asked))
        return opened;
    const std::optional<FrameBorders> borders = WaitForBorders();
    if (!borders)
        return opened;
    const PixelSize fitted = FramedToFit(asked, {usable->w, usable->h}, *borders);
    if (fitted == asked && opened == asked)
        return opened;
    // Centred on the usable area, frame and all; SDL places the window by its inside.
    SDL_SetWindowSize(window.get(), fitted.Width, fitted.Height);
    SDL_SetWindowPosition(window.get(),
                          usable->x + borders->Left + (usable->w - borders->Left - borders->Right - fitted.Width) / 2,
                          usable->y + borders->Top + (usable->h - borders->Top - borders->Bottom - fitted.Height) / 2);
    return fitted;
}

Window::~Window() = default;

void Window::SetResolution(int width, int height, bool fullscreen)
{
    shape = {width, height};
    isFullScreen = fullscreen;
    isShownFullScreen = false;
    SDL_SetWindowSize(window.get(), width, height);
    SDL_SetWindowFullscreen(window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    FitPicture();
}

void Window::FitPicture()
{
    PixelSize pixels;
    if (SDL_GetRendererOutputSize(renderer.get(), &pixels.Width, &pixels.Height) != 0 || pixels.Width <= 0
        || pixels.Height <= 0)
        pixels = shape;
    const PixelSize picture = FitShape(shape, pixels);
    if (picture == PixelSize{pictureWidth, pictureHeight})
        return;
    pictureWidth = picture.Width;
    pictureHeight = picture.Height;
    softwareFrame.reset();
    // From here on SDL letterboxes the picture and maps the mouse and the fingers into it.
    SDL_RenderSetLogicalSize(renderer.get(), pictureWidth, pictureHeight);
}

std::optional<FrameBorders> Window::WaitForBorders()
{
    // SDL learns the borders from the window manager's answer among the window's first events. With no window manager
    // (or one that draws no frame) they stay nothing, and the guess stands.
    constexpr int Tries = 10;
    constexpr Uint32 PauseMs = 10;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        SDL_PumpEvents();
        FrameBorders borders;
        if (SDL_GetWindowBordersSize(window.get(), &borders.Top, &borders.Left, &borders.Bottom, &borders.Right) != 0)
            return std::nullopt;
        if (borders != FrameBorders{})
            return borders;
        SDL_Delay(PauseMs);
    }
    return std::nullopt;
}

void Window::SetIcon(const Bitmap& icon)
{
    SDL_SetWindowIcon(window.get(), SurfaceOver(icon).get());
}

bool Window::HasFocus() const
{
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

bool Window::IsVisible() const
{
    return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool Window::PumpEvents(Input& input)
{
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT)
            return false;
        Handle(event, input);
    }
    return true;
}

void Window::Handle(const SDL_Event& event, Input& input)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        mouse = ScreenPoint(event.button.x, event.button.y);
        if (event.button.button != SDL_BUTTON_LEFT)
            break;
        if (event.type == SDL_MOUSEBUTTONDOWN)
            input.Press(Input::MouseFingerId, mouse);
        else
            input.Release(Input::MouseFingerId, mouse);
        break;
    case SDL_MOUSEMOTION:
        mouse = ScreenPoint(event.motion.x, event.motion.y);
        input.Move(Input::MouseFingerId, mouse);
        break;
    case SDL_MOUSEWHEEL: input.TurnWheel(event.wheel.preciseY, mouse); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger, input); break;
    case SDL_KEYDOWN:
        if (event.key.repeat != 0)
            break;
        if (IsFullScreenKey(event.key.keysym))
            ToggleFullScreen();
        else if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            input.PressKey(Key::Escape);
        break;
    case SDL_CONTROLLERDEVICEADDED: controllers.emplace_back(SDL_GameControllerOpen(event.cdevice.which)); break;
    case SDL_CONTROLLERBUTTONDOWN:
        if (event.cbutton.button == Button7)
            input.PressKey(Key::ControllerButton7);
        break;
    case SDL_WINDOWEVENT:
        if (isFullScreen || isShownFullScreen)
            FollowFullScreen();
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            input.CancelAll();
        else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            FitPicture();
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED)
            needsRedraw = true;
        break;
    default: break;
    }
}

void Window::FollowFullScreen()
{
    const std::optional<bool> isShown = IsShownFullScreen(window.get());
    if (!isShown || (!*isShown && !isShownFullScreen)) {
        // The window manager has not put the window in full screen yet, or there is none to ask.
        return;
    }
    if (*isShown) {
        isShownFullScreen = true;
        return;
    }
    // The window manager took the window out of full screen, on its own or as the player asked. SDL would still take
    // it for a full-screen window and refuse to resize it; told, it gives the window its windowed size again, which
    // may be the display's full height.
    isFullScreen = isShownFullScreen = false;
    SDL_SetWindowFullscreen(window.get(), 0);
    FitFrame(shape, shape);
}

void Window::ToggleFullScreen()
{
    if (!isFullScreen) {
        // The picture keeps its shape and layout, letterboxed, as in a window resized to fill the display.
        isFullScreen = true;
        SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    isFullScreen = false;
    SDL_SetWindowFullscreen(window.get(), 0);
    // A window manager that shows the window in full screen takes it out in its own time, and the window is fitted
    // once it has, as when it leaves full screen on its own. Without one, it is fitted now.
    if (!isShownFullScreen)
        FitFrame(shape, shape);
}

void Window::HandleFinger(const SDL_TouchFingerEvent& event, Input& input)
{
    // A laptop's touch pad reports fingers too, but they only steer the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;

    auto place = std::ranges::find(fingers, event.type == SDL_FINGERDOWN ? NoFinger : event.fingerId);
    if (place == fingers.end()) {
        if (event.type != SDL_FINGERDOWN)
            return;
        place = fingers.insert(place, NoFinger);
    }
    *place = event.type == SDL_FINGERUP ? NoFinger : event.fingerId;

    const int id = static_cast<int>(place - fingers.begin());
    const Vec2 position = Vec2{event.x, 1 - event.y} * Vec2{pictureWidth, pictureHeight};
    if (event.type == SDL_FINGERDOWN)
        input.Press(id, position);
    else if (event.type == SDL_FINGERMOTION)
        input.Move(id, position);
    else
        input.Release(id, position);
}

void Window::Present(const DrawList& list)
{
    // The window may have changed size since the frame began; learnt now, the renderer still scales this frame to fill
    // it, where otherwise the frame would go out at the old size, unscaled in the corner. The events wait in the queue.
    SDL_PumpEvents();
    if (isAccelerated)
        Render(list, nullptr);
    else
        ShowSoftwareFrame(list);
    SDL_RenderPresent(renderer.get());
    needsRedraw = false;
}

Bitmap Window::Capture(const DrawList& list)
{
    if (!isAccelerated)
        return RenderInSoftware(list, pictureWidth, pictureHeight);

    const SdlPtr<SDL_Texture> picture = MakeTexture(SDL_TEXTUREACCESS_TARGET, pictureWidth, pictureHeight);
    Render(list, picture.get());
    Bitmap bitmap = Bitmap::Blank(pictureWidth, pictureHeight);
    SDL_SetRenderTarget(renderer.get(), picture.get());
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.Pixels.data(), 4 * pictureWidth);
    SDL_SetRenderTarget(renderer.get(), nullptr);
    return bitmap;
}

void Window::Render(const DrawList& list, SDL_Texture* screen)
{
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, Uv) == offsetof(SDL_Vertex, tex_coord));
    SDL_Renderer* const sdl = renderer.get();
    const auto setColor = [sdl](Color color) {
        const auto toByte = [&](float value) { return static_cast<Uint8>(Clamp01(value * color.A) * 255); };
        SDL_SetRenderDrawColor(sdl, toByte(color.R), toByte(color.G), toByte(color.B), toByte(1));
    };

    SDL_SetRenderTarget(sdl, screen);
    setColor(Color::Black());
    SDL_RenderClear(sdl);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);

    for (const DrawList::Pass& pass : list.Passes) {
        SDL_SetRenderTarget(sdl, pass.Target ? Upload(*pass.Target) : screen);
        if (pass.Target || pass.Clear.A > 0) {
            setColor(pass.Clear);
            SDL_RenderFillRect(sdl, nullptr);
        }
        for (const DrawList::Batch& batch : std::span{list.Batches}.subspan(pass.FirstBatch, pass.BatchCount)) {
            const SDL_Rect clip{static_cast<int>(batch.Clip.Min.x), static_cast<int>(batch.Clip.Min.y),
                                static_cast<int>(batch.Clip.Width()), static_cast<int>(batch.Clip.Height())};
            SDL_Texture* const source = Upload(*batch.Source);
            SDL_RenderSetClipRect(sdl, &clip);
            SDL_RenderGeometry(sdl, source, reinterpret_cast<const SDL_Vertex*>(&list.Vertices[batch.FirstVertex]),
                               batch.VertexCount, nullptr, 0);
        }
        SDL_RenderSetClipRect(sdl, nullptr);
    }
    SDL_SetRenderTarget(sdl, nullptr);
}

// SDL's own software renderer can neither filter triangles nor blend them our way.
void Window::ShowSoftwareFrame(const DrawList& list)
{
    if (!softwareFrame)
        softwareFrame = MakeTexture(SDL_TEXTUREACCESS_STREAMING, pictureWidth, pictureHeight);
    const Bitmap frame = RenderInSoftware(list, pictureWidth, pictureHeight);
    SDL_UpdateTexture(softwareFrame.get(), nullptr, frame.Pixels.data(), 4 * frame.Width);
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), softwareFrame.get(), nullptr, nullptr);
}

SDL_Texture* Window::Upload(Texture& texture)
{
    const auto update = [](SDL_Texture* handle, int x, int y, const Bitmap& pixels) {
        const SDL_Rect area{x, y, pixels.Width, pixels.Height};
        SDL_UpdateTexture(handle, &area, pixels.Pixels.data(), 4 * pixels.Width);
    };

    if (!texture.Loaded) {
        auto uploaded = std::make_unique<UploadedTexture>();
        uploaded->Handle = MakeTexture(texture.IsTarget() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                       texture.Width(), texture.Height());
        SDL_SetTextureBlendMode(uploaded->Handle.get(), PremultipliedBlend());
        update(uploaded->Handle.get(), 0, 0, texture.LoadPixels());
        texture.Loaded = std::move(uploaded);
    }
    SDL_Texture* const handle = static_cast<UploadedTexture&>(*texture.Loaded).Handle.get();
    for (const Texture::Patch& patch : texture.Patches)
        update(handle, patch.X, patch.Y, patch.Pixels);
    texture.Patches.clear();
    return handle;
}

SdlPtr<SDL_Texture> Window::MakeTexture(int access, int width, int height)
{
    SdlPtr<SDL_Texture> texture{SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, width, height)};
    if (!texture)
        Fail("the graphics driver refuses a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

} // namespace engine
