/*
 * Fills the level catalogue from the level files and then looks for slips across the whole list.
 * Load hands each parsed document to one LevelReader, refuses a level with a ring of portals, and
 * calls CheckLevels once the list is complete. Faults found while reading throw and stop the load,
 * whereas the findings of CheckLevels are logged and the level stays in the list.
 */
#include "board/level/GameMapModel.h"

#include "board/level/LevelReader.h"
#include "common/DebugExt.h"
#include "engine/Assets.h"
#include "engine/scene/Document.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace thicket {

namespace {

// The least share of the score bar between two stars that keeps them from overlapping.
constexpr float MinStarSpacing = 0.184f;

std::string Lowercase(std::string text)
{
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void Report(std::string_view finding, const GameLevelModel& level, int index, std::string_view details = "")
{
    DebugExt::LogError(fmt::format("{}: {}; level index: {}{}", finding, level.LevelId, index, details));
}

void CheckStars(const GameLevelModel& level, int index)
{
    // The checks go from coarse to fine and stop at the first finding. Past them the scores are
    // positive and strictly rising, so the gaps below are positive too.
    const std::array stars{level.OneStarScore, level.TwoStarsScore, level.ThreeStarsScore};
    if (std::ranges::count(stars, 0) > 0)
        return Report("Level has no score for stars", level, index);
    if (std::ranges::min(stars) < 0)
        return Report("Level has negative score for stars", level, index);
    if (stars[0] >= stars[1] || stars[1] >= stars[2])
        return Report("Level has wrong score for stars setup", level, index);

    // Scores 1000, 2000 and 3000 with no fourth score give gaps of 0.33, which pass. A fourth
    // score of 6000 shrinks the same gaps to 0.17, which is under the minimum and gets reported.
    const auto share = [&](int score) { return static_cast<float>(score) / static_cast<float>(level.FullScore()); };
    const float firstGap = share(stars[1]) - share(stars[0]);
    const float secondGap = share(stars[2]) - share(stars[1]);
    if (firstGap < MinStarSpacing || secondGap < MinStarSpacing) {
        Report("Level has score thresholds, which will cause overlapping stars", level, index,
               fmt::format("; {}; {}", firstGap, secondGap));
    }
}

} // namespace

void GameMapModel::Load(const ItemSetup& setup)
{
    const auto files = engine::Assets::Current().List("levels", ".yaml");
    if (files.empty())
        throw engine::AssetError("levels: there are no level files");

    const LevelReader reader(setup);
    Levels.clear();
    Levels.reserve(files.size());
    for (const engine::Node& document : engine::LoadDocuments(files)) {
        Levels.push_back(reader.Read(document));
        // Needs the document as well as the level, so that the error can point at the portals in
        // the file.
        RefusePortalRings(Levels.back(), document);
    }
    CheckLevels();
}

void GameMapModel::CheckLevels() const
{
    std::set<std::string> tutorialIds;
    std::set<std::string> levelIds;
    std::set<int> levelNumbers;
    for (int index = 0; index < LevelCount(); ++index) {
        const GameLevelModel& level = Levels[index];
        // insert yields false for an id already seen, so the first holder of an id passes and the
        // later ones are logged. Ids that differ only in case count as equal.
        if (level.IsTutorial() && !tutorialIds.insert(Lowercase(level.TutorialId)).second) {
            DebugExt::LogError(fmt::format("Duplicate tutorial: {}; level index: {}; level Id: {}", level.TutorialId,
                                           index, level.LevelId));
        }
        if (!level.IsTutorial() && std::ranges::any_of(level.Fields, &GameFieldElement::IsTutorialOnly))
            Report("Tutorial only field in a level, which is not a tutorial", level, index);
        if (!levelIds.insert(Lowercase(level.LevelId)).second)
            Report("Duplicate level Id", level, index);
        if (!levelNumbers.insert(level.LevelNumber).second)
            Report("Duplicate level number", level, index);
        for (const GameFieldElement& field : level.Fields) {
            if (field.Objectives().empty())
                Report("Level has a field with no objectives", level, index);
        }
        if (level.SwapLimit == 0)
            Report("Level has no swap limit", level, index);
        if (!Lowercase(level.LevelId).starts_with("test"))
            CheckStars(level, index);
        // Compares with the neighbour only: of the numbers 5, 3, 4 just the 3 is reported. A
        // number equal to the one before it is logged here and as a duplicate.
        if (index > 0 && level.LevelNumber <= Levels[index - 1].LevelNumber)
            Report("Level numers are not ordered", level, index);
        // With six colours, an ItemCount of 5 and two excluded colours make 7 and are reported.
        if (level.ItemCount + level.ExcludedItemCount() > Constants::MaxItemCount)
            Report("Too many items excluded in level", level, index);
    }
}

} // namespace thicket
