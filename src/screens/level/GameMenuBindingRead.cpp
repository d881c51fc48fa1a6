/*
 * Fills the members of the level's menu binding from a set of scene fields, panel by panel: play
 * screen, pause, restart, quit, lose, reward videos, win and overlay. The level's screens reach
 * the binding through LevelScreens::GameMenu() and use members such as PanelLose and PanelPause
 * without a null check, so this reading has to be done before the first of them opens.
 */
#include "screens/level/GameMenuBinding.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace thicket {

// Reading neither activates a panel nor attaches a click handler. The pause, quit and lose screens
// do both in their PostInitialize, so a new button needs a line here and a SafeOnClick there.
void GameMenuBinding::Read(engine::Fields& fields)
{
    READ_FIELD(fields, PanelGameBottom);
    READ_FIELD(fields, Boosters);
    READ_FIELD(fields, PanelGameBooster);
    READ_FIELD(fields, PanelGameFinalEffects);
    READ_FIELD(fields, ButtonSkipFinalEffects);
    READ_FIELD(fields, InterfaceMask);
    READ_FIELD(fields, ImageActiveBooster);
    READ_FIELD(fields, TextActiveBooster);

    READ_FIELD(fields, PanelGameTop);
    READ_FIELD(fields, FrameMoves);
    READ_FIELD(fields, ButtonPause);
    READ_FIELD(fields, TextMoves);
    READ_FIELD(fields, SliderScore);
    READ_FIELD(fields, SliderScoreRoot);
    READ_FIELD(fields, OneStarRoot);
    READ_FIELD(fields, OneStar);
    READ_FIELD(fields, TwoStarsRoot);
    READ_FIELD(fields, TwoStars);
    READ_FIELD(fields, ThreeStarsRoot);
    READ_FIELD(fields, ThreeStars);
    READ_FIELD(fields, LabelScore);
    READ_FIELD(fields, PanelObjective1);
    READ_FIELD(fields, PanelObjective2);
    READ_FIELD(fields, ObjectiveBinding);
    READ_FIELD(fields, ObjectiveSpriteButterfly);

    READ_FIELD(fields, PanelPause);
    READ_FIELD(fields, ButtonPauseClose);
    READ_FIELD(fields, ButtonPauseHelp);
    READ_FIELD(fields, ButtonPauseRestart);
    READ_FIELD(fields, ButtonPauseQuit);
    // PauseState puts the click handler on ButtonSound itself; the On and Off members just show
    // the current setting. The three music members work alike.
    READ_FIELD(fields, ButtonSound);
    READ_FIELD(fields, ButtonSoundOn);
    READ_FIELD(fields, ButtonSoundOff);
    READ_FIELD(fields, ButtonMusic);
    READ_FIELD(fields, ButtonMusicOn);
    READ_FIELD(fields, ButtonMusicOff);
    READ_FIELD(fields, ButtonPauseResume);

    READ_FIELD(fields, PanelRestart);
    READ_FIELD(fields, ButtonRestartClose);
    READ_FIELD(fields, ButtonRestartYes);
    READ_FIELD(fields, ButtonRestartNo);

    READ_FIELD(fields, PanelQuit);
    READ_FIELD(fields, ButtonQuitClose);
    READ_FIELD(fields, ButtonQuitYes);
    // Switched apart from the button it belongs to: QuitConfirmState hides it while lives are
    // endless, since quitting then costs none.
    READ_FIELD(fields, ButtonQuitYesMinusLife);
    READ_FIELD(fields, LabelQuitConfirmInfo);
    READ_FIELD(fields, ButtonQuitNo);

    READ_FIELD(fields, PanelLose);
    READ_FIELD(fields, WindowLose);
    READ_FIELD(fields, LabelLoseReason);
    READ_FIELD(fields, TextLoseLivesCount);
    READ_FIELD(fields, TextLoseLivesEndless);
    // Serves two cases in LoseGameState: the countdown to the next life, and the time left on
    // endless lives.
    READ_FIELD(fields, TextLoseLivesTimer);
    READ_FIELD(fields, TextLoseGoldBars);
    READ_FIELD(fields, SubpanelKeepPlaying);
    READ_FIELD(fields, SubpanelRewardAds);
    // This member and the next hold several widgets each. LoseGameState loops over both and shows
    // one group or the other, depending on whether a video has just failed.
    READ_FIELD(fields, RewardAdsUnavailable);
    READ_FIELD(fields, RewardAdsAvailable);
    READ_FIELD(fields, TextKeepPlayingMoves);
    READ_FIELD(fields, TextKeepPlayingPrice);
    READ_FIELD(fields, ButtonLoseContinue);
    READ_FIELD(fields, ButtonLoseAds);
    READ_FIELD(fields, ButtonLoseQuit);
    READ_FIELD(fields, ButtonLoseMinusLife);
    READ_FIELD(fields, ButtonLoseClose);

    READ_FIELD(fields, PanelLoseRewardAds);
    READ_FIELD(fields, WindowLoseRewardAds);
    READ_FIELD(fields, LabelLoseRewardMessage);
    READ_FIELD(fields, ButtonLoseRewardAds);
    READ_FIELD(fields, ButtonLoseRewardClaim);
    READ_FIELD(fields, LoseRewardsCheck);
    READ_FIELD(fields, LoseRewardsText);
    READ_FIELD(fields, LabelLoseRewardsError);

    READ_FIELD(fields, PanelWin);
    READ_FIELD(fields, Stars);
    READ_FIELD(fields, Coins);
    READ_FIELD(fields, PigCoinAmount);
    READ_FIELD(fields, PigImage);
    READ_FIELD(fields, PigCoinTarget);
    READ_FIELD(fields, TextFinalScore);
    READ_FIELD(fields, ButtonWinQuit);
    READ_FIELD(fields, ButtonWinRestart);
    READ_FIELD(fields, ButtonWinContinue);
    READ_FIELD(fields, ButtonWinClose);

    READ_FIELD(fields, PanelOverlay);
    READ_FIELD(fields, WindowBlocker);
    READ_FIELD(fields, LabelOverlayVictory);
    READ_FIELD(fields, VictoryFireworks);
}

} // namespace thicket
