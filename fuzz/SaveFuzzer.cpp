// Any bytes as each kind of saved record. What is accepted must be writable, and must then read back unchanged.
// Seed it with fuzz/seeds/save.
#include "data/Database.h"
#include "data/GameLevelData.h"
#include "data/GameModelSerializer.h"
#include "data/ScoreData.h"
#include "data/UserModel.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace thicket;
using namespace thicket::GameModelSerializer;

template <class Record>
void TryAs(std::string_view bytes)
{
    Record record;
    try {
        record = Deserialize<Record>(bytes);
    } catch (const FormatError&) {
        return;
    }
    const std::string written = Serialize(record);
    if (Serialize(Deserialize<Record>(written)) != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes{reinterpret_cast<const char*>(data), size};
    TryAs<Database>(bytes);
    TryAs<UserModel>(bytes);
    TryAs<GameLevelData>(bytes);
    TryAs<ScoreData>(bytes);
    return 0;
}
