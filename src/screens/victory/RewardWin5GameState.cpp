/*
 * Shows the fifth level's gold panel alone until the claim button or back is accepted, then hands
 * control to the state it was constructed with, granting nothing itself.
 */
#include "screens/victory/RewardWin5GameState.h"

#include "common/InterfaceExt.h"
#include "engine/scene/SceneObject.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

namespace thicket {

RewardWin5GameState::RewardWin5GameState(GameStatePtr nextState)
    : nextState(std::move(nextState))
{
}

void RewardWin5GameState::PostInitialize()
{
    MenuBinding& menus = *MainModel::Instance().Menu;
    menus.HideAll();
    menus.MainMenu.PanelWin5Gold->SetActive(true);
    InterfaceExt::SafeOnClick(menus.MainMenu.ButtonWin5Claim, Handler(&RewardWin5GameState::OnClaimClicked));
}

void RewardWin5GameState::OnBack()
{
    OnClaimClicked(nullptr);
}

void RewardWin5GameState::OnClaimClicked(engine::SceneObject* widget)
{
    // Back arrives with a null widget, so AcceptClick can tell it from a tap.
    if (AcceptClick(widget != nullptr))
        MainModel::Instance().SetState(nextState);
}

} // namespace thicket
