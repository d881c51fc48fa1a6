/*
 * Fills and lays out the widgets of the play screen. InitializeGameInterface prepares the texts
 * and objectives for a level, SetupPlayGameInterface opens the panels, and UpdateScore then
 * follows the score. The remembered visibleScore saves rewriting the label, and resetting it makes
 * the next update write. AdjustOverlays is separate from this state: it frames a part of the board
 * with four masks, converting between the board's camera and the interface's.
 */
#include "screens/level/GameMenuBinding.h"

#include "board/Constants.h"
#include "board/GameContext.h"
#include "board/GridModel.h"
#include "board/level/GameLevelModel.h"
#include "common/InterfaceExt.h"
#include "common/StringPool.h"
#include "data/GameData.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "shell/MainModel.h"

#include <fmt/format.h>

namespace thicket {

using engine::Vec2;

namespace {

constexpr std::size_t SlotsPerPanel = 2;
// The part of the remaining gap closed per second of frame time: a frame of 0.02 s moves the bar
// by 0.2 of the gap.
constexpr float ScoreBarEasing = 10;
constexpr float MarkerMarginLeft = 3;
constexpr float MarkerMarginRight = 10;

} // namespace

void GameMenuBinding::Initialize()
{
    // NoScore differs from any score of 0 or more, so the next UpdateScore writes the label even
    // for 0.
    visibleScore = NoScore;
    PanelGameTop->SetAnchoredPosition(MainModel::SafeAreaTopAnchor());
}

void GameMenuBinding::HideAll()
{
    for (engine::SceneObject* panel :
         {PanelGameBottom, PanelGameBooster, PanelGameFinalEffects, PanelGameTop, PanelPause, PanelRestart, PanelQuit,
          PanelLose, PanelLoseRewardAds, PanelWin, PanelOverlay, WindowBlocker, &LabelOverlayVictory->Object()})
        panel->SetActive(false);
}

void GameMenuBinding::HideAllBoosterEffects()
{
    for (const BoosterBinding& booster : Boosters) {
        // A booster may have no animator, unlike the panels in HideAll, which must all be set.
        if (booster.MainAnimator)
            booster.MainAnimator->SetObjectActive(false);
    }
}

void GameMenuBinding::InitializeGameInterface(const GameContext& context)
{
    visibleScore = NoScore;
    TextMoves->SetText(StringPool::GetSimpleNumber(context.CurrentGame().SwapLimit));

    const ObjectiveList objectives = context.CurrentObjectives();
    PanelObjective1->SetActive(!objectives.empty());
    // The second panel opens from the third objective on: 2 objectives fit the first, 3 need both.
    PanelObjective2->SetActive(objectives.size() > SlotsPerPanel);
    InitializeObjectives(context, objectives, ObjectiveBinding, ObjectiveSpriteButterfly);
}

void GameMenuBinding::InitializeObjectives(const GameContext& context, const ObjectiveList& objectives,
                                           std::span<const thicket::ObjectiveBinding> slots,
                                           const engine::Sprite* butterflySprite)
{
    // The loop runs over the slots, not the objectives: spare slots are hidden, and objectives
    // beyond the last slot are not shown.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].Root->SetActive(i < objectives.size());
        if (i < objectives.size())
            slots[i].ShowObjective(objectives[i], context, butterflySprite);
    }
}

void GameMenuBinding::SetupPlayGameInterface(std::function<void(engine::SceneObject*)> onPauseClicked)
{
    PanelGameBottom->SetActive(true);
    PanelGameTop->SetActive(true);
    InterfaceExt::SafeOnClick(ButtonPause, std::move(onPauseClicked));
    ButtonPause->SetObjectActive(true);
}

void GameMenuBinding::UpdateScore(const GameLevelModel& level, std::int64_t score, bool forced, float deltaTime)
{
    if (forced || score != visibleScore) {
        visibleScore = score;
        LabelScore->SetText(fmt::format("{0}", score));
    }
    // The stars follow the true score and may light before the easing bar reaches their markers.
    ThreeStars->SetActive(score >= level.ThreeStarsScore);
    TwoStars->SetActive(score >= level.TwoStarsScore);
    OneStar->SetActive(score >= level.OneStarScore);

    // The 1 keeps the division below from dividing by zero when a level has no star scores. With
    // 5000 for three stars and 8000 for super stars the full bar is 8000, so a score of 4000 fills
    // half, and anything above 8000 is held at 1.
    const auto fullScore = static_cast<float>(std::max({1, level.ThreeStarsScore, level.SuperStarsScore}));
    const float share = std::min(static_cast<float>(score) / fullScore, 1.0f);
    if (forced) {
        // The markers use the same fullScore as the bar, so both measure the score on one scale.
        PlaceStarMarkers(level, fullScore);
        SliderScore->SetValue(share);
    } else {
        SliderScore->SetValue(engine::Lerp(SliderScore->Value(), share, ScoreBarEasing * deltaTime));
    }
}

