/*
 * Runs the effect pools in a small scene built from YAML and checks their counts, colours,
 * visibility and reported error codes. A managed request is played and ended by the pool itself,
 * and is dropped when no item is free; an unmanaged one hands its item to the caller, who keeps it
 * until Release. The tests run a pool's Initialize routine to its end before asking it for items.
 * Time moves only through SmallScene::Wait, in frames of 1/64 second, so a duration such as 0.5
 * ends on an exact frame.
 */
#include "board/PoolContainer.h"
#include "common/DebugExt.h"
#include "effects/pools/AnimatedSpritePool.h"
#include "effects/pools/ComplexEffectPool.h"
#include "effects/pools/LabelPool.h"
#include "effects/pools/ParticleSystemPool.h"
#include "effects/pools/SmallScene.h"
#include "effects/pools/SpritePool.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

namespace thicket {
namespace {

using engine::Color;
using engine::Vec2;
using testing::ElementsAre;

constexpr Color Red{1, 0, 0, 1};

// The tests depend on the marks in the child names: a part with a leading - keeps its own colour
// under SetColor, # takes the sprite shape, and ~ goes with a particle system that loops or is
// hidden at once. Scale 2 and rotation 30 differ from the usual 1 and 0, so a reset to the
// template can be told from a reset to defaults.
constexpr const char* PoolsYaml = R"(
templates:
  Burst:
    rotation: 30
    children:
      - {name: Tinted, scale: 2, ParticleSystem: {Sprite: fx/dot, Color: [1, 1, 1, 0.5], Burst: 3, Lifetime: 9}}
      - {name: -Own~, ParticleSystem: {Sprite: fx/dot}}
      - {name: "#Shaped", ParticleSystem: {Sprite: fx/dot}}
  Flyer:
    scale: 2
    children:
      - {name: Wing, SpriteRenderer: {Sprite: fx/dot}}
      - {name: -Body, SpriteRenderer: {Sprite: fx/dot}}
      - {name: Trail~, ParticleSystem: {Sprite: fx/dot}}
      - {name: Pop, ParticleSystem: {Sprite: fx/dot}}
  Label: {Text: {Size: 20}}
  Dot: {SpriteRenderer: {Sprite: fx/dot}}
objects:
  - {name: Particles, ParticleSystemPool: {Effect: Burst, InstanceCount: 2, Duration: 0.5, KeepAlpha: true}}
  - {name: Many, AnimatedSpritePool: {Template: Dot, InstanceCount: 20, InfiniteDuration: true}}
  - {name: Flyers, AnimatedSpritePool: {Template: Flyer, InstanceCount: 1}}
  - {name: Complex, ComplexEffectPool: {Effect: Dot, InstanceCount: 12, Duration: 0.5}}
  - {name: Labels, LabelPool: {LabelObject: Label, InstanceCount: 1}}
  - {name: Sprites, SpritePool: {SpriteObject: Dot, InstanceCount: 6}}
)";

class Pools : public testing::Test {
protected:
    template <class Pool>
    Pool& Filled(std::string_view name)
    {
        Pool& pool = scene.Get<Pool>(name);
        // Only pools derived from IUnmanagedPool take an argument here. The branch not chosen is
        // never instantiated, so the call that would not fit the pool's signature does no harm.
        if constexpr (std::derived_from<Pool, IUnmanagedPool>)
            RunToEnd(pool.Initialize(nullptr));
        else
            RunToEnd(pool.Initialize());
        return pool;
    }

    // False leaves out components on objects that are switched off, so idle items in a filled pool
    // do not count. The pointers belong to the scene.
    template <class T>
    static std::vector<T*> Shown()
    {
        return engine::Scene::Current().Root().GetComponentsInChildren<T>(false);
    }

