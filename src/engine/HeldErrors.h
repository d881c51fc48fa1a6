#pragma once

#include <cstdio>

namespace engine {

// Holds back what the libraries under SDL write to standard error while they look for a display or a sound device, so
// that a player who has neither reads the game's one line alone. What was held is written out unless it is dropped.
// Nothing else may write to standard error while it lasts: the game's own lines come after it.
class HeldErrors {
public:
    HeldErrors();
    ~HeldErrors();
    HeldErrors(const HeldErrors&) = delete;
    HeldErrors& operator=(const HeldErrors&) = delete;

    void Drop() { Restore(false); }
    void Release() { Restore(true); }

private:
    void Restore(bool writeOut);

    std::FILE* file;
    int saved = -1;
};

} // namespace engine
