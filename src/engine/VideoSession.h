#pragma once

namespace engine {

// SDL's video and controller support, started once for as long as any session lasts. Letting go of the display only to
// connect again is not harmless: an X server with no other client resets when the last connection closes, and the
// next one may find no display there. So the game holds one from the moment it finds the display, and its window opens
// on that very connection.
class VideoSession {
public:
    // Throws, with a message fit for the player, when there is no display to open a window on.
    VideoSession();
    ~VideoSession();
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;
};

} // namespace engine