    SmallScene scene{PoolsYaml};
};

TEST_F(Pools, FillInBatchesAndAreReadyOnlyAtTheEnd)
{
    // Steps the filling routine by hand and notes the count after each step, with one last entry
    // for the step that ends it. The count is passed as a member pointer because the pools name it
    // differently.
    const auto countsByFrame = [](const auto& pool, engine::Routine filling, auto count) {
        std::vector<int> counts;
        while (filling.Step()) {
            if (std::ssize(counts) == MaxRoutineSteps)
                throw std::runtime_error("Gave up waiting for a pool to fill");
            EXPECT_FALSE(pool.IsReady());
            counts.push_back((pool.*count)());
        }
        EXPECT_TRUE(pool.IsReady());
        counts.push_back((pool.*count)());
        return counts;
    };
    auto& many = scene.Get<AnimatedSpritePool>("Many");
    auto& complex = scene.Get<ComplexEffectPool>("Complex");
    auto& sprites = scene.Get<SpritePool>("Sprites");
    // The 20 items arrive as 1, 16 and 3; the 12 as 0, 1, 10 and 1; the 6 as 0, 5 and 1. A last
    // batch holds what is left of InstanceCount.
    EXPECT_THAT(countsByFrame(many, many.Initialize(nullptr), &AnimatedSpritePool::FreeCount), ElementsAre(1, 17, 20));
    EXPECT_THAT(countsByFrame(complex, complex.Initialize(nullptr), &ComplexEffectPool::FreeCount),
                ElementsAre(0, 1, 11, 12));
    EXPECT_THAT(countsByFrame(sprites, sprites.Initialize(), &SpritePool::Count), ElementsAre(0, 5, 6));
    EXPECT_TRUE(Shown<engine::SpriteRenderer>().empty());
}

TEST_F(Pools, ManagedPlaysEndOnTimeAndAreDroppedWhenNoneIsFree)
{
    auto& endless = Filled<AnimatedSpritePool>("Many");
    auto& complex = Filled<ComplexEffectPool>("Complex");
    auto& flyers = Filled<AnimatedSpritePool>("Flyers");
    // Set after the pool was filled, and still expected to govern the plays that follow.
    flyers.Duration = 0.5f;
    // With a single instance the first request plays and the other two are dropped, not queued, so
    // one is active below.
    for (int i = 0; i < 3; ++i)
        flyers.SafeActivateManaged({0, 0}, std::nullopt);
    endless.SafeActivateManaged({0, 0}, std::nullopt);
    complex.SafeActivateManaged({0, 0}, std::nullopt);

    // One frame short of the end: 0.5 seconds are 32 frames, and this runs 31. The next Wait runs
    // the last one.
    scene.Wait(0.5f - SmallScene::FrameTime);
    EXPECT_EQ(flyers.ActiveCount(), 1);
    EXPECT_EQ(complex.ActiveCount(), 1);
    scene.Wait(SmallScene::FrameTime);
    EXPECT_EQ(flyers.FreeCount(), 1);
    EXPECT_EQ(complex.FreeCount(), 12);

    scene.Wait(5);
    // Only the effect from Many, with its infinite duration, is still visible after the long wait.
    EXPECT_EQ(Shown<engine::SpriteRenderer>().size(), 1u);
    EXPECT_EQ(endless.ActiveCount(), 1);
}

TEST_F(Pools, OwnedRequestsGrowThePoolAndOutliveItsCleanup)
{
    auto& pool = Filled<AnimatedSpritePool>("Flyers");
    IUnmanagedPoolItem& first = pool.GetOrCreateUnmanaged();
    // The pool was filled with one item, so this request has to create another.
    IUnmanagedPoolItem& second = pool.GetOrCreateUnmanaged();
    EXPECT_NE(&first.Transform(), &second.Transform());
    EXPECT_FALSE(first.Transform().IsActiveSelf());

    first.Activate({1, 2});
    // Cleanup must not take back an item that a caller still holds.
    pool.Cleanup();
    EXPECT_TRUE(first.Transform().IsActiveSelf());
    // With both items out the check reports once. The count keeps earlier reports, so the same 1
    // after both releases means that the second check found nothing.
    pool.SafetyCheckPool();
    EXPECT_EQ(DebugExt::CodeCount(DebugErrorCode::AnimatedSpritePoolInstanceCount), 1);

    pool.Release(first);
    pool.Release(second);
    pool.SafetyCheckPool();
    EXPECT_EQ(DebugExt::CodeCount(DebugErrorCode::AnimatedSpritePoolInstanceCount), 1);
}

TEST_F(Pools, AParticleEffectObeysItsMarksAndComesBackAsNew)
{
    auto& pool = Filled<ParticleSystemPool>("Particles");
    IUnmanagedPoolItem& effect = pool.GetOrCreateUnmanaged();
    engine::ParticleSystem &tinted = *effect.Systems()[0], &own = *effect.Systems()[1], &shaped = *effect.Systems()[2];
    EXPECT_FALSE(tinted.Looping);
    EXPECT_TRUE(own.Looping);

    effect.SetColor(Red);
    // KeepAlpha is set for this pool: red comes with alpha 1, but the system keeps its own 0.5.
    EXPECT_EQ(tinted.Color, Red.WithAlpha(0.5f));
    EXPECT_EQ(own.Color, Color::White());

    // The effect stores this address, so the renderer has to live until Release clears it.
    const engine::SpriteRenderer shape;
    effect.SetSpriteShape(&shape);
    EXPECT_EQ(shaped.SpriteShape, &shape);
    EXPECT_EQ(tinted.SpriteShape, nullptr);
    EXPECT_EQ(DebugExt::CodeCount(DebugErrorCode::ParticleSystemControllerNoDefaultSprite), 1);

    // Parent, scale and rotation are upset on purpose, so that Release has something to restore.
    effect.SetParent(&pool.Object());
    effect.SetScale(5, 5);
    effect.Transform().SetLocalRotation(0);
    effect.Activate({0, 0});
    scene.Wait(0.125f);
    // The burst of 3 has a lifetime of 9 seconds, so the zero after Release comes from clearing
    // the particles, not from their age.
    EXPECT_EQ(tinted.ParticleCount(), 3);

    pool.Release(effect);
    EXPECT_EQ(tinted.ParticleCount(), 0);
    EXPECT_EQ(tinted.Object().LocalScale(), Vec2{2});
    EXPECT_EQ(shaped.SpriteShape, nullptr);
    EXPECT_EQ(effect.Transform().LocalRotation(), 30);
    EXPECT_EQ(effect.Transform().Parent(), nullptr);
}

TEST_F(Pools, AHiddenSpriteEffectLetsItsBurstFinishAndIsWholeTheNextTime)
{
    auto& pool = Filled<AnimatedSpritePool>("Flyers");
    AnimatedSpriteController& flyer = pool.GetOrCreateUnmanagedStrong();
    // True includes objects that are switched off, as the flyer still is. The order is that of the
    // template: Trail~ first, then Pop.
    const auto particles = flyer.SceneObject.GetComponentsInChildren<engine::ParticleSystem>(true);
    flyer.SetColor(Red);
    EXPECT_EQ(flyer.Sprites[0]->Color, Red);
    EXPECT_EQ(flyer.Sprites[1]->Color, Color::White());

    flyer.SetScale(5, 5);
    flyer.Activate({0, 0});
    // Hiding switches off the sprites and the trail at once, while Pop stays visible so that its
    // burst can finish.
    flyer.Hide();
    EXPECT_FALSE(flyer.Sprites[1]->IsEnabled());
    EXPECT_FALSE(particles[0]->RendererEnabled);
    EXPECT_TRUE(particles[1]->RendererEnabled);

    pool.Release(flyer);
    // The pool has just one item, so this play reuses the same flyer, and the reference shows
    // whether everything hidden or scaled above was put back.
    pool.SafeActivateManaged({0, 0}, std::nullopt);
    EXPECT_TRUE(flyer.Sprites[1]->IsRunning());
    EXPECT_TRUE(particles[0]->RendererEnabled);
    EXPECT_EQ(flyer.SceneObject.LocalScale(), Vec2{2});
}

TEST_F(Pools, AComplexPoolRefusesWhatItCannotDoAndNoticesASurplus)
{
    auto& pool = Filled<ComplexEffectPool>("Complex");
    // Takes all 12 items, so the request after the loop must create a thirteenth.
    for (int i = 0; i < pool.InstanceCount; ++i)
        pool.SafeActivateManaged({0, 0}, std::nullopt);
    IUnmanagedPoolItem& extra = pool.GetOrCreateUnmanaged();
    EXPECT_THROW(extra.SetScale(1, 1), std::logic_error);
    EXPECT_THROW(extra.Hide(), std::logic_error);

    pool.Release(extra);
    // Cleanup takes back the 12 managed plays; with the released extra that makes 13 free against
    // an InstanceCount of 12, which the check reports.
    pool.Cleanup();
    EXPECT_EQ(pool.FreeCount(), 13);
    pool.SafetyCheckPool();
    EXPECT_EQ(DebugExt::CodeCount(DebugErrorCode::ComplexEffectPoolInstanceCount), 1);
}

TEST_F(Pools, ALabelFloatsFadesAndThenServesAgain)
{
    auto& pool = Filled<LabelPool>("Labels");
    pool.SafeActivateForTransform("150", Red, {0, 0}, {0, 8}, {1, 1}, 1);
    // The only label is in use, so this text is dropped and reported, and the first one stays
    // untouched.
    pool.SafeActivateForTransform("dropped", Red, {0, 0}, {0, 8}, {1, 1}, 1);
    EXPECT_EQ(DebugExt::CodeCount(DebugErrorCode::LabelPoolNoLabels), 1);
    ASSERT_EQ(Shown<engine::Text>().size(), 1u);
    const engine::Text& label = *Shown<engine::Text>()[0];
    EXPECT_EQ(label.Value(), "150");

    float height = 0;
    // The label lives 1 second and rises by 8, so each step of 0.125 lifts it by 1. The alphas fit
    // a linear fade of 0.2 seconds at both ends: 0.125 / 0.2 = 0.625. The eighth wait completes
    // the second and sends the label back.
    for (const float alpha : {0.0f, 0.625f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.625f}) {
        EXPECT_NEAR(label.Color.A, alpha, 1e-4) << height;
        EXPECT_NEAR(label.Object().WorldPosition().y, height++, 1e-4);
        scene.Wait(0.125f);
    }
    EXPECT_FALSE(label.IsRunning());
    EXPECT_EQ(pool.Count(), 1);
}

TEST_F(Pools, TheSpritePoolNeverGrowsAndCanBeEmptied)
{
    scene.Wait(0.125f); // not yet filled, it lies still
    auto& pool = Filled<SpritePool>("Sprites");
    // One request more than the 6 sprites: the seventh is dropped and reported.
    for (int i = 0; i < 7; ++i)
        pool.SafeActivateForTransform({0, 0}, {1, 1}, 1);
    EXPECT_EQ(Shown<engine::SpriteRenderer>().size(), 6u);
    EXPECT_EQ(DebugExt::CodeCount(DebugErrorCode::SpritePoolEmpty), 1);
    pool.RemoveAll();
    EXPECT_TRUE(Shown<engine::SpriteRenderer>().empty());
    EXPECT_EQ(pool.Count(), 6);
}

TEST_F(Pools, TheEndOfALevelTakesBackComplexEffectsButLeavesTheViewsToTheirItems)
{
    auto& fixed = Filled<ParticleSystemPool>("Particles");
    auto& labels = Filled<LabelPool>("Labels");
    auto& complex = Filled<ComplexEffectPool>("Complex");
    auto& views = Filled<AnimatedSpritePool>("Many");
    PoolContainer pools{fixed, labels, fixed, fixed};
    pools.MapPropPools[PropType::Block] = &complex;
    pools.MapEffectViewPools[EffectType::Vertical] = &views;
    // No time passes between these plays and Destroy, so whatever is free afterwards was taken
    // back by Destroy and did not run out by itself.
    complex.SafeActivateManaged({0, 0}, std::nullopt);
    views.SafeActivateManaged({0, 0}, std::nullopt);
    labels.SafeActivateForTransform("50", Red, {0, 0}, {0, 0}, {1, 1}, 1);

    pools.Destroy();
    EXPECT_EQ(complex.FreeCount(), complex.InstanceCount);
    EXPECT_EQ(labels.Count(), 1);
    EXPECT_EQ(views.ActiveCount(), 1);
}

TEST_F(Pools, TheFakeCopyHasTheSameKeysShowsNothingAndLeavesNothingBehind)
{
    auto& real = Filled<AnimatedSpritePool>("Many");
    PoolContainer pools{real, Filled<LabelPool>("Labels"), real, real};
    pools.MapEffectViewPools[EffectType::Vertical] = &real;
    // Counts the direct children of the root only.
    const auto objectCount = [] { return engine::Scene::Current().Root().Children().size(); };
    const std::size_t objectsBefore = objectCount();

    const auto fake = PoolContainer::MakeFake(pools);
    EXPECT_TRUE(fake->MapMagicPools.empty());
    // A name that no sound has must pass without an exception.
    fake->PlaySound("No such sound");
    IUnmanagedPool& pool = *fake->MapEffectViewPools.at(EffectType::Vertical);
    pool.SafeActivateManaged({0, 0}, Red);
    EXPECT_EQ(real.ActiveCount(), 0);

    IUnmanagedPoolItem& first = pool.GetOrCreateUnmanaged();
    EXPECT_NE(&first.Transform(), &pool.GetOrCreateUnmanaged().Transform());
    pool.Release(first);
    // This item belongs to the real pool. The fake reports it and does not keep it, so the next
    // request gets first again. Many has free items, so borrowing one adds no object to the count.
    pool.Release(real.GetOrCreateUnmanaged());
    EXPECT_EQ(DebugExt::CodeCount(DebugErrorCode::FakePoolWrongItem), 1);
    EXPECT_EQ(&pool.GetOrCreateUnmanaged(), &first);

    fake->Destroy();
    // Runs one frame before counting, so that the removal has taken effect.
    scene.Wait(SmallScene::FrameTime);
    EXPECT_EQ(objectCount(), objectsBefore);
}

} // namespace
} // namespace thicket
