/*
 * Fills the widget pointers of the map and its dialogs from the scene's fields, then drives what
 * needs no level data: panel visibility, the lives and gold counters, and the avatar images. Read
 * has to run first, because the pointers start out null and the other methods use them unchecked.
 * The counters keep no copy of the player's state. An update pulls it from Persistence or
 * BoosterTools and writes it straight into the texts, so it has to be called again after a change.
 * Avatars are chosen by their index in the list that Read filled, and the picker's buttons are
 * built in the same order.
 */
#include "screens/map/MapMenuBinding.h"

#include "board/Constants.h"
#include "common/Localization.h"
#include "common/StringPool.h"
#include "data/Persistence.h"
#include "effects/boosters/BoosterTools.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "screens/map/LivesTimerWatch.h"
#include "screens/shop/ShopItemBinding.h"

#include <algorithm>

namespace thicket {

// Offset and Scale are optional. The member defaults, no offset and a scale of 1, describe a
// sprite that needs no adjustment in its frame.
void AvatarBinding::Read(engine::Fields& fields)
{
    READ_FIELD(fields, Sprite);
    READ_OPTIONAL(fields, Offset);
    READ_OPTIONAL(fields, Scale);
}

void BoosterObjectBinding::Read(engine::Fields& fields)
{
    READ_FIELD(fields, Type);
    READ_FIELD(fields, Object);
}

// No group reads a member that another group fills, so their order is free. A new widget needs a
// line in one of the groups as well as its member, or its pointer stays null until some method
// dereferences it.
void MapMenuBinding::Read(engine::Fields& fields)
{
    ReadMap(fields);
    ReadTopPanel(fields);
    ReadSettings(fields);
    ReadAvatarPicker(fields);
    ReadLivesWait(fields);
    ReadBriefing(fields);
    ReadRealMoneyShop(fields);
    ReadGoldBarShop(fields);
    ReadOffer(fields);
    ReadEffectStage(fields);
}

void MapMenuBinding::ReadMap(engine::Fields& fields)
{
    READ_FIELD(fields, PanelGameMap);
    READ_FIELD(fields, ButtonMapPlay);
    READ_FIELD(fields, ButtonMapBack);
    READ_FIELD(fields, ButtonMapSettings);
    READ_FIELD(fields, ScrollView);
    READ_FIELD(fields, ScrollViewFitter);
    READ_FIELD(fields, ScrollViewLayoutGroup);
    READ_FIELD(fields, ScrollViewContent);
    READ_FIELD(fields, LevelButtonTemplate);
    READ_FIELD(fields, LevelPointer);
    READ_FIELD(fields, FloatingAdsPointer);
    READ_FIELD(fields, ButtonFloatingAds);
    READ_FIELD(fields, ImageAvatarLevelPointer);
    READ_FIELD(fields, ButtonMapReturnTop);
    READ_FIELD(fields, ButtonMapReturnBottom);
    READ_FIELD(fields, ImageAvatarReturnTop);
    READ_FIELD(fields, ImageAvatarReturnBottom);
    READ_FIELD(fields, ButtonRealMoneyShop);
}

void MapMenuBinding::ReadTopPanel(engine::Fields& fields)
{
    READ_FIELD(fields, PanelTop);
    READ_FIELD(fields, TextLives);
    READ_FIELD(fields, TextLivesEndless);
    READ_FIELD(fields, TextLivesTimer);
    READ_FIELD(fields, TextGoldBars);
    READ_FIELD(fields, ButtonLivesTop);
    READ_FIELD(fields, ButtonGoldBarsTop);
    READ_FIELD(fields, ButtonOpenAvatarSelection);
    READ_FIELD(fields, LivesTopAddBadge);
    READ_FIELD(fields, GoldBarsTopAddBadge);
    READ_FIELD(fields, ImageAvatarTop);
    // The order of this list matters: a position in it is the index that SetAvatar takes.
    READ_FIELD(fields, Avatars);
}

void MapMenuBinding::ReadSettings(engine::Fields& fields)
{
    READ_FIELD(fields, PanelSettings);
    READ_FIELD(fields, ButtonSettingsClose);
    READ_FIELD(fields, ButtonSettingsOk);
    READ_FIELD(fields, ButtonSettingsHints);
    READ_FIELD(fields, ToggleSettingsHints);
    READ_FIELD(fields, TextSettingsHints);
    READ_FIELD(fields, ButtonSettingsPrivacy);
    READ_FIELD(fields, ButtonSound);
    READ_FIELD(fields, ButtonSoundOn);
    READ_FIELD(fields, ButtonSoundOff);
    READ_FIELD(fields, ButtonMusic);
    READ_FIELD(fields, ButtonMusicOn);
    READ_FIELD(fields, ButtonMusicOff);
}

void MapMenuBinding::ReadAvatarPicker(engine::Fields& fields)
{
    READ_FIELD(fields, PanelAvatarSelection);
    READ_FIELD(fields, ContentAvatarSelection);
    READ_FIELD(fields, ScrollViewAvatarSelection);
    READ_FIELD(fields, GridAvatarSelection);
    READ_FIELD(fields, ButtonAvatarSelectionTemplate);
    READ_FIELD(fields, SpriteSelectedAvatar);
    READ_FIELD(fields, SpriteDefaultAvatar);
    READ_FIELD(fields, ButtonAvatarSelect);
    READ_FIELD(fields, ButtonAvatarBack);
    // The list may be empty; InitializeAvatarButtons then has nothing to move behind the avatars.
    READ_OPTIONAL(fields, AvatarScrollFillers);
}

void MapMenuBinding::ReadLivesWait(engine::Fields& fields)
{
    READ_FIELD(fields, PanelWaitLives);
    READ_FIELD(fields, TextWaitLivesCount);
    READ_FIELD(fields, TextWaitLivesTimer);
    READ_FIELD(fields, ButtonWaitLivesClose);
    READ_FIELD(fields, ButtonWaitLivesOk);
}

void MapMenuBinding::ReadBriefing(engine::Fields& fields)
{
    READ_FIELD(fields, PanelBriefing);
    READ_FIELD(fields, TextBriefingLevel);
    READ_FIELD(fields, TextBriefingBoosterHint);
    READ_FIELD(fields, ButtonBriefingClose);
    READ_FIELD(fields, ButtonBriefingPlay);
    READ_FIELD(fields, ButtonBriefingAdsContainer);
    READ_FIELD(fields, ButtonBriefingPlayNoAds);
    READ_FIELD(fields, ButtonBriefingPlayAds);
    READ_FIELD(fields, LabelBriefingPlayAdsError);
    READ_FIELD(fields, Boosters);
    READ_FIELD(fields, ObjectiveBinding);
    READ_FIELD(fields, ObjectiveSpriteButterfly);
}

void MapMenuBinding::ReadRealMoneyShop(engine::Fields& fields)
{
    READ_FIELD(fields, PanelRealMoneyShop);
    READ_FIELD(fields, ButtonRealMoneyShopClose);
    READ_FIELD(fields, ButtonRealMoneyShopOk);
    READ_FIELD(fields, ScrollViewRealMoneyShop);
    READ_FIELD(fields, RealMoneyShopItemTemplate);
    READ_FIELD(fields, RealMoneyShopContents);
    READ_FIELD(fields, RealMoneyShopPigRoot);
    READ_FIELD(fields, ButtonRealMoneyShopPigBuy);
    READ_FIELD(fields, TextRealMoneyShopPig);
    READ_FIELD(fields, TextRealMoneyShopPigAmount);
    READ_FIELD(fields, TextRealMoneyShopPigPrice);
    READ_OPTIONAL(fields, RealMoneyShopScrollFillers);
    READ_FIELD(fields, PanelRealMoneyShopError);
    READ_FIELD(fields, TextRealMoneyShopError);
    READ_FIELD(fields, ButtonRealMoneyShopErrorClose);
    READ_FIELD(fields, ButtonRealMoneyShopErrorBack);
}

void MapMenuBinding::ReadGoldBarShop(engine::Fields& fields)
{
    READ_FIELD(fields, PanelGoldBarShop);
    READ_FIELD(fields, TextGoldBarShopTitle);
    READ_FIELD(fields, GoldBarShopItems);
    READ_FIELD(fields, GoldBarShopWatchAds);
    READ_FIELD(fields, GoldBarShopAdsUnavailable);
    READ_FIELD(fields, GoldBarShopAdsAvailable);
    READ_FIELD(fields, TextGoldBarShopGold);
    READ_FIELD(fields, TextGoldBarShopHint);
    READ_FIELD(fields, TextGoldBarShopLives);
    READ_FIELD(fields, GoldBarShopEndlessLivesRoot);
    READ_FIELD(fields, TextGoldBarShopLifeTimer);
    READ_FIELD(fields, ButtonGoldBarShopClose);
    READ_FIELD(fields, ButtonGoldBarShopOk);
    READ_FIELD(fields, PanelGoldBarShopAds);
    READ_FIELD(fields, WindowGoldBarShopAds);
    READ_FIELD(fields, LabelGoldBarShopAdsMessage);
    READ_FIELD(fields, ButtonGoldBarShopAds);
    READ_FIELD(fields, ButtonGoldBarShopClaim);
    READ_FIELD(fields, GoldBarRewardsCheck);
    READ_OPTIONAL(fields, GoldBarRewardsText);
    READ_FIELD(fields, LabelGoldBarRewardsError);
}

void MapMenuBinding::ReadOffer(engine::Fields& fields)
{
    READ_FIELD(fields, PanelGameMapRewardAds);
    READ_FIELD(fields, LabelGameMapRewardAdsError);
    READ_FIELD(fields, ButtonGameMapRewardAdsWatch);
    READ_FIELD(fields, ButtonGameMapRewardAdsClose);
    READ_FIELD(fields, ButtonGameMapRewardAdsUnavailable);
}

void MapMenuBinding::ReadEffectStage(engine::Fields& fields)
{
    READ_FIELD(fields, EffectRenderRoot);
    READ_FIELD(fields, EffectRenderCamera);
    READ_FIELD(fields, EffectCameraColor);
    READ_OPTIONAL(fields, EffectRenderObjectBinding);
}

// Switches off the roots only. Level buttons keep their slots and the roads keep their counts;
// HideAllDynamicContent is what takes those back. The shop's error panel and the ads panel are
// listed beside their shops, so activating just the shop later does not bring an old message back
// with it.
void MapMenuBinding::HideAll()
{
    for (engine::SceneObject* panel : {PanelGameMap, PanelTop, PanelSettings, PanelAvatarSelection, PanelWaitLives,
                                       PanelBriefing, PanelRealMoneyShop, PanelRealMoneyShopError, PanelGoldBarShop,
                                       PanelGoldBarShopAds, PanelGameMapRewardAds, EffectRenderRoot})
        panel->SetActive(false);
}

// Leaves ButtonMapBack and the buttons of the top panel alone; of that panel, only the two badges
// go.
void MapMenuBinding::HideAuxMapButtons()
{
    for (const engine::Button* button :
         {ButtonMapPlay, ButtonMapSettings, ButtonRealMoneyShop, ButtonMapReturnTop, ButtonMapReturnBottom})
        button->SetObjectActive(false);
    for (engine::SceneObject* object : {LivesTopAddBadge, GoldBarsTopAddBadge, FloatingAdsPointer})
        object->SetActive(false);
}

// Shows either the number of lives or the endless mark, while both modes share TextLivesTimer. In
// endless mode ShowLivesCount is skipped, so this call grants no lives that have come due.
void MapMenuBinding::UpdateLivesDisplay()
{
    PlayerData& player = Persistence::Player();
    const bool isEndless = BoosterTools::IsEndless(BoosterType::Lives);
    // Set before the branch, so that the number disappears when endless lives start and comes back
    // when they end.
    TextLives->SetObjectActive(!isEndless);
    if (isEndless) {
        BoosterTools::SetupTimer(&TextLivesEndless->Object(), TextLivesTimer, true,
                                 player.MapEndlessBoostersTime.GetOrDefault(BoosterType::Lives));
        // Going on to ShowLivesCount would overwrite the endless countdown in TextLivesTimer with
        // the ordinary one.
        return;
    }
    TextLivesEndless->SetObjectActive(false);
    ShowLivesCount();
}

// More than a display method: UpdateLives works on the stored player data and returns the
// resulting count. Both texts are written from that one result, so the number and the choice
// between full and countdown cannot disagree.
void MapMenuBinding::ShowLivesCount()
{
    const int lives = Persistence::Player().UpdateLives(Constants::MaxLives, Constants::LifeRespawnSeconds,
                                                        platform::Clock::UtcNow());
    TextLives->SetText(StringPool::GetSimpleNumber(lives));
    // A count above the maximum also reads as full. If the maximum were 5, then 4 lives would show
    // the countdown, while 5 and 6 would both show the full text.
    TextLivesTimer->SetText(lives >= Constants::MaxLives
                                ? Localization::Get("Full Lives")
                                : Localization::Format("Lives Timer Format", LivesTimerWatch::TimeLeft()));
}

void MapMenuBinding::UpdateGoldBarsDisplay()
{
    TextGoldBars->SetText(StringPool::GetSimpleNumber(Persistence::Player().GoldBarsCurrent));
}

// Builds the buttons once, in the order of Avatars, so button i stands for the avatar that
// SetAvatar(i) applies. Later changes to Avatars are not picked up, because a filled list ends the
// call at once. Click handlers are not attached here.
void MapMenuBinding::InitializeAvatarButtons()
{
    if (!ButtonsAvatarSelection.empty())
        return;
    for (const AvatarBinding& avatar : Avatars) {
        const engine::SceneObject& instance = ButtonAvatarSelectionTemplate->Instantiate(ContentAvatarSelection);
        // The child is looked up by this exact name and used unchecked, so the template must
        // contain it, with an Image on it. Only the sprite is set; Offset and Scale are applied in
        // SetAvatar alone.
        instance.FindChild("Image Avatar N")->GetComponent<engine::Image>()->Sprite = avatar.Sprite;
        ButtonsAvatarSelection.push_back(instance.GetComponent<engine::Button>());
    }
    // The new buttons join a container that may already hold the fillers, so these are moved
    // behind them. Sending them last one after another keeps their own order: A, then B, ends as
    // A, B.
    for (engine::SceneObject* filler : AvatarScrollFillers)
        filler->SetAsLastSibling();
}

// With 8 avatars, -3 becomes 0 and 12 becomes 7. The lower bound is applied last, so an empty list
// gives 0 and not -1. The size is cast before the subtraction, since an unsigned 0 - 1 would wrap
// to a huge number.
int MapMenuBinding::ClampAvatarIndex(int index) const
{
    return std::max(0, std::min(index, static_cast<int>(Avatars.size()) - 1));
}

// An index out of range picks the nearest avatar, but an empty list makes at() throw. The choice
// is only displayed: nothing is saved, and the picker's buttons stay as they are.
void MapMenuBinding::SetAvatar(int index)
{
    const AvatarBinding& avatar = Avatars.at(ClampAvatarIndex(index));
    for (engine::Image* image :
         {ImageAvatarTop, ImageAvatarLevelPointer, ImageAvatarReturnTop, ImageAvatarReturnBottom}) {
        // Scale and offset belong to the sprite, so the three change together; the previous
        // avatar's values would misplace the new face. All four frames are written in one go to
        // keep them showing the same one.
        image->Sprite = avatar.Sprite;
        image->Object().SetLocalScale(avatar.Scale);
        image->Object().SetAnchoredPosition(avatar.Offset);
    }
}

} // namespace thicket
