#include "board/level/GameObjective.h"
#include "support/BoardFixture.h"

namespace thicket {
namespace {

using enum GameObjectiveType;

class Objectives : public BoardFixture {};

// Every kind of objective reads only what it asks for. On this board each kind of thing has been collected, set off or
// left a different number of times, so an objective that read another kind's count would show another number.
TEST_F(Objectives, EachKindCountsItsOwnAndNoOther)
{
    // A flower, which takes five hits; leaves of one and two layers; a fossil of six hits; double ice; four frames.
    Start({.Board = "F l L 6 . . . . .", .Cover = ". . . . 2 . . . .", .Frames = ". . . . . R R R R"});
    int collected = 10;
    for (const char mark : std::string_view{"ROYGBPXA"})
        Game().CollectedItems[Group(mark)] = ++collected; // red 11 ... purple 16, rock 17, acorn 18
    int exploded = 20;
    for (const EffectType effect :
         {EffectType::Horizontal, EffectType::Vertical, EffectType::BothLines, EffectType::NineCells,
          EffectType::Butterfly, EffectType::HyperColor, EffectType::TwentyFiveCells})
        Game().ExplodedEffectCount[effect] = ++exploded; // 21 ... 27

    const auto collect = [](int colour) { return GameObjective{RegularItem, colour, EffectType::None, 50}; };
    const auto explode = [](EffectType effect) { return GameObjective{Effect, 0, effect, 50}; };
    const struct {
        const char* Name;
        GameObjective Objective;
        int Left;
    } cases[] = {
        {"Collect: Red", collect(0), 39},
        {"Collect: Orange", collect(1), 38},
        {"Collect: Yellow", collect(2), 37},
        {"Collect: Green", collect(3), 36},
        {"Collect: Blue", collect(4), 35},
        {"Collect: Purple", collect(5), 34},
        {"Collect: Red, beyond its count", {RegularItem, 0, EffectType::None, 5}, 0},
        {"Collect: Rock", {NoMatchItem, 0, EffectType::None, 50}, 33},
        {"Collect: Acorn", {DropDownItem, 0, EffectType::None, 50}, 32},
        {"Explode: Horizontal", explode(EffectType::Horizontal), 29},
        {"Explode: Vertical", explode(EffectType::Vertical), 28},
        {"Explode: BothLines", explode(EffectType::BothLines), 27},
        {"Explode: NineCells", explode(EffectType::NineCells), 26},
        {"Explode: Butterfly", explode(EffectType::Butterfly), 25},
        {"Explode: HyperColor", explode(EffectType::HyperColor), 24},
        {"Explode: TwentyFiveCells", explode(EffectType::TwentyFiveCells), 23},
        {"Clear: Flowers", {Flowers}, 5},
        {"Clear: Leaves", {BlockedCells}, 3},
        {"Clear: Fossils", {Barriers}, 6},
        {"Clear: Ice", {FrozenCells}, 2},
        {"Clear: Frames", {ColorFrames}, 4},
    };
    for (const auto& [name, objective, left] : cases)
        EXPECT_EQ(GameObjective::CountObjective(objective, Context()), left) << name;
}

} // namespace
} // namespace thicket
