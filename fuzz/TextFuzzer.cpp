// Any bytes as a language file, and each of its texts as the format of a timer. Seed it with assets/text.
#include "common/Localization.h"
#include "engine/Assets.h"

#include <cstdint>
#include <cstdlib>

namespace {

void TryAsFormat(const std::string& text)
{
    try {
        (void)fmt::format(fmt::runtime(text), platform::TimeSpan::FromHours(26.5));
    } catch (const fmt::format_error&) {
        // The text does not fit the arguments, and says so.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    thicket::Localization table;
    try {
        table.Load({reinterpret_cast<const char*>(data), size}, "Fuzz.txt");
    } catch (const engine::AssetError&) {
        // A repeated key; the entries before it stay.
    }
    for (const auto& [key, text] : table.Entries()) {
        if (key.find_first_of("=\n") != std::string::npos)
            std::abort();
        TryAsFormat(text);
    }
    return 0;
}
