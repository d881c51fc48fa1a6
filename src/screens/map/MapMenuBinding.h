#pragma once

#include "data/Enums.h"
#include "effects/boosters/BoosterBinding.h"
#include "engine/Forward.h"
#include "engine/Math.h"
#include "screens/level/ObjectiveBinding.h"
#include "screens/map/MapButtonBinding.h"

#include <deque>
#include <functional>
#include <span>
#include <vector>

namespace thicket {

class ShopItemBinding;
struct GameLevelModel;

// One of the faces that the player can choose, and how it sits in its frames.
struct AvatarBinding {
    const engine::Sprite* Sprite = nullptr;
    engine::Vec2 Offset{0};
    float Scale = 1;

    void Read(engine::Fields& fields);
};

// The object on the effect stage that stands for a booster.
struct BoosterObjectBinding {
    BoosterType Type = BoosterType::None;
    engine::SceneObject* Object = nullptr;

    void Read(engine::Fields& fields);
};

// The widgets of the map and of the dialogs that open over it. It also keeps the level buttons: every level has a
// slot on the road, but only the slots near the view carry one of a few reusable buttons.
class MapMenuBinding {
public:
    using Levels = std::span<const GameLevelModel>;
    using LevelClickHandler = std::function<void(int levelIndex)>;
    using ButtonStack = std::vector<MapButtonBinding*>;

    // The unit of all margins around the view.
    static constexpr float ButtonHeight = 150;

    // The map
    engine::SceneObject* PanelGameMap = nullptr;
    engine::Button* ButtonMapPlay = nullptr;
    engine::Button* ButtonMapBack = nullptr;
    engine::Button* ButtonMapSettings = nullptr;
    engine::ScrollView* ScrollView = nullptr;
    engine::ContentSizeFitter* ScrollViewFitter = nullptr;
    engine::VerticalLayoutGroup* ScrollViewLayoutGroup = nullptr;
    engine::SceneObject* ScrollViewContent = nullptr;
    const engine::Template* LevelButtonTemplate = nullptr;
    engine::SceneObject* LevelPointer = nullptr;
    engine::SceneObject* FloatingAdsPointer = nullptr;
    engine::Button* ButtonFloatingAds = nullptr;
    engine::Image* ImageAvatarLevelPointer = nullptr;
    engine::Button* ButtonMapReturnTop = nullptr;
    engine::Button* ButtonMapReturnBottom = nullptr;
    engine::Image* ImageAvatarReturnTop = nullptr;
    engine::Image* ImageAvatarReturnBottom = nullptr;
    engine::Button* ButtonRealMoneyShop = nullptr;

    // The top panel
    engine::SceneObject* PanelTop = nullptr;
    engine::Text* TextLives = nullptr;
    engine::Text* TextLivesEndless = nullptr;
    engine::Text* TextLivesTimer = nullptr;
    engine::Text* TextGoldBars = nullptr;
    engine::Button* ButtonLivesTop = nullptr;
    engine::Button* ButtonGoldBarsTop = nullptr;
    engine::Button* ButtonOpenAvatarSelection = nullptr;
    engine::SceneObject* LivesTopAddBadge = nullptr;
    engine::SceneObject* GoldBarsTopAddBadge = nullptr;
    engine::Image* ImageAvatarTop = nullptr;
    std::vector<AvatarBinding> Avatars;

    // Settings
    engine::SceneObject* PanelSettings = nullptr;
    engine::Button* ButtonSettingsClose = nullptr;
    engine::Button* ButtonSettingsOk = nullptr;
    engine::Button* ButtonSettingsHints = nullptr;
    engine::Toggle* ToggleSettingsHints = nullptr;
    engine::Text* TextSettingsHints = nullptr;
    engine::Button* ButtonSettingsPrivacy = nullptr;
    engine::Button* ButtonSound = nullptr;
    engine::Image* ButtonSoundOn = nullptr;
    engine::Image* ButtonSoundOff = nullptr;
    engine::Button* ButtonMusic = nullptr;
    engine::Image* ButtonMusicOn = nullptr;
    engine::Image* ButtonMusicOff = nullptr;

