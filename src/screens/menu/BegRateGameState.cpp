/*
 * Shows the rate prompt and brings every way of answering it, by button, start key or back key,
 * into OnAnswer. There the answer is stored in the player data and saved, the store is opened for
 * a yes, and the state given to the constructor takes over. Showing the prompt and each accepted
 * answer are reported with the player's unlocked level.
 */
#include "screens/menu/BegRateGameState.h"

#include "common/InterfaceExt.h"
#include "data/Persistence.h"
#include "engine/scene/SceneObject.h"
#include "screens/menu/MenuScreens.h"
#include "services/AnalyticsExt.h"
#include "services/RateHelper.h"

#include <utility>

namespace thicket {

using namespace MenuScreens;
using InterfaceExt::SafeOnClick;

namespace {

void Report(std::string_view eventName)
{
    AnalyticsExt::Custom(eventName, {"level_n", Persistence::Player().LevelUnlocked});
}

} // namespace

BegRateGameState::BegRateGameState(GameContextPtr context, GameStatePtr nextState)
    : context(std::move(context))
    , nextState(std::move(nextState))
{
}

void BegRateGameState::PostInitialize()
{
    const MainMenuBinding& menu = MainMenu();
    LevelScreens::HideAllMenus();
    menu.PanelBegRate->SetActive(true);
    SafeOnClick(menu.ButtonBegRateYes, Handler(&BegRateGameState::OnAnswer, Answer::Yes));
    SafeOnClick(menu.ButtonBegRateNo, Handler(&BegRateGameState::OnAnswer, Answer::No));
    SafeOnClick(menu.ButtonBegRateDisable, Handler(&BegRateGameState::OnAnswer, Answer::Never));
    Report("rate_show");
}

void BegRateGameState::Update(float)
{
    // The start key counts as a yes, just as the back key counts as a no.
    if (WasStartPressed())
        OnAnswer(Answer::Yes, nullptr);
}

void BegRateGameState::OnBack()
{
    OnAnswer(Answer::No, nullptr);
}

void BegRateGameState::OnAnswer(Answer answer, engine::SceneObject* widget)
{
    if (!AcceptClick(widget != nullptr))
        return;
    PlayerData& player = Persistence::Player();
    // Yes sets both flags, Never sets only DisabledVote, and No clears both.
    player.DisabledVote = answer != Answer::No;
    player.CastedVote = answer == Answer::Yes;
    player.LevelVote = player.LevelUnlocked;
    // Saved before the store is opened, so the answer is already stored if the player does not
    // come back.
    Persistence::SaveOrCarryOn();
    if (answer == Answer::Yes)
        RateHelper::Rate();
    SetState(nextState);

    // From the change of state on, only the answer, a copy, is used and no member of this object.
    switch (answer) {
    case Answer::Yes: Report("rate_yes"); break;
    case Answer::No: Report("rate_no"); break;
    case Answer::Never: Report("rate_never"); break;
    }
}

} // namespace thicket
