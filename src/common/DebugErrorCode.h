/*
 * Gives each condition a fixed number, which is the only detail that DebugExt puts into its
 * analytics event. DebugExt also counts and queues by this value, so two conditions with one
 * number would be counted together, and the second would go unreported. For that reason each
 * enumerator spells out its value and no value occurs twice. Numbers rise down the list, with gaps
 * in which a related condition can be added next to its kin.
 */
#pragma once

namespace thicket {

// The unexpected conditions that are reported to analytics. Reports are compared across releases: never renumber.
enum class DebugErrorCode {
    // An ordinary code as far as ReportCode is concerned: unlike Ignore, it is counted and
    // reported.
    Default = 0,
    // The default argument of the logging functions, so a message logged without a code ends up
    // here. ReportCode returns before counting it, and CodeCount gives 0 for it.
    Ignore = 1, // logged, never reported

    // Rewarded ads
    RewardedAdWasAlreadyClosed = 10,
    RewardedAdClosedNoReward = 20,
    RewardedAdFailedOpen = 30,
    RewardedAdClosedBeforeReward = 40,
    RewardedAdAlreadyReceived = 50,
    // Within a group, close variants mostly differ by one and separate conditions by ten: 60 and
    // 61 belong together, and 62 to 69 are still free.
    RewardVideoAlreadyLoading = 60,
    RewardVideoAlreadyAvailable = 61,
    // Since a code is reported only once in a run, the three load failures need numbers of their
    // own; with a shared one, the first kind to occur would hide the others.
    RewardedAdLoadedWithError = 70,
    RewardedAdLoadError = 71,
    RewardedAdLoadException = 72,
    RewardedAdShowWhileLoading = 80,
    RewardedAdShowNotAvailable = 81,
    RewardedAdShowCantShow = 82,

    // Animated-sprite and complex-effect pools
    AnimatedSpritePoolDuplicateItem = 100,
    AnimatedSpritePoolInstanceCount = 101,
    // The instance-count condition has one code for each pool (101, 110, 401 and 677's 600 among
    // them), because the event carries neither the message nor the name of the pool.
    ComplexEffectPoolInstanceCount = 110,

    // The screen that plays a rewarded ad
    PlayRewardAdsStateUnexpectedSuccess = 200,
    PlayRewardAdsStateUnexpectedFailure = 201,

    // Victory sequence
    PreWinWaitAllGameStateReachedMaxUpdates = 300,

    // Lives on leaving a level
    QuitConfirmStateFailedConsumeLife = 310,
    // The same failure as 310, met in another place. Only the number tells the two places apart in
    // a report.
    LoseGameFailedConsumeLife = 311,

    // Real-money shop
    RealMoneyShopStateCantFindProduct = 320,

    // Label pool
    LabelPoolNoLabels = 400,
    LabelPoolInstanceCount = 401,
    LabelPoolDuplicate = 402,

    // Particle systems
    ParticleSystemControllerNoDefaultSprite = 500,
    // The pool starts a new hundred although it shares the heading with the controller, which
    // leaves 501 to 599 free for the latter.
    ParticleSystemPoolInstanceCount = 600,
    ParticleSystemPoolDuplicate = 601,
    ParticleSystemPoolNoItems = 602,

    // Save files
    PersistenceDatabaseMameMismatch = 700,
    PersistenceRestoreFromBackupVersion = 710,
    PersistenceRestoreFromBackupMissing = 711,
    PersistenceDeserialization = 720,
    PersistenceSaveException = 730,
    PersistenceDeleteException = 731,

    // Sprite pool
    SpritePoolEmpty = 800,

    // Items and their states
    ItemBehaviorDestroyStateNotInCascade = 900,
    ItemConsumingStateDestroyBadGroup = 910,
    ItemConsumingStateSkullNotConsumed = 920,
    ItemConsumingStateChainsNotConsumed = 921,
    // The controller's codes fall into two runs: 930 to 934 for groups and behaviours, 940 to 946
    // for views and effects.
    ItemControllerBadGroup = 930,
    ItemControllerIncorrectSetGroup = 931,
    ItemControllerMissingBehavior = 932,
    ItemControllerBehaviorWrongGroup = 933,
    ItemControllerHypercolorWrongGroup = 934,
    ItemControllerViewAlreadyAttached = 940,
    ItemControllerEffectViewAlreadyAttached = 941,
    ItemControllerEffectAlreadyAttached = 942,
    ItemControllerEffectWasAttached = 943,
    ItemControllerEffectOnTrigger = 944,
    ItemControllerEffectOnFrozen = 945,
    ItemControllerEffectOnBehavior = 946,
    ItemCreateEffectStateNotInCascade = 950,
    ItemDestroyParticipationStateNotInGrid = 960,
    ItemDestroySelectionStateHypercolor = 970,
    ItemDestroySelectionStateTriggered = 971,
    ItemDestroySelectionStateFrozen = 972,
    ItemFrozenToIdleStateTriggerIdle = 980,
    ItemIdleStateTriggerIdle = 981,
    ItemIdleStateEffectNoView = 990,
    ItemIdleStateNoEffectWithView = 991,
    // Continues the idle-state codes 981, 990 and 991 in the next hundred. The hundreds digit
    // therefore does not identify a state, and reports have to be matched by the whole number.
    ItemIdleStateWrongDestroyDropdown = 1000,
    ItemMergeStateNoMainController = 1100,
    ItemMergeStateTriggerred = 1101,
    ItemMergeStateFrozen = 1102,
    ItemMergeStateBehavior = 1103,
    ItemRecycleStateNotInGrid = 1200,
    ItemSimpleDestroyStateNotConsuming = 1300,
    ItemSimpleDestroyStateFrozen = 1301,
    UnsupportedPairEffect = 1400,
    ItemTriggerIdleStateFrozen = 1500,
    ItemTriggerIdleStateTriggerCount = 1501,
    ItemTriggerIdleStateUnexpectedBranch = 1502,