    // The avatar picker
    engine::SceneObject* PanelAvatarSelection = nullptr;
    engine::SceneObject* ContentAvatarSelection = nullptr;
    engine::ScrollView* ScrollViewAvatarSelection = nullptr;
    engine::GridLayoutGroup* GridAvatarSelection = nullptr;
    const engine::Template* ButtonAvatarSelectionTemplate = nullptr;
    const engine::Sprite* SpriteSelectedAvatar = nullptr;
    const engine::Sprite* SpriteDefaultAvatar = nullptr;
    engine::Button* ButtonAvatarSelect = nullptr;
    engine::Button* ButtonAvatarBack = nullptr;
    std::vector<engine::SceneObject*> AvatarScrollFillers;

    // Waiting for a life
    engine::SceneObject* PanelWaitLives = nullptr;
    engine::Text* TextWaitLivesCount = nullptr;
    engine::Text* TextWaitLivesTimer = nullptr;
    engine::Button* ButtonWaitLivesClose = nullptr;
    engine::Button* ButtonWaitLivesOk = nullptr;

    // The briefing
    engine::SceneObject* PanelBriefing = nullptr;
    engine::Text* TextBriefingLevel = nullptr;
    engine::Text* TextBriefingBoosterHint = nullptr;
    engine::Button* ButtonBriefingClose = nullptr;
    engine::Button* ButtonBriefingPlay = nullptr;
    engine::SceneObject* ButtonBriefingAdsContainer = nullptr;
    engine::Button* ButtonBriefingPlayNoAds = nullptr;
    engine::Button* ButtonBriefingPlayAds = nullptr;
    engine::SceneObject* LabelBriefingPlayAdsError = nullptr;
    std::vector<BoosterBinding> Boosters;
    std::vector<thicket::ObjectiveBinding> ObjectiveBinding;
    const engine::Sprite* ObjectiveSpriteButterfly = nullptr;

    // The real-money shop
    engine::SceneObject* PanelRealMoneyShop = nullptr;
    engine::Button* ButtonRealMoneyShopClose = nullptr;
    engine::Button* ButtonRealMoneyShopOk = nullptr;
    engine::ScrollView* ScrollViewRealMoneyShop = nullptr;
    const engine::Template* RealMoneyShopItemTemplate = nullptr;
    engine::VerticalLayoutGroup* RealMoneyShopContents = nullptr;
    engine::SceneObject* RealMoneyShopPigRoot = nullptr;
    engine::Button* ButtonRealMoneyShopPigBuy = nullptr;
    engine::Text* TextRealMoneyShopPig = nullptr;
    engine::Text* TextRealMoneyShopPigAmount = nullptr;
    engine::Text* TextRealMoneyShopPigPrice = nullptr;
    std::vector<engine::SceneObject*> RealMoneyShopScrollFillers;
    engine::SceneObject* PanelRealMoneyShopError = nullptr;
    engine::Text* TextRealMoneyShopError = nullptr;
    engine::Button* ButtonRealMoneyShopErrorClose = nullptr;
    engine::Button* ButtonRealMoneyShopErrorBack = nullptr;

    // The gold-bar shop
    engine::SceneObject* PanelGoldBarShop = nullptr;
    engine::Text* TextGoldBarShopTitle = nullptr;
    std::vector<ShopItemBinding*> GoldBarShopItems;
    ShopItemBinding* GoldBarShopWatchAds = nullptr;
    std::vector<engine::SceneObject*> GoldBarShopAdsUnavailable;
    std::vector<engine::SceneObject*> GoldBarShopAdsAvailable;
    engine::Text* TextGoldBarShopGold = nullptr;
    engine::Text* TextGoldBarShopHint = nullptr;
    engine::Text* TextGoldBarShopLives = nullptr;
    engine::SceneObject* GoldBarShopEndlessLivesRoot = nullptr;
    engine::Text* TextGoldBarShopLifeTimer = nullptr;
    engine::Button* ButtonGoldBarShopClose = nullptr;
    engine::Button* ButtonGoldBarShopOk = nullptr;
    engine::SceneObject* PanelGoldBarShopAds = nullptr;
    engine::SceneObject* WindowGoldBarShopAds = nullptr;
    engine::Text* LabelGoldBarShopAdsMessage = nullptr;
    engine::Button* ButtonGoldBarShopAds = nullptr;
    engine::Button* ButtonGoldBarShopClaim = nullptr;
    std::vector<engine::SceneObject*> GoldBarRewardsCheck;
    std::vector<engine::SceneObject*> GoldBarRewardsText;
    engine::SceneObject* LabelGoldBarRewardsError = nullptr;

