/*
 * Gathers pointers to the widgets of a level's interface, with the methods that switch, fill and
 * place them together. Screens reach it through MainModel's Menu and also use the fields directly,
 * so a change made by one screen stays until another undoes it. Apart from the widgets its only
 * state is the score last written. InitializeGameInterface comes before the first UpdateScore of a
 * level, and that update should be forced, since a forced one alone places the star markers.
 */
#pragma once

#include "board/level/GameObjective.h"
#include "effects/boosters/BoosterBinding.h"
#include "engine/Forward.h"
#include "screens/level/ObjectiveBinding.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace thicket {

class GameContext;
struct GameLevelModel;

// The widgets of the play screen and of the panels that open over it.
class GameMenuBinding {
public:
    // The order of the four masks that frame part of the board.
    enum MaskSide { MaskLeft, MaskRight, MaskTop, MaskBottom, MaskCount };

    // The widget pointers start as null and nothing in this class frees them. Most methods use
    // them unchecked, so they have to be set before Initialize or HideAll is called.
    engine::SceneObject* PanelGameBottom = nullptr;
    // ActivateBoosterState keeps a reference to a binding, so growing or replacing this list while
    // a booster is aimed would leave a reference to one of its elements dangling.
    std::vector<BoosterBinding> Boosters;
    // Shown while a booster is aimed outside a tutorial. Its local coordinates are those in which
    // the shade is fitted.
    engine::SceneObject* PanelGameBooster = nullptr;
    engine::SceneObject* PanelGameFinalEffects = nullptr;
    engine::Button* ButtonSkipFinalEffects = nullptr;
    // Indexed by MaskSide, so the order matters and there must be at least MaskCount entries.
    std::vector<engine::SceneObject*> InterfaceMask;
    // The picture and the text below are copied from the booster that is being aimed, each time
    // its panel opens.
    engine::Image* ImageActiveBooster = nullptr;
    engine::Text* TextActiveBooster = nullptr;

    // Initialize anchors it to the top of the safe area.
    engine::SceneObject* PanelGameTop = nullptr;
    engine::SceneObject* FrameMoves = nullptr;
    engine::Button* ButtonPause = nullptr;
    engine::Text* TextMoves = nullptr;
    engine::Slider* SliderScore = nullptr;
    // Its local position and width set the range of the star markers. The three star roots need
    // the same parent space, or the markers would miss the bar.
    engine::SceneObject* SliderScoreRoot = nullptr;
    // For each star the root is the marker that moves along the bar, and its partner without
    // "Root" is switched on when the score reaches the star.
    engine::SceneObject* OneStarRoot = nullptr;
    engine::SceneObject* OneStar = nullptr;
    engine::SceneObject* TwoStarsRoot = nullptr;
    engine::SceneObject* TwoStars = nullptr;
    engine::SceneObject* ThreeStarsRoot = nullptr;
    engine::SceneObject* ThreeStars = nullptr;
    engine::Text* LabelScore = nullptr;
    // The first panel shows from one objective on, the second from three.
    engine::SceneObject* PanelObjective1 = nullptr;
    engine::SceneObject* PanelObjective2 = nullptr;
    // The slot at an index shows the objective at that index, and BasePlayingState throws if a
    // shown objective has no slot. The field bears the name of its type, so the type has to be
    // written with its namespace inside this class.
    std::vector<thicket::ObjectiveBinding> ObjectiveBinding;
    const engine::Sprite* ObjectiveSpriteButterfly = nullptr;

    engine::SceneObject* PanelPause = nullptr;
    engine::Button* ButtonPauseClose = nullptr;
    engine::Button* ButtonPauseHelp = nullptr;
    engine::Button* ButtonPauseRestart = nullptr;
    engine::Button* ButtonPauseQuit = nullptr;
    engine::Button* ButtonSound = nullptr;
    engine::Image* ButtonSoundOn = nullptr;
    engine::Image* ButtonSoundOff = nullptr;
    engine::Button* ButtonMusic = nullptr;
    engine::Image* ButtonMusicOn = nullptr;
    engine::Image* ButtonMusicOff = nullptr;
    engine::Button* ButtonPauseResume = nullptr;

    engine::SceneObject* PanelRestart = nullptr;
    engine::Button* ButtonRestartClose = nullptr;
    engine::Button* ButtonRestartYes = nullptr;
    engine::Button* ButtonRestartNo = nullptr;

