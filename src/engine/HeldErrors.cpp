/*
 * Points the standard error descriptor at a temporary file and later puts it back, copying the
 * held text out if asked.
 */
#include "engine/HeldErrors.h"

#include <array>
#include <utility>

#include <unistd.h>

namespace engine {

HeldErrors::HeldErrors()
    : file(std::tmpfile())
{
    // Text buffered earlier must go to the real output before the descriptor changes.
    std::fflush(stderr);
    if (file)
        saved = dup(STDERR_FILENO);
    if (saved >= 0)
        dup2(fileno(file), STDERR_FILENO);
}

HeldErrors::~HeldErrors()
{
    Release();
}

// A second call, such as the destructor's after Drop, finds saved at -1 and no file, and does
// nothing.
void HeldErrors::Restore(bool writeOut)
{
    if (saved >= 0) {
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        saved = -1;
        std::rewind(file);
        std::array<char, 4096> text{};
        for (std::size_t length; writeOut && (length = std::fread(text.data(), 1, text.size(), file)) > 0;)
            std::fwrite(text.data(), 1, length, stderr);
    }
    if (file)
        std::fclose(std::exchange(file, nullptr));
}

} // namespace engine