    // Boosters and reward draws
    UnsupportedBooster = 1600,
    // The three reward draws have separate codes, so a report shows which draw met the unexpected
    // number.
    GeneratePlayWithAdsRewardUnexpectedRnd = 1700,
    GenerateMapAdsRewardUnexpectedRnd = 1701,
    DailyRewardUnexpectedRnd = 1702,

    // Butterflies
    ButteflyCannotFindTarget = 1800,
    ButteflyChargesRemaining = 1801,

    // Cascade, board, level context and effects
    CascadeScoreNotInCascade = 1900,
    CascadeScoreNotInCascadeEffect = 1901,
    CascadeScoreNotInCascadeProp = 1902,
    NotInCascadeCreate = 1910,
    NotInCascadeCollapse = 1911,
    NotInCascadeDestroyNoMatch = 1912,
    CascadeBeginInCascade = 1920,
    CascadeNoMatchNotReset = 1930,
    DetachedEffectWrongPos = 1940,
    DetachedEffectUnsupported = 1941,
    DispenserWrongType = 1950,
    SetupHypercolorListNoIdle = 1960,
    NoEffectPool = 1970,
    GameContextTooManyExcluded = 1980,
    GameContextOldStyleNoMoves = 1981,
    GameContextNoStyle = 1982,
    GameContextAboveHole = 1983,
    GameContextErrorDispenserOnMap = 1984,
    GameContextPredefinedNoItem = 1990,
    GameContextPredefinedDuplicate = 1991,
    GameContextDisallowedReward = 2000,
    GameContextBoosterNoItem = 2010,
    GameContextAlreadyDestroyed = 2020,
    GameContextSafetyGridNotReady = 2030,
    GameContextSafetyUpdateList = 2031,
    GameContextSafetyStaticPropPool = 2040,
    GameContextSafetyDynamicPropPool = 2041,
    GameContextSafetyItemViewPool = 2042,
    GameStyleError = 2050,
    // Four cases of one condition, numbered singly so that each can be reported in the same run.
    GridCriticalCountCase1 = 2060,
    GridCriticalCountCase2 = 2061,
    GridCriticalCountCase3 = 2062,
    GridCriticalCountCase4 = 2063,
    MatchThreeControllerPreConsumeError = 2070,
    MatchThreeControllerNotTriggeredReattach = 2071,
    MatchThreeControllerMissingReattach = 2072,
    MatchThreeControllerMatchedFound = 2073,
    MatchThreeControllerDestroyBehavior = 2080,
    MatchThreeControllerBadGenerateEffect = 2081,
    MovementDetectorInvalidSourceTutorial = 2090,
    MovementDetectorInvalidDestTutorial = 2091,
    MovementDetectorCheckingSpecial = 2092,
    NineCellsSixLinesControllerNotDestroyed = 2100,

    // Static props
    StaticPropControllerAlreadyInUpdate = 2110,
    StaticPropControllerUnexpectedNull = 2111,
    StaticPropControllerNotInCascade = 2112,
    StaticPropControllerExplodeDestroyed = 2113,
    StaticPropControllerExplodeNotReady = 2114,
    StaticPropControllerDropDownError = 2115,

    // Boosters, input, purchases, map, level start, tutorial, review
    BoosterIsForcedFreeSwapDestroy = 2120,
    BoosterNotForcedFreeSwap = 2121,
    FakePoolWrongItem = 2130,
    IncorrectBoosterActivation = 2140,
    IdleInputStateNotReset = 2150,
    InAppPurchasePendingCallback = 2160,
    InAppPurchaseNoBundle = 2161,
    InAppPurchaseInitFailed = 2162,
    InAppPurchaseFailed = 2163,
    BoosterStringFormat = 2170,
    MapCountActiveSlotsNotZero = 2180,
    MapCountActiveSlotsLessZero = 2181,
    StartNoLives = 2190,
    NoTouchUp = 2200,
    TutorialNotInTutorial = 2210,
    TutorialCantContinue = 2211,
    TutorialNoMoves = 2212,
    TutorialNotIdle = 2213,
    // The numbers from 2221 to 2999 are unused, so codes for these groups can be added without
    // touching the bottles.
    RateFail = 2220,

    // Bottles
    BothBottlesEmpty = 3000,
    BottleControllerStillBusy = 3010,
    BottleSlotPoolSize = 3020,
    // The highest number so far. A new code need not follow it, but its number must be unused: the
    // language accepts two enumerators with the same value without complaint.
    BottleItemPoolSize = 3021,
};

} // namespace thicket
