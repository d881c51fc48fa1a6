/*
 * Runs the map while it is on the screen: it sets up the shared menu, binds its buttons, and in
 * each frame keeps the level pointer, the floating offer and the lives countdown current. The
 * widgets belong to the menu and are reached through MapMenu(), so changes to them outlast this
 * state. Play and the level buttons meet in StartLevel, which goes to the briefing or the shop.
 * The offer's flag and position are handed to the settings, avatar and briefing states, and a map
 * built with them resumes the flight where it was.
 */
#include "screens/map/MapGameState.h"

#include "common/InterfaceExt.h"
#include "data/Persistence.h"
#include "effects/boosters/BoosterTools.h"
#include "engine/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "screens/map/AvatarMenuState.h"
#include "screens/map/LevelBriefingState.h"
#include "screens/map/MapFloatingRewardAdsState.h"
#include "screens/map/MapPrepareGameState.h"
#include "screens/menu/MainMenuState.h"
#include "screens/menu/MenuScreens.h"
#include "screens/menu/SettingsState.h"
#include "screens/shop/GoldBarShopState.h"
#include "screens/shop/RealMoneyShopState.h"
#include "services/AnalyticsExt.h"
#include "shell/MainModel.h"

#include <cmath>
#include <optional>

namespace thicket {

using namespace MenuScreens;
using InterfaceExt::SafeOnClick;

namespace {

constexpr int MaxStars = 3;
// In the same units as the scroll content, so it can be compared directly with HeightInView.
constexpr float ReturnDistance = MapGameState::ReturnHeightCount * MapMenuBinding::ButtonHeight;

// The floating offer darts in from one edge, drifts over the middle in a single wave, and darts out at the other.
constexpr float FlightEdge = 450;
// Each dart covers 450 - 310 = 140 units at 200 a second, or 0.7 seconds. The drift covers 620
// units at 15 a second, about 41 seconds, which is nearly all the time the player has to tap the
// offer.
constexpr float DriftEdge = 310;
constexpr float DartSpeed = 200;
constexpr float DriftSpeed = 15;
constexpr float FlightDepth = 350;
constexpr float WaveHeight = 40;

// Largest on a narrow phone, smallest on a tablet.
float FloatingAdsScale()
{
    const engine::Vec2 screen = engine::Screen::Size();
    // A width-to-height ratio of 0.45 or less gives 2.5, 0.6 gives 2.0, and 0.75 or more gives
    // 1.5.
    return 2.5f - engine::Clamp01((screen.x / screen.y - 0.45f) / 0.3f);
}

// How high a slot lies above the view's bottom edge.
std::optional<float> HeightInView(int slotIndex)
{
    const MapMenuBinding& menu = MapMenu();
    // An index without a slot, such as -1 for no active level, has no height. Both
    // IsCurrentSlotBelow and IsCurrentSlotAbove then answer false, and no return button shows.
    if (slotIndex < 0 || slotIndex >= std::ssize(menu.LevelButtonSlots))
        return std::nullopt;
    return menu.ContentY(menu.LevelButtonSlots[slotIndex]) + menu.ScrollPosition();
}

} // namespace

MapGameState::MapGameState(int activeButtonIndex, bool floatingAdsEnabled, float floatingAdsPosition)
    : activeButtonIndex(activeButtonIndex)
    , floatingAdsEnabled(floatingAdsEnabled)
    , floatingAdsPosition(floatingAdsPosition)
{
}

void MapGameState::PostInitialize()
{
    MapMenuBinding& menu = MapMenu();
    // Asked for before SetUpFloatingAds, which drops the offer if no video is available.
    TryLoadVideo();
    MainModel::Instance().Background->SetEnabled(false);
    for (engine::SceneObject* object :
         {menu.PanelTop, menu.PanelGameMap, menu.LivesTopAddBadge, menu.GoldBarsTopAddBadge})
        object->SetActive(true);
    for (const engine::Button* button :
         {menu.ButtonMapSettings, menu.ButtonRealMoneyShop, menu.ButtonOpenAvatarSelection})
        button->SetObjectActive(true);
    menu.ScrollView->SetEnabled(true);
    menu.LevelPointer->SetActive(activeButtonIndex >= 0);
    menu.ButtonMapBack->SetObjectActive(false);
    UpdateReturnButtons();

    BindButtons();
    SetUpFloatingAds();
    InterfaceExt::SafeOnValueChange(menu.ScrollView, Handler(&MapGameState::OnScoll));
    BindLevelButtons();

    menu.UpdateGoldBarsDisplay();
    livesTimer.ShowMapLives();
}

void MapGameState::BindButtons()
{
    const MapMenuBinding& menu = MapMenu();
    SafeOnClick(menu.ButtonMapReturnTop, Handler(&MapGameState::OnReturnClicked));
    SafeOnClick(menu.ButtonMapReturnBottom, Handler(&MapGameState::OnReturnClicked));
    SafeOnClick(menu.ButtonMapPlay, Handler(&MapGameState::OnPlayClicked));
    SafeOnClick(menu.ButtonMapBack, Handler(&MapGameState::OnBackClicked));
    SafeOnClick(menu.ButtonMapSettings, Handler(&MapGameState::OnSettingsClicked));
    SafeOnClick(menu.ButtonOpenAvatarSelection, Handler(&MapGameState::OnAvatarClicked));
    SafeOnClick(menu.ButtonLivesTop, Handler(&MapGameState::OnLivesClicked));
    SafeOnClick(menu.ButtonGoldBarsTop, Handler(&MapGameState::OnShopClicked));
    SafeOnClick(menu.ButtonRealMoneyShop, Handler(&MapGameState::OnShopClicked));
}

// The buttons already on the road were put there by an earlier screen.
void MapGameState::BindLevelButtons()
{
    // Only levels up to the unlocked one get a handler here, each with its own index bound in.
    // OnScoll passes the same handler to UpdateDynamicContent as the road moves.
    const int unlocked = MapMenu().CurrentLevelIndex(Levels(), Persistence::Player().LevelUnlocked);
    for (const MapButtonBinding* button : MapMenu().EnabledLevelButtons) {
        if (const int index = button->CurrentSlot.Index; index <= unlocked)
            SafeOnClick(button->Button, Handler(&MapGameState::OnLevelClicked, index));
    }
}

void MapGameState::Update(float deltaTime)
{
    // Play may already have chosen the next state, so the rest of this frame's work is skipped.
    if (WasStartPressed()) {
        OnPlayClicked(nullptr);
        return;
    }
    MapPrepareGameState::PlaceLevelPointer(activeButtonIndex);
    UpdateFloatingAds(deltaTime);
    livesTimer.KeepMapLivesCurrent();
}

// The road may have moved since Update.
void MapGameState::LateUpdate(float)
{
    MapPrepareGameState::PlaceLevelPointer(activeButtonIndex);
}

void MapGameState::Destroy()
{
    // The level buttons stay on the road after this state is gone, so its handlers are taken off
    // them here.
    for (const MapButtonBinding* button : MapMenu().EnabledLevelButtons)
        InterfaceExt::RemoveAllListeners(button->Button);
}

bool MapGameState::IsCurrentSlotBelow() const
{
    const std::optional<float> height = HeightInView(activeButtonIndex);
    // Zero is the view's bottom edge, so a slot just out of sight does not count yet; it must lie
    // more than eight button heights lower.
    return height && *height < -ReturnDistance;
}

bool MapGameState::IsCurrentSlotAbove() const
{
    const std::optional<float> height = HeightInView(activeButtonIndex);
    return height && *height > MapMenu().ViewHeight() + ReturnDistance;
}

// The lower return button takes the place of Play.
void MapGameState::UpdateReturnButtons() const
{
    const MapMenuBinding& menu = MapMenu();
    const bool isBelow = IsCurrentSlotBelow();
    menu.ButtonMapReturnTop->SetObjectActive(IsCurrentSlotAbove());
    menu.ButtonMapReturnBottom->SetObjectActive(isBelow);
    menu.ButtonMapPlay->SetObjectActive(!isBelow);
}

int MapGameState::FindLevel()
{
    const PlayerData& player = Persistence::Player();
    const auto levels = Levels();
    const int last = MapMenu().CountOnMap(static_cast<int>(levels.size())) - 1;
    // Relies on levels being in rising order of LevelNumber. With numbers 1 to 4 and LevelUnlocked
    // 2, the search stops at index 2, which is level 3. This test also guarantees that the loop
    // below ends at or before the last level on the map.
    if (last >= 0 && player.LevelUnlocked < levels[last].LevelNumber) {
        int first = 0;
        while (player.LevelUnlocked >= levels[first].LevelNumber)
            ++first;
        return first;
    }
    // Everything on the map is won, so the search runs backwards: stars of 3, 2, 3 give index 1.
    // If all have three stars the last level is returned, and an empty map gives -1, which
    // OnPlayClicked checks for.
    for (int i = last; i >= 0; --i) {
        if (player.LevelStars.GetOrDefault(levels[i].LevelId) < MaxStars)
            return i;
    }
    return last;
}

void MapGameState::StartLevel(int levelIndex)
{
    // The saved game goes as soon as the level is chosen, before the briefing or the shop opens,
    // and not when play begins.
    Persistence::Player().SavedGames.Remove(Levels()[levelIndex].LevelId);
    const GameStatePtr briefing = LevelBriefingState::Over(Visit(), levelIndex, true);
    if (HasLife())
        SetState(briefing);
    else
        Show<GoldBarShopState>(briefing, Visit().Return(), BoosterType::Lives, false, false);
}

void MapGameState::SetUpFloatingAds()
{
    const MapMenuBinding& menu = MapMenu();
    // This can only turn a carried-over offer off. A new one is launched by UpdateFloatingAds once
    // the delay has run out.
    floatingAdsEnabled =
        floatingAdsEnabled && IsVideoAvailable() && BoosterTools::IsMapRewardAdsAllowed(activeButtonIndex);
    menu.FloatingAdsPointer->SetActive(floatingAdsEnabled);
    menu.FloatingAdsPointer->SetLocalScale(FloatingAdsScale());
    PlaceFloatingAds();
    SafeOnClick(menu.ButtonFloatingAds, Handler(&MapGameState::OnFloatingAdsClicked));
    floatingAdsDelay = floatingAdsEnabled ? 0 : BaseFloatingAdsDelay;
}

void MapGameState::UpdateFloatingAds(float deltaTime)
{
    const PlayerData& player = Persistence::Player();
    // Tested before anything else, so that an offer already spent on this level is not launched
    // again when its delay ends.
    if (player.MapBoosterLevelNumber >= player.LevelUnlocked
        || !BoosterTools::IsMapRewardAdsAllowed(activeButtonIndex)) {
        floatingAdsEnabled = false;
    } else if (floatingAdsEnabled) {
        FlyFloatingAds(deltaTime);
    } else {
        floatingAdsDelay -= deltaTime;
        if (floatingAdsDelay <= 0)
            TryLaunchFloatingAds();
    }
}

void MapGameState::TryLaunchFloatingAds()
{
    if (!IsVideoAvailable()) {
        // With no video to show, the launch is tried again a second later instead of in every
        // frame.
        floatingAdsDelay = RetryFloatingAdsDelay;
        return;
    }
    floatingAdsEnabled = true;
    floatingAdsPosition = -FlightEdge;
    PlaceFloatingAds();
    MapMenu().FloatingAdsPointer->SetActive(true);
}

void MapGameState::FlyFloatingAds(float deltaTime)
{
    // The speed follows from the position before the step, and the absolute value treats both
    // edges alike. In a frame of 0.02 seconds the offer moves 4 units at -400 but only 0.3 at 0.
    floatingAdsPosition += (std::abs(floatingAdsPosition) > DriftEdge ? DartSpeed : DriftSpeed) * deltaTime;
    PlaceFloatingAds();
    // A flight that ends without a tap spends the offer too, so each unlocked level gets one full
    // crossing at most.
    if (floatingAdsPosition >= FlightEdge) {
        floatingAdsEnabled = false;
        floatingAdsDelay = BaseFloatingAdsDelay;
        SpendFloatingOffer();
    }
}

void MapGameState::PlaceFloatingAds() const
{
    MapMenu().FloatingAdsPointer->SetAnchoredPosition({floatingAdsPosition, FloatingAdsPositionY()});
}

float MapGameState::FloatingAdsPositionY() const
{
    // Progress stays at 0 or 1 during the darts, where the sine is zero and the flight is level.
    // At -155 progress is 0.25 and the offer is 40 below its middle line; at 155 it is 40 above.
    const float progress = engine::Clamp01((floatingAdsPosition + DriftEdge) / (2 * DriftEdge));
    return MainModel::SafeAreaTopAnchor().y + WaveHeight * std::sin(2 * engine::Pi * progress - engine::Pi)
        - FlightDepth;
}

void MapGameState::OnScoll(engine::SceneObject*, engine::Vec2)
{
    MapMenu().UpdateDynamicContent(Levels(), Persistence::Player().LevelUnlocked,
                                   Handler(&MapGameState::OnLevelClicked));
    // The road may still be coasting under a dialog, which has hidden the map's buttons.
    if (ignoreEvents)
        MapPrepareGameState::PlaceLevelPointer(activeButtonIndex);
    else
        UpdateReturnButtons();
}

void MapGameState::OnReturnClicked()
{
    // The map remains the current state after this click, unlike the handlers that lead elsewhere
    // and use AcceptClick.
    if (!AcceptClickAndStay())
        return;
    MapPrepareGameState::UpdateScrollPosition(activeButtonIndex);
    UpdateReturnButtons();
}

void MapGameState::OnPlayClicked(engine::SceneObject* widget)
{
    // Looked up before the click is accepted, so that a map without levels does not use up the
    // click and leave the screen with nowhere to go.
    const int levelIndex = FindLevel();
    if (levelIndex >= 0 && AcceptClick(widget != nullptr))
        StartLevel(levelIndex);
}

void MapGameState::OnLevelClicked(int levelIndex)
{
    if (AcceptClick())
        StartLevel(levelIndex);
}

void MapGameState::OnBack()
{
    OnBackClicked(nullptr);
}

void MapGameState::OnBackClicked(engine::SceneObject* widget)
{
    if (AcceptClick(widget != nullptr))
        Show<MainMenuState>();
}

void MapGameState::OnSettingsClicked()
{
    if (AcceptClick())
        Show<SettingsState>(activeButtonIndex, floatingAdsEnabled, floatingAdsPosition);
}

void MapGameState::OnAvatarClicked()
{
    if (!AcceptClick())
        return;
    Show<AvatarMenuState>(activeButtonIndex, floatingAdsEnabled, floatingAdsPosition);
    AnalyticsExt::Custom("avatar_clicked");
}

void MapGameState::OnLivesClicked()
{
    if (!AcceptClick())
        return;
    // The map itself is the first state here and there is no second one, whereas StartLevel passes
    // the briefing first and the map second.
    Show<GoldBarShopState>(Visit().Return(), nullptr, BoosterType::Lives, false, false);
    AnalyticsExt::Custom("map_lives_clicked");
}

void MapGameState::OnShopClicked()
{
    if (!AcceptClick())
        return;
    Show<RealMoneyShopState>(Visit().Return());
    AnalyticsExt::Custom("map_shop_clicked");
}

void MapGameState::OnFloatingAdsClicked()
{
    if (!AcceptClick())
        return;
    // False means that no video has failed yet. Opening the dialog does not spend the offer;
    // closing it or receiving the gift does.
    Show<MapFloatingRewardAdsState>(activeButtonIndex, false);
    AnalyticsExt::Custom("fl_ad_clicked");
}

} // namespace thicket
