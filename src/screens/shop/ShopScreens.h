#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

// Small steps that the two shops have in common.
namespace thicket::ShopScreens {

inline MapMenuBinding& MapMenu()
{
    return MainModel::Instance().Menu->MapMenu;
}

// A shop opens over the map or over a level; this hides the buttons of both.
inline void HideButtonsBehind()
{
    MapMenu().HideAuxMapButtons();
    const GameMenuBinding& gameMenu = MainModel::Instance().Menu->GameMenu;
    gameMenu.PanelGameBottom->SetActive(false);
    gameMenu.PanelGameBooster->SetActive(false);
}

inline void ShowEffectStage()
{
    MapMenu().EffectRenderRoot->SetActive(true);
    MapMenu().EffectRenderCamera->BackgroundColor = MapMenu().EffectCameraColor;
}

} // namespace thicket::ShopScreens
