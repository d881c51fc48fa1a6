/*
 * Presents a level before it starts: its objectives, the boosters to take along and the ways to
 * play. PostInitialize fills the panel, or goes straight on to the level when its tutorial turns
 * the briefing off. After that, taps change the booster choice in the player data, from which the
 * hint text is rebuilt, and Update refreshes the boosters when the clock's second changes. The
 * shop and the reward video are given a new briefing made by Over as a way back, so the level and
 * the map visit survive the detour.
 */
#include "screens/map/LevelBriefingState.h"

#include "board/level/TutorialDescriptor.h"
#include "board/style/GameStyleModel.h"
#include "common/DebugExt.h"
#include "common/InterfaceExt.h"
#include "common/Localization.h"
#include "data/Persistence.h"
#include "effects/boosters/BoosterTools.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "screens/level/PlayRewardAdsState.h"
#include "screens/level/StartPlayingState.h"
#include "screens/menu/MainMenuState.h"
#include "screens/menu/MenuScreens.h"
#include "screens/shop/GoldBarShopState.h"
#include "screens/victory/RewardDailyBoosterGameState.h"
#include "services/AnalyticsExt.h"
#include "shell/MainModel.h"

#include <fmt/args.h>

#include <algorithm>

namespace thicket {

using namespace MenuScreens;
using InterfaceExt::SafeOnClick;

namespace {

constexpr int MovesInGift = 3;

std::string_view TaskKey(const GameObjective& objective)
{
    switch (objective.Type) {
    case GameObjectiveType::RegularItem: return "Collect Jewels";
    case GameObjectiveType::DropDownItem: return "Collect Acorns";
    case GameObjectiveType::Flowers: return "Mend Flowers";
    // Effects need a second look: butterflies have a text of their own, and the other effects
    // share one.
    case GameObjectiveType::Effect:
        return objective.Effect == EffectType::Butterfly ? "Activate Butterflies" : "Activate Effects";
    case GameObjectiveType::NoMatchItem: return "Break Rocks";
    case GameObjectiveType::FrozenCells: return "Melt Ice";
    case GameObjectiveType::BlockedCells: return "Clean Leaves";
    case GameObjectiveType::Barriers: return "Clean Fossils";
    case GameObjectiveType::ColorFrames: return "Break Frames";
    default: return {};
    }
}

// Empty text counts as blank too, since the search then finds nothing and returns npos.
bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// An activation mark counts only with stock behind it, so one left from a booster since used up
// has no effect here. Endless boosters need neither mark nor stock.
bool IsTakenAlong(BoosterType type)
{
    const PlayerData& player = Persistence::Player();
    return (player.ActivatedBoosters.GetOrDefault(type) && player.Boosters.GetOrDefault(type) > 0)
        || BoosterTools::IsEndless(type);
}

// The sentence that names the boosters the level will start with; empty when there are none.
std::string DescribeActiveBoosters(const GameLevelModel& level, int levelIndex)
{
    // How many names there are is known only at run time, so they are gathered in a store that
    // vformat can take.
    fmt::dynamic_format_arg_store<fmt::format_context> names;
    int count = 0;
    for (const BoosterBinding& booster : MapMenu().Boosters) {
        if (IsTakenAlong(booster.Type) && !BoosterTools::IsDisallowed(booster.Type, level, levelIndex)) {
            names.push_back(Localization::Get(booster.TextKeyWith));
            ++count;
        }
    }
    if (count == 0)
        return {};

    std::string format;
    // The key depends on the count: two boosters look up "Booster Active 2 Format", and the names
    // fill it in the order of the menu's list. A missing or blank text is logged and the sentence
    // left out.
    if (Localization::TryGet(fmt::format("Booster Active {0} Format", count), format) && !IsBlank(format))
        return fmt::vformat(format, names);
    DebugExt::LogWarning(fmt::format("Can't find format for {} active booster(s)", count),
                         DebugErrorCode::BoosterStringFormat);
    return {};
}

} // namespace

LevelBriefingState::LevelBriefingState(int levelIndex, bool restoreAllowed, std::optional<int> activeButtonIndex,
                                       BoosterType activateBooster, bool floatingAdsEnabled, float floatingAdsPosition,
                                       bool rewardAdsError)
    : levelIndex(levelIndex)
    , restoreAllowed(restoreAllowed)
    , map{activeButtonIndex, floatingAdsEnabled, floatingAdsPosition}
    , activateBooster(activateBooster)
    , rewardAdsError(rewardAdsError)
{
}

// Builds a fresh briefing over the same map visit, for screens that must be able to lead back
// here.
GameStatePtr LevelBriefingState::Over(const MapVisit& map, int levelIndex, bool restoreAllowed,
                                      BoosterType activateBooster, bool rewardAdsError)
{
    return std::make_shared<LevelBriefingState>(levelIndex, restoreAllowed, map.ActiveButtonIndex, activateBooster,
                                                map.FloatingAdsEnabled, map.FloatingAdsPosition, rewardAdsError);
}

const GameLevelModel& LevelBriefingState::Level() const
{
    return Levels()[levelIndex];
}

// Every difficulty but Regular counts as hard, so a newly added one would get the hard title and
// warning too.
bool LevelBriefingState::IsHard() const
{
    return Level().VisualDifficulty != GameLevelDifficulty::Regular;
}

void LevelBriefingState::PostInitialize()
{
    MapMenuBinding& menu = MapMenu();
    menu.HideAuxMapButtons();
    for (engine::SceneObject* panel : {menu.PanelBriefing, menu.PanelGameMap, menu.PanelTop})
        panel->SetActive(true);
    livesTimer.ShowMapLives();
    SafeOnClick(menu.ButtonBriefingClose, Handler(&LevelBriefingState::OnCloseClicked));
    SetUpPlayButtons();

    // Only the objectives of field 0 are listed, so a level needs at least one field.
    InitializeObjectives(GameStyleModel{GameStyle::Gems}, Level().Fields.at(0).Objectives(), menu.ObjectiveBinding,
                         menu.ObjectiveSpriteButterfly);
    // Indices start at 0 and the titles at 1: index 41 is shown as level 42.
    menu.TextBriefingLevel->SetText(
        Localization::Format(IsHard() ? "Hard Level Format" : "Level Format", levelIndex + 1));
    UpdateBriefingHint();
    RefreshBoosters();

    // A level that skips its briefing starts at once and without a reward booster.
    if (IsSkippedByTutorial())
        Show<StartPlayingState>(levelIndex, false, BoosterType::None);
}

// The video is offered once the first boosters that it could give have been introduced.
bool LevelBriefingState::IsAdsRewardAllowed() const
{
    // The later of the two indices counts: with 11 and 17, the offer can begin at index 17. An
    // empty optional compares below every number, so an empty firstIndex holds nothing back.
    const std::optional<int> firstIndex = std::max(BoosterTools::LockedUpToLevelIndex(BoosterType::ThreeButterflies),
                                                   BoosterTools::LockedUpToLevelIndex(BoosterType::Hypercolor));
    return levelIndex >= firstIndex && BoosterTools::IsPlayWithAdsRewardAllowed(Level(), levelIndex)
        && !Level().IsTutorial();
}

bool LevelBriefingState::IsSkippedByTutorial() const
{
    if (!Level().IsTutorial())
        return false;
    const auto& tutorials = MainModel::Instance().MapTutorials;
    const auto found = tutorials.find(Level().TutorialId);
    // A tutorial id that is not in the map keeps the briefing. The test against end must come
    // first, because found may not be dereferenced otherwise.
    return found != tutorials.end() && found->second->DisableBriefing;
}

void LevelBriefingState::SetUpPlayButtons()
{
    const MapMenuBinding& menu = MapMenu();
    // Kept in a field because OnPlayClicked reports it later.
    adsRewardAllowed = IsAdsRewardAllowed();
    menu.ButtonBriefingAdsContainer->SetActive(adsRewardAllowed);
    // There are two layouts: the single play button, or the ads container with a plain play button
    // beside the video button. After a failed video the second layout stays, but its video button
    // is hidden and the error label shown.
    menu.ButtonBriefingPlay->SetObjectActive(!adsRewardAllowed);
    menu.ButtonBriefingPlayNoAds->SetObjectActive(adsRewardAllowed);
    menu.ButtonBriefingPlayAds->SetObjectActive(adsRewardAllowed && !rewardAdsError);
    menu.LabelBriefingPlayAdsError->SetActive(rewardAdsError);
    SafeOnClick(menu.ButtonBriefingPlay, Handler(&LevelBriefingState::OnPlayClicked));
    SafeOnClick(menu.ButtonBriefingPlayNoAds, Handler(&LevelBriefingState::OnPlayClicked));
    SafeOnClick(menu.ButtonBriefingPlayAds, Handler(&LevelBriefingState::OnPlayWithAdsClicked));
}

void LevelBriefingState::InitializeObjectives(const GameStyleModel& style, const ObjectiveList& objectives,
                                              std::span<const ObjectiveBinding> slots,
                                              const engine::Sprite* butterflySprite)
{
    // Goes over the slots and not the objectives, so that spare slots are hidden: with 4 slots and
    // 2 objectives, slots 2 and 3 are switched off. Objectives beyond the last slot are not shown.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].Root->SetActive(i < objectives.size());
        // The size test has to stay first, as it keeps objectives[i] within the list.
        if (i >= objectives.size() || !ObjectiveBinding::CanShow(objectives[i].Type))
            continue;
        slots[i].Image->Sprite = ObjectiveBinding::IconOf(objectives[i], style, butterflySprite);
        slots[i].TextCount->SetText(Localization::Get(TaskKey(objectives[i])));
    }
}