    engine::SceneObject* PanelQuit = nullptr;
    engine::Button* ButtonQuitClose = nullptr;
    engine::Button* ButtonQuitYes = nullptr;
    engine::SceneObject* ButtonQuitYesMinusLife = nullptr;
    engine::Text* LabelQuitConfirmInfo = nullptr;
    engine::Button* ButtonQuitNo = nullptr;

    engine::SceneObject* PanelLose = nullptr;
    engine::SceneObject* WindowLose = nullptr;
    engine::Text* LabelLoseReason = nullptr;
    engine::Text* TextLoseLivesCount = nullptr;
    engine::Text* TextLoseLivesEndless = nullptr;
    engine::Text* TextLoseLivesTimer = nullptr;
    engine::Text* TextLoseGoldBars = nullptr;
    engine::SceneObject* SubpanelKeepPlaying = nullptr;
    engine::SceneObject* SubpanelRewardAds = nullptr;
    std::vector<engine::SceneObject*> RewardAdsUnavailable;
    std::vector<engine::SceneObject*> RewardAdsAvailable;
    engine::Text* TextKeepPlayingMoves = nullptr;
    engine::Text* TextKeepPlayingPrice = nullptr;
    engine::Button* ButtonLoseContinue = nullptr;
    engine::Button* ButtonLoseAds = nullptr;
    engine::Button* ButtonLoseQuit = nullptr;
    engine::SceneObject* ButtonLoseMinusLife = nullptr;
    engine::Button* ButtonLoseClose = nullptr;

    engine::SceneObject* PanelLoseRewardAds = nullptr;
    engine::SceneObject* WindowLoseRewardAds = nullptr;
    engine::Text* LabelLoseRewardMessage = nullptr;
    engine::Button* ButtonLoseRewardAds = nullptr;
    engine::Button* ButtonLoseRewardClaim = nullptr;
    std::vector<engine::SceneObject*> LoseRewardsCheck;
    std::vector<engine::SceneObject*> LoseRewardsText;
    engine::SceneObject* LabelLoseRewardsError = nullptr;

    engine::SceneObject* PanelWin = nullptr;
    std::vector<engine::SceneObject*> Stars;
    std::vector<engine::Image*> Coins; // the gold bars that fly from the stars to the piggy bank
    engine::Text* PigCoinAmount = nullptr;
    engine::SceneObject* PigImage = nullptr;
    engine::SceneObject* PigCoinTarget = nullptr;
    engine::Text* TextFinalScore = nullptr;
    engine::Button* ButtonWinQuit = nullptr;
    engine::Button* ButtonWinRestart = nullptr;
    engine::Button* ButtonWinContinue = nullptr;
    engine::Button* ButtonWinClose = nullptr;

    engine::SceneObject* PanelOverlay = nullptr;
    engine::SceneObject* WindowBlocker = nullptr;
    // HideAll hides it through its scene object, as it is a text and not a panel.
    engine::Text* LabelOverlayVictory = nullptr;
    std::vector<engine::SceneObject*> VictoryFireworks;

    void Read(engine::Fields& fields);

    void Initialize();
    // Switches off whole panels and the victory label; the buttons inside keep their own state, so
    // SetupPlayGameInterface turns the pause button on again itself.
    void HideAll();
    void HideAllBoosterEffects();
    // Writes the moves and objectives but not the score, which it only marks as not yet shown.
    void InitializeGameInterface(const GameContext& context);
    void SetupPlayGameInterface(std::function<void(engine::SceneObject*)> onPauseClicked);

    // Forced, the bar jumps to the score and the stars take their places on it; otherwise it eases along.
    void UpdateScore(const GameLevelModel& level, std::int64_t score, bool forced, float deltaTime);

    // Static, with the slots and the sprite passed in, so that slots outside this menu can be
    // filled in the same way.
    static void InitializeObjectives(const GameContext& context, const ObjectiveList& objectives,
                                     std::span<const thicket::ObjectiveBinding> slots,
                                     const engine::Sprite* butterflySprite);

    // Covers all of the panel but the given columns and rows, widened by `expand` cells on every side.
    static void AdjustOverlays(engine::SceneObject& panel, std::span<engine::SceneObject* const> interfaceMask,
                               int leftX, int rightX, int topY, int bottomY, float expand);

private:
    static constexpr std::int64_t NoScore = -1;

    void PlaceStarMarkers(const GameLevelModel& level, float fullScore);

    // The score that the label shows, not the place of the bar, which may still be easing towards
    // it.
    std::int64_t visibleScore = NoScore;
};

} // namespace thicket