    // The floating offer's dialog
    engine::SceneObject* PanelGameMapRewardAds = nullptr;
    engine::SceneObject* LabelGameMapRewardAdsError = nullptr;
    engine::Button* ButtonGameMapRewardAdsWatch = nullptr;
    engine::Button* ButtonGameMapRewardAdsClose = nullptr;
    engine::Button* ButtonGameMapRewardAdsUnavailable = nullptr;

    // The stage on which specials are filmed for shops and tutorials
    engine::SceneObject* EffectRenderRoot = nullptr;
    engine::Camera* EffectRenderCamera = nullptr;
    engine::Color EffectCameraColor;
    std::vector<BoosterObjectBinding> EffectRenderObjectBinding;

    // Built while the game runs
    std::vector<MapButtonSlot> LevelButtonSlots;
    ButtonStack LevelButtonPool;
    std::deque<MapButtonBinding*> EnabledLevelButtons; // on consecutive slots, from the lowest
    std::vector<engine::SceneObject*> DynamicContent;
    std::vector<engine::Button*> ButtonsAvatarSelection; // empty until the picker first opens
    std::vector<ShopItemBinding*> ButtonsRealMoneyShop;  // empty until the shop first opens

    void Read(engine::Fields& fields);

    void HideAll();
    // Hides what would distract from a dialog over the map.
    void HideAuxMapButtons();
    void UpdateLivesDisplay();
    // Grants the lives that have come due and writes their count and countdown, endless lives or not.
    void ShowLivesCount();
    void UpdateGoldBarsDisplay();
    void InitializeAvatarButtons();
    // The nearest index that has an avatar.
    int ClampAvatarIndex(int index) const;
    void SetAvatar(int index);

    // Builds the slots and the buttons, the first time only.
    void InitializeDynamicContent();
    // Puts buttons on the slots near the view, if it has moved enough since the last time. The handler may be empty.
    void UpdateDynamicContent(Levels levels, int levelUnlocked, const LevelClickHandler& onClick);
    void HideAllDynamicContent();

    // The furthest slot whose level is open to the player; -1 when there are no levels.
    int CurrentLevelIndex(Levels levels, int levelUnlocked) const;
    // How many of the levels have a slot.
    int CountOnMap(int levelCount) const;

    // The view shows the band of the content from -ScrollPosition() to ViewHeight() - ScrollPosition().
    float ScrollPosition() const;
    float ViewHeight() const;
    float ContentY(const MapButtonSlot& slot, engine::Vec2 offset = engine::Vec2{0}) const;

    // Whether the slot is in the view, or within `heightCount` button heights of it.
    bool IsSlotVisible(const MapButtonSlot& slot, float scrollPosition, float scrollViewHeight, int heightCount) const;
    bool IsSlotVisible(int slotIndex, int realLevelCount, float scrollPosition, float scrollViewHeight) const;
    // Both log an error and answer the first slot when none is visible.
    const MapButtonSlot& FindFirstVisibleSlot(int realLevelCount, float scrollPosition, float scrollViewHeight) const;
    const MapButtonSlot& FindLastVisibleSlot(int realLevelCount, float scrollPosition, float scrollViewHeight) const;

    // Prefers a button from `buffer`.
    MapButtonBinding& GetButtonFromPool(const MapButtonSlot& slot, ButtonStack& buffer);
    void ActivateButton(MapButtonBinding& button, Levels levels, int unlockedLevelIndex,
                        const LevelClickHandler& onClick);
    void ReturnToPool(MapButtonBinding& button);

private:
    void ReadMap(engine::Fields& fields);
    void ReadTopPanel(engine::Fields& fields);
    void ReadSettings(engine::Fields& fields);
    void ReadAvatarPicker(engine::Fields& fields);
    void ReadLivesWait(engine::Fields& fields);
    void ReadBriefing(engine::Fields& fields);
    void ReadRealMoneyShop(engine::Fields& fields);
    void ReadGoldBarShop(engine::Fields& fields);
    void ReadOffer(engine::Fields& fields);
    void ReadEffectStage(engine::Fields& fields);

    void AddRoad(RoadModel& road);
    void AddButtonToPool();
    void TrimInvisibleButtons(float scrollPosition, float scrollViewHeight);

    std::deque<MapButtonBinding> levelButtons;
    ButtonStack buttonBuffer;
    float prevScrollPosition = 0;
};

} // namespace thicket
