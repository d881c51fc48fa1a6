/*
 * Starts the whole application without a window and checks that the assets of the real scene match
 * what the code asks for. The fixture runs up to the title screen, after which the tests read the
 * pools, item styles and sounds from the main model. One test also searches the source tree for
 * sound names, so the sources must be on disk when it runs.
 */
#include "board/PoolContainer.h"
#include "board/style/ItemSetup.h"
#include "effects/boosters/BoosterEffectContainer.h"
#include "effects/pools/ParticleSystemPool.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "shell/Application.h"
#include "shell/MainModel.h"
#include "shell/Sounds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace thicket {
namespace {

// Members are built in the order of declaration, so the application exists before main is bound to
// the model's instance. Swapping the two would ask for the instance too early. The constructor
// body runs last and brings up the scene that the tests look at.
class BoardScene : public testing::Test {
protected:
    BoardScene() { game.StepToTitleScreen(); }

    Application game{ApplicationOptions::Headless()};
    const MainModel& main = MainModel::Instance();
};

TEST_F(BoardScene, HasAPoolForEverySpecialAndEveryPropThatBursts)
{
    using enum EffectType;
    const PoolContainer& pools = *main.Pools;
    // Two maps are checked because they hold different things: views for effects that an item
    // carries, and blasts that are shown when something goes off. BothLines is needed only among
    // the first, and combinations such as ButterflyNineCells only among the second.
    for (const EffectType carried : {Horizontal, Vertical, BothLines, NineCells, Butterfly, HyperColor})
        EXPECT_TRUE(pools.MapEffectViewPools.contains(carried)) << fmt::format("{}", carried);
    for (const EffectType shown : {Horizontal, Vertical, NineCells, TwentyFiveCells, HyperColor, HyperColorProjectile,
                                   Butterfly, ButterflyNineCells, ButterflyHorizontal, ButterflyVertical})
        EXPECT_TRUE(pools.MapMagicPools.contains(shown)) << fmt::format("{}", shown);

    for (const GameStyleItem& prop : main.ItemSetup->Props) {
        // A pool's key may combine several prop flags, so sharing any flag is enough and an exact
        // lookup would miss such pools.
        const auto covers = [&](const auto& entry) { return HasAny(entry.first, prop.PropType); };
        // A prop counts as bursting if it has an explosion sound. One without a sound passes with
        // no pool.
        const bool bursts = !prop.SoundExplode.empty();
        EXPECT_TRUE(!bursts || std::ranges::any_of(pools.MapPropPools, covers)) << fmt::format("{}", prop.PropType);
    }
}

TEST_F(BoardScene, ALineBlastSpansTheScreenAndKeepsItsThickness)
{
    const float height = main.FullScreenEffectHeight;
    for (const bool isRow : {true, false}) {
        auto& pool = dynamic_cast<ParticleSystemPool&>(
            *main.Pools->MapMagicPools.at(isRow ? EffectType::Horizontal : EffectType::Vertical));
        // The blast is created and handed back first, so that the activation below takes this same
        // one out of the pool and the reference shows the blast on screen.
        ParticleSystemController& blast = pool.GetOrCreateUnmanagedStrong();
        pool.Release(blast);
        pool.SafeActivateManaged({0, 0}, std::nullopt);

        const engine::ParticleSystem& beam = *(isRow ? blast.HorzScaleSystems : blast.VertScaleSystems).at(0);
        const engine::Vec2 size = beam.Object().LocalScale() * beam.StartSize();
        // Along the line the beam must fill the view. A column is as long as the view is high, and
        // a row is scaled by the screen's shape: a height of 10 on a 1920 by 1080 screen gives
        // about 17.8. The other direction depends on the pool's own two factors and must not grow
        // with the screen.
        EXPECT_NEAR(isRow ? size.x : size.y, isRow ? height * main.ScreenWidth / main.ScreenHeight : height, 1e-4);
        EXPECT_NEAR(isRow ? size.y : size.x, pool.FullScreenScaleSize * pool.FullScreenScaleFactor, 1e-4);
    }
}

// Collects the ids that are written as a literal first argument of PlaySound. The search goes line
// by line and takes one match from each, so an id held in a variable or put on the next line is
// not found.
std::vector<std::string> SoundsNamedInCode()
{
    // The raw string needs its own delimiter because the pattern contains a bracket followed by a
    // quote, which would otherwise end it.
    const std::regex call{R"re(PlaySound\("([^"]+)")re"};
    std::vector<std::string> ids;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(THICKET_SOURCE_DIR "/src")) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file{entry.path()};
        for (std::string line; std::getline(file, line);) {
            // The plain search comes first and spares the regular expression on lines that cannot
            // match.
            if (std::smatch match; line.find("PlaySound") != line.npos && std::regex_search(line, match, call))
                ids.push_back(match[1]);
        }
    }
    return ids;
}

// A sound is looked up only when it plays, so a misspelt one would otherwise show up in the middle of a level.
TEST_F(BoardScene, EverySoundThatIsNamedExists)
{
    std::vector<std::string> ids = SoundsNamedInCode();
    // Without this check a wrong source path would leave nothing from the code to test, and that
    // part would pass unnoticed.
    ASSERT_FALSE(ids.empty());
    for (const auto* kinds : {&main.ItemSetup->Items, &main.ItemSetup->Props}) {
        for (const GameStyleItem& kind : *kinds)
            ids.insert(ids.end(), {kind.SoundExplode, kind.SoundBlock});
    }
    for (const GameStyleSpecific& style : main.ItemSetup->GameStyles) {
        ids.insert(ids.end(),
                   {style.MoveForwardSound, style.MoveBackSound, style.ItemFallSound, style.ItemWipeSound,
                    style.ComboSound, style.HyperEffectSound, style.HyperEffectProjectileSound,
                    style.VerticalEffectSound, style.HorizontalEffectSound, style.NineCellsEffectSound});
    }
    for (const auto* show : engine::Scene::Current().Root().GetComponentsInChildren<BoosterEffectContainer>(true))
        ids.push_back(show->SoundImpact);

    // An empty id means that no sound is set and is allowed. The loop goes on after a failure, so
    // one run names all the missing sounds.
    for (const std::string& id : ids)
        EXPECT_TRUE(id.empty() || main.Sounds->SoundMap.contains(id)) << id;
}

} // namespace
} // namespace thicket