// The bar's pivot is its left end.
void GameMenuBinding::PlaceStarMarkers(const GameLevelModel& level, float fullScore)
{
    // The ends are drawn in by half a marker and a margin, so that a marker stays within the bar.
    // With barLeft 0, a width of 213 and a halfMarker of 20, start is 23 and end 183; a score of
    // half of fullScore lands at 103. The size of the three-star marker stands for all three.
    const float halfMarker = ThreeStarsRoot->LocalRect().Width() * ThreeStarsRoot->LocalScale().x / 2;
    const float barLeft = SliderScoreRoot->LocalPosition().x;
    const float start = barLeft + halfMarker + MarkerMarginLeft;
    const float end = barLeft + SliderScoreRoot->LocalRect().Width() - halfMarker - MarkerMarginRight;

    const auto place = [&](engine::SceneObject& marker, int score) {
        marker.SetLocalPosition(
            {start + (end - start) * static_cast<float>(score) / fullScore, marker.LocalPosition().y});
    };
    // Only x changes; each marker keeps its own height.
    place(*ThreeStarsRoot, level.ThreeStarsScore);
    place(*TwoStarsRoot, level.TwoStarsScore);
    place(*OneStarRoot, level.OneStarScore);
}

void GameMenuBinding::AdjustOverlays(engine::SceneObject& panel, std::span<engine::SceneObject* const> interfaceMask,
                                     int leftX, int rightX, int topY, int bottomY, float expand)
{
    for (engine::SceneObject* mask : interfaceMask)
        mask->SetActive(true);

    const engine::Camera& boardCamera = *MainModel::Instance().MainCamera;
    const engine::Camera& camera = *MainModel::Instance().InterfaceCamera;
    // The two cameras meet in screen space: board to screen, screen to interface world, then into
    // the panel's own coordinates, in which the offsets are set.
    const auto toPanel = [&](Vec2 onBoard) {
        return panel.WorldToLocal(camera.ScreenToWorld(boardCamera.WorldToScreen(onBoard)));
    };
    // Half an item reaches from a cell's centre to its edge; an expand of 1 adds a whole item on
    // each side.
    const float reach = Constants::HalfItemSize + expand * Constants::ItemSize;
    // Rows are numbered downwards, so the bottom row gives the lower corner and the top row the
    // upper one.
    const Vec2 holeMin = toPanel(GridModel::WorldPos(leftX, bottomY) - reach);
    const Vec2 holeMax = toPanel(GridModel::WorldPos(rightX, topY) + reach);
    const Vec2 viewMin = panel.WorldToLocal(camera.ViewportToWorld({0, 0}));
    const Vec2 viewMax = panel.WorldToLocal(camera.ViewportToWorld({1, 1}));

    // Each mask is stretched over the whole panel, and is drawn back from the hole by its offsets.
    engine::SceneObject& top = *interfaceMask[MaskTop];
    // The span is indexed without a check, so it must hold the four masks in the order of
    // MaskSide.
    engine::SceneObject& bottom = *interfaceMask[MaskBottom];
    engine::SceneObject& left = *interfaceMask[MaskLeft];
    engine::SceneObject& right = *interfaceMask[MaskRight];
    // Say the view runs from -500 to 500 in y and the hole from -200 to 300. sideBottom is then
    // 300 and sideTop -200, which confines the left and right masks to the hole's rows. The top
    // mask starts 800 above the lower edge and the bottom one ends 700 below the upper edge, so
    // the corners belong to these two and no masks overlap.
    const float sideBottom = holeMin.y - viewMin.y;
    const float sideTop = holeMax.y - viewMax.y;
    top.SetOffsetMin({top.OffsetMin().x, holeMax.y - viewMin.y});
    bottom.SetOffsetMax({bottom.OffsetMax().x, holeMin.y - viewMax.y});
    left.SetOffsets({left.OffsetMin().x, sideBottom}, {holeMin.x - viewMax.x, sideTop});
    right.SetOffsets({holeMax.x - viewMin.x, sideBottom}, {right.OffsetMax().x, sideTop});
}

} // namespace thicket
