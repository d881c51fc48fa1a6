/*
 * Reads tutorial scripts from YAML, one descriptor for each file. LoadTutorials pairs files with
 * parsed documents, each descriptor reads its list of steps, and a step checks its cells through
 * ReadCell. An absent optional key leaves the field as it was, so the order of reads matters
 * wherever one key sets the default of another.
 */
#include "board/level/TutorialDescriptor.h"

#include "board/level/TextGrid.h"
#include "engine/Assets.h"
#include "engine/scene/Fields.h"

#include <cstdlib>

namespace thicket {

namespace {

// Reads `[[x, y], [x, y]]`.
std::pair<Point, Point> ReadTwoCells(const engine::Node& node)
{
    // The size is checked first because both items are indexed below.
    if (!node.IsList() || node.Items.size() != 2)
        node.Fail("expected two cells: [[x, y], [x, y]]");
    return {ReadCell(node.Items[0]), ReadCell(node.Items[1])};
}

} // namespace

// The argument only selects the overload by its type; its value is ignored. The table is static so
// that the returned span stays valid.
std::span<const engine::EnumName<TutorialActionType>> NamesOf(TutorialActionType)
{
    using enum TutorialActionType;
    static constexpr engine::EnumName<TutorialActionType> names[] = {
        {None, "None"},
        {NextStepOnSwap, "NextStepOnSwap"},
        {NextStepOnTap, "NextStepOnTap"},
        {NextStepOnBooster, "NextStepOnBooster"},
    };
    return names;
}

std::span<const engine::EnumName<TutorialSpecialImage>> NamesOf(TutorialSpecialImage)
{
    using enum TutorialSpecialImage;
    static constexpr engine::EnumName<TutorialSpecialImage> names[] = {
        {None, "None"},           {Butterfly, "Butterfly"},   {Vertical, "Vertical"}, {Horizontal, "Horizontal"},
        {Explosion, "Explosion"}, {Hypercolor, "Hypercolor"},
    };
    return names;
}

void TutorialStep::Read(engine::Fields& fields)
{
    READ_FIELD(fields, Action);
    // The default follows from the action, so this stands after Action is read and before the file
    // may override it. A NextStepOnTap step without the key gets true; with "FullBlock: false" it
    // gets false.
    FullBlock = Action == TutorialActionType::NextStepOnTap;
    READ_OPTIONAL(fields, FullBlock);

    if (const engine::Node* move = fields.Take("Move")) {
        const auto [from, to] = ReadTwoCells(*move);
        // Counts steps along columns and rows: [3, 4] to [4, 4] is 1 and passes, while the
        // diagonal [3, 4] to [4, 5] is 2 and is refused.
        if (std::abs(from.X - to.X) + std::abs(from.Y - to.Y) > 1)
            move->Fail("the two cells are not neighbours");
        AllowMoveFrom = {from.X, from.Y};
        AllowMoveTo = {to.X, to.Y};
        // Naming a move limits the player to it. The key of that name is read afterwards, so a
        // file can still show a move without enforcing it.
        LimitMovement = true;
    }
    READ_OPTIONAL(fields, LimitMovement);

    // Here the key differs from the name of the field, so it is spelled out instead of using the
    // macro.
    fields.Optional("TopMessage", TopMesssageKey);
    READ_OPTIONAL(fields, TopImage);
    READ_OPTIONAL(fields, SpecialImage);
    READ_OPTIONAL(fields, ShowArrowToObjectives);
    fields.Optional("BottomMessage", BottomMessageKey);
    READ_OPTIONAL(fields, BottomImage);

    if (const engine::Node* window = fields.Take("Uncover")) {
        const auto [first, last] = ReadTwoCells(*window);
        // Equal columns or rows pass, so a window may be one cell wide or high.
        if (first.X > last.X || first.Y > last.Y)
            window->Fail("expected the top left cell, then the bottom right one");
        HideLeft = first.X;
        HideTop = first.Y;
        HideRight = last.X;
        HideBottom = last.Y;
    }
    fields.Optional("Expand", ExpandHide);
}

void TutorialDescriptor::Read(engine::Fields& fields)
{
    READ_OPTIONAL(fields, DisableBriefing);
    fields.Required("Seed", RandomSeed);
    READ_OPTIONAL(fields, Booster);
    READ_FIELD(fields, Steps);
}

std::vector<TutorialDescriptor> LoadTutorials()
{
    const auto files = engine::Assets::Current().List("tutorials", ".yaml");
    const std::vector<engine::Node> documents = engine::LoadDocuments(files);
    // Sized in advance so that one index serves all three lists; this needs the documents in the
    // order of the files.
    std::vector<TutorialDescriptor> tutorials(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        // The id comes from the name alone, "intro.yaml" giving "intro"; Read has no key for it.
        tutorials[i].Id = files[i].stem().string();
        engine::ReadRecord(documents[i], tutorials[i]);
    }
    return tutorials;
}

} // namespace thicket