void LevelBriefingState::UpdateBriefingHint() const
{
    const std::string warning = IsHard() ? Localization::Get("Hard Level Warn") : std::string{};
    const std::string boosters = DescribeActiveBoosters(Level(), levelIndex);
    // The line break goes in only between two sentences, so a lone one has no empty line beside
    // it.
    const bool hasBoth = !IsBlank(warning) && !boosters.empty();
    MapMenu().TextBriefingBoosterHint->SetText(warning + (hasBoth ? "\n" : "") + boosters);
}

void LevelBriefingState::RefreshBoosters()
{
    BoosterTools::SetupBoosters(MapMenu().Boosters, Level(), levelIndex,
                                Handler(&LevelBriefingState::OnBoosterClicked));
    // Noted with every setup, so that Update leaves the boosters alone until the second changes.
    visibleSeconds = platform::Clock::UtcNow().Second();
}

// Keeps the lives countdown and the timers of endless boosters ticking.
void LevelBriefingState::Update(float)
{
    livesTimer.KeepMapLivesCurrent();
    // Testing for a change, and not for a greater value, lets the step from 59 to 0 count as well.
    if (platform::Clock::UtcNow().Second() != visibleSeconds)
        RefreshBoosters();
}

void LevelBriefingState::Destroy()
{
    MapMenu().PanelBriefing->SetActive(false);
    // The buttons belong to the map menu and not to this screen, so its click handlers are taken
    // off them.
    for (const BoosterBinding& booster : MapMenu().Boosters)
        InterfaceExt::RemoveAllListeners(booster.Root->GetComponent<engine::Button>());
}

