/*
 * Drives a power, a monster, a moving prop and a delay state directly from the test, with time
 * steps picked to land just before or just after an event. Controllers that are not in the grid's
 * update list advance only through the explicit Update calls; the others move with Step and Wait.
 * Blasts are measured by the items they mark as consuming, so nothing has to fall before the count
 * is read.
 */
#include "board/style/GameStyleModel.h"
#include "data/PlayerData.h"
#include "effects/EffectsFixture.h"
#include "effects/mana/MonsterController.h"
#include "effects/mana/PowerController.h"
#include "effects/props/DynamicPropController.h"
#include "effects/props/DynamicPropView.h"
#include "effects/props/StaticPropStates.h"
#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "items/states/ItemConsumingState.h"
#include "shell/MainModel.h"

namespace thicket {
namespace {

constexpr Point Spot(4, 8);

class DormantEffectsTest : public EffectsFixture {
protected:
    void SetUp() override { Start({}); }

    engine::SceneObject& NewCreature() { return creature.Instantiate(); }

    int CountDoomed() { return static_cast<int>(std::ranges::count_if(Grid().Items, &ItemController::IsConsuming)); }

    // The three states are the ones that the spider's style names below for idling, exploding and
    // blocking.
    const engine::Template creature{engine::ParseDocument(R"(
        name: Creature
        SpriteRenderer: {}
        Animator: {States: [{Name: Main}, {Name: Burst}, {Name: Flinch}]}
    )",
                                                          "creature")};
};

TEST_F(DormantEffectsTest, APowerFiresThreeDifferentLinesForAPlayerWithEnoughCoins)
{
    // The price is 10 coins: with 9 the board stays ready, with exactly 10 the power fires. The
    // coins themselves are left untouched.
    PowerController power(Context(), EffectType::Vertical, 10);
    Context().Player.Coins = 9;
    power.Activate();
    EXPECT_TRUE(Grid().IsReady());

    Context().Player.Coins = 10;
    BeginCascade();
    power.Activate();
    // The first line comes about 0.2 s after activation: nothing is doomed at 0.19 s, one column
    // of nine at 0.21 s.
    power.Update(0.19f);
    EXPECT_EQ(CountDoomed(), 0);
    power.Update(0.02f);
    EXPECT_EQ(CountDoomed(), 9);
    // Three lines of nine give 27 only if no column is drawn twice.
    power.Update(5);
    EXPECT_EQ(CountDoomed(), 27);
    Settle();
    EXPECT_EQ(Context().Player.Coins, 10);
}

TEST_F(DormantEffectsTest, AMonsterAppearsAtItsManaAndSpendsItOnThreeBlasts)
{
    MonsterController monster(*NewCreature().GetComponent<engine::Animator>(), EffectType::Horizontal, ManaType::Blue,
                              Context());
    Game().Mana[ManaType::Blue] = 119;
    monster.Activate();
    EXPECT_FALSE(monster.View.IsActiveSelf());

    Game().Mana[ManaType::Blue] = 120;
    monster.Activate();
    // Two updates of 0.125 s bring the monster to half its opacity.
    monster.Update(0.125f);
    monster.Update(0.125f);
    EXPECT_TRUE(monster.SpriteAnimator.IsRunning());
    EXPECT_FLOAT_EQ(monster.MainSprite.Color.A, 0.5f);
    EXPECT_FALSE(Grid().IsReady());

    // The salvo is entered by hand instead of waiting for the animation. The fourth attempt has no
    // mana left and must add nothing to the 27 items of three rows.
    MonsterController::BackAnimationState salvo(monster);
    for (int attempt = 0; attempt < 4; ++attempt)
        salvo.IssueEffect();
    EXPECT_EQ(Game().Mana[ManaType::Blue], 0);
    EXPECT_EQ(CountDoomed(), 27);
    Grid().Ready(); // The monster leaves this to its owner.
}

TEST_F(DormantEffectsTest, ADynamicPropFadesInFlinchesAndBursts)
{
    EXPECT_THROW(DynamicPropController(Spot.X, Spot.Y, PropType::Spider, Context()), std::logic_error);

    // No style of the game has a spider.
    const_cast<GameStyleModel&>(Context().GameStyleModel).MapPropStyles[PropType::Spider] = {
        .AnimationIdle = "Main", .AnimationExplode = "Burst", .AnimationBlock = "Flinch"};
    DynamicPropView view(NewCreature());
    auto& spider = Context().Make<DynamicPropController>(Spot.X, Spot.Y, PropType::Spider, Context(), view);
    Grid().DynamicProps[CellIndex(Spot)] = &spider;

    spider.Update(0.25f);
    EXPECT_FLOAT_EQ(view.MainSprite->Color.A, 0.5f);
    // Blocking ends the fade at once, so the alpha jumps from 0.5 to 1, and the flinch gives way
    // to the idle state at the next step.
    spider.Block();
    EXPECT_EQ(view.MainSprite->Color.A, 1);
    EXPECT_EQ(view.SpriteAnimator->CurrentState(), "Flinch");
    Step();
    EXPECT_EQ(view.SpriteAnimator->CurrentState(), "Main");
    EXPECT_TRUE(Grid().UpdateList.IsEmpty());

    EXPECT_TRUE(ItemConsumingState::ConsumeByAny(0, Context(), Spot.X, Spot.Y));
    EXPECT_EQ(Props(Spot), PropType::None);
    // A block that comes after the prop is consumed must not replace the burst, which still plays
    // 1.9 s later.
    spider.Block();
    Wait(1.9f);
    EXPECT_EQ(view.SpriteAnimator->CurrentState(), "Burst");
    EXPECT_TRUE(view.SceneObject.IsActiveSelf());
    Wait(0.2f);
    EXPECT_FALSE(view.SceneObject.IsActiveSelf());
    // Popping proves that the view went back to the pool and also takes it out again, which
    // matters because it is a local of this test.
    EXPECT_EQ(MainModel::Instance().DynamicPropPool.Pop(), &view);
}

TEST_F(DormantEffectsTest, AFinalDelayHoldsTheBoardForTwoFrames)
{
    Context().Make<StaticPropController::FinalDelayState>(Context(), Spot.X, Spot.Y);
    Step();
    EXPECT_FALSE(Grid().IsReady());
    Step();
    EXPECT_TRUE(Grid().IsReady());
}

} // namespace
} // namespace thicket