void LevelBriefingState::OnBack()
{
    OnCloseClicked(nullptr);
}

bool LevelBriefingState::ResetEnvironment()
{
    Show<MainMenuState>();
    return true;
}

void LevelBriefingState::OnBoosterClicked(BoosterBinding& booster, bool isDisallowed)
{
    if (!AcceptClickAndStay() || isDisallowed)
        return;
    // An endless booster comes along anyway, so a tap does not touch its activation mark.
    if (BoosterTools::IsEndless(booster.Type)) {
        UpdateBriefingHint();
        return;
    }

    PlayerData& player = Persistence::Player();
    const bool isInStock = player.Boosters.GetOrDefault(booster.Type) > 0;
    // A reference, so the assignment below changes the choice in the player data itself.
    bool& isOn = player.ActivatedBoosters[booster.Type];
    // In stock, each tap flips the choice. Out of stock the result is off, which also clears a
    // mark left from before.
    isOn = isInStock && !isOn;
    booster.CheckMark->SetActive(isOn);
    // The count and the check mark take turns, so one of the two shows at a time.
    booster.TextCount->SetObjectActive(!isOn);
    UpdateBriefingHint();

    if (!isInStock) {
        // The tap was accepted as one that stays on this screen, but now the shop takes over, so
        // further events are shut out.
        ignoreEvents = true;
        Show<GoldBarShopState>(Over(map, levelIndex, restoreAllowed, booster.Type), nullptr, booster.Type, true, false);
    }
}

void LevelBriefingState::OnPlayClicked()
{
    if (!AcceptClick())
        return;
    Show<StartPlayingState>(levelIndex, restoreAllowed, BoosterType::None);
    AnalyticsExt::Custom("play_basic",
                         {"level", Level().LevelId, "ads_allowed", adsRewardAllowed, "ads_error", rewardAdsError});
}

void LevelBriefingState::OnPlayWithAdsClicked()
{
    if (!AcceptClick())
        return;
    // Chosen before the video starts. The same value goes to the pop-up and to StartPlayingState,
    // so the gift shown is the gift placed on the board.
    const BoosterType gift = BoosterTools::GeneratePlayWithAdsReward(Level(), levelIndex);
    // The screens are built back to front, since each constructor takes the one that follows. A
    // ThreeMoves gift is passed with an amount of 3, any other with 1.
    const auto popUp = std::make_shared<RewardDailyBoosterGameState>(
        nullptr, std::make_shared<StartPlayingState>(levelIndex, restoreAllowed, gift), gift,
        gift == BoosterType::ThreeMoves ? MovesInGift : 1, "Reward Video Ad Game Start", true);
    // A failed video leads to a new briefing with rewardAdsError set, so the player can still
    // start the level without a gift.
    Show<PlayRewardAdsState>(popUp, Over(map, levelIndex, restoreAllowed, BoosterType::None, true), false);
    AnalyticsExt::Custom("play_ads", {"level", Level().LevelId});
}

void LevelBriefingState::OnCloseClicked(engine::SceneObject* widget)
{
    // The back key comes here with a null widget; either way the map visit that opened the
    // briefing is restored.
    if (AcceptClick(widget != nullptr))
        SetState(map.Return());
}

} // namespace thicket
