/*
 * Turns text drawings into a level, plays it in a headless game and draws the board back as text,
 * so that tests can compare boards as strings. Begin leaves the previous level, installs the new
 * one, sets the seed and enters the level; unless the play screen is asked for, a bare screen then
 * takes over that runs the board and its input. Tests act through Swap, Drag or Tap and call
 * Settle to run frames until the board rests. TearDown compares the logged error codes with those
 * announced through ExpectCode.
 */
#include "support/BoardFixture.h"

#include "board/CascadeTracker.h"
#include "board/input/InputController.h"
#include "board/level/GameMapModel.h"
#include "board/level/LevelMarks.h"
#include "board/level/LevelReader.h"
#include "board/level/TextGrid.h"
#include "board/style/GameStyleModel.h"
#include "common/DebugExt.h"
#include "common/Rnd.h"
#include "data/Persistence.h"
#include "effects/ButterflyController.h"
#include "effects/HypercolorProjectileController.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "items/states/SwapStates.h"
#include "platform/Clock.h"
#include "screens/level/QuitState.h"
#include "screens/level/StartPlayingState.h"
#include "shell/Application.h"
#include "shell/MainModel.h"
#include "support/TestProcess.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace thicket {

namespace {

constexpr int Finger = 0;
// RunUntil gives up after 3600 frames.
constexpr int PatienceFrames = 60 * 60;
constexpr const char* TutorialId = "test";

// Runs a board and its input, and nothing else. Without a level it does nothing.
class BareBoardState final : public GameState {
public:
    // Without a context the screen is an idle place to go, which EndLevel uses as the target of
    // quitting.
    explicit BareBoardState(std::shared_ptr<GameContext> context = nullptr)
        : context(std::move(context))
    {
    }

    void PostInitialize() override { ResetAllInputStates(); }
    GameContext* GetGameContext() const override { return context.get(); }

    void ResetAllInputStates() override
    {
        if (context)
            context->Input().ResetAllInputStates(*context);
    }

    void Update(float deltaTime) override
    {
        if (!context)
            return;
        // Tests stir the board behind the fingers' backs; in the game, whoever does so tells them to wait.
        if (!wasBusy && context->IsAnythingInProgress())
            context->Input().ResetAllInactiveInputStates(*context);
        context->Update(deltaTime, false);
        context->Input().Update(deltaTime, *context);
        // Read after the input has run, so a move that a finger started in this frame is not taken
        // for one made by the test.
        wasBusy = context->IsAnythingInProgress();
    }

private:
    std::shared_ptr<GameContext> context;
    // Starts as busy because PostInitialize resets the input anyway, so the first frame need not
    // do it again.
    bool wasBusy = true;
};

// A drawing of any size up to the board's.
class Sketch {
public:
    // Splits the text into rows at slashes or line breaks and drops empty rows, so a drawing may
    // begin with a line break. The cells are views and not copies, so the text has to outlive the
    // sketch. For "R G/B" the first row ends at 3 and four characters are removed; for the rest,
    // "B", the smaller of 2 and 1 is removed, which ends the loop.
    explicit Sketch(std::string_view text)
    {
        while (!text.empty()) {
            const std::size_t end = std::min(text.find_first_of("/\n"), text.size());
            if (auto row = SplitRow(text.substr(0, end)); !row.empty())
                rows.push_back(std::move(row));
            text.remove_prefix(std::min(end + 1, text.size()));
        }
        if (Width() > Constants::GridWidth || Height() > Constants::GridHeight)
            throw std::invalid_argument("The drawing is larger than the board");
    }

    int Height() const { return static_cast<int>(rows.size()); }
    int Width() const
    {
        std::size_t width = 0;
        for (const auto& row : rows)
            width = std::max(width, row.size());
        return static_cast<int>(width);
    }

    // Rows may differ in length, so the width is checked against the cell's own row. The height is
    // checked first, as it guards the access to that row. Negative coordinates are not checked.
    bool Has(Point cell) const { return cell.Y < Height() && cell.X < std::ssize(rows[cell.Y]); }
    std::string_view At(Point cell) const { return Has(cell) ? rows[cell.Y][cell.X] : "."; }

private:
    std::vector<std::vector<std::string_view>> rows;
};

// Writes a layer as a YAML block of text. The space before every mark both separates the marks
// and, at the start of a row, gives the indentation that keeps the row inside the block. This
// relies on AllCells going row by row from X = 0.
std::string Layer(std::string_view key, const std::function<std::string_view(Point)>& marksAt)
{
    std::string text = fmt::format("{}: |", key);
    for (const Point cell : AllCells())
        text += fmt::format("{} {}", cell.X == 0 ? "\n" : "", marksAt(cell));
    return text + "\n";
}

engine::Node LevelDocument(const TestLevel& level)
{
    const Sketch items(level.Items), board(level.Board), cover(level.Cover), frames(level.Frames);
    // A cell that neither drawing reaches becomes a hole, so a drawing of 3 x 3 cells is a board
    // of that size in the corner with holes around it. A "#" among the items makes a hole as well,
    // and the Items layer then shows that cell as ".".
    const auto boardMarks = [&](Point cell) {
        return items.At(cell) == "#" || (!items.Has(cell) && !board.Has(cell)) ? "#" : board.At(cell);
    };
    const std::string yaml = level.Yaml + "\n" + Layer("Board", boardMarks)
        + Layer("Items", [&](Point cell) { return items.At(cell) == "#" ? "." : items.At(cell); })
        + Layer("Cover", [&](Point cell) { return cover.At(cell); })
        + Layer("Frames", [&](Point cell) { return frames.At(cell); });

    engine::Node document = engine::ParseDocument(yaml, "test level");
    // The doubled braces are how fmt writes single ones. The number counts from one, so index 0
    // becomes level 1.
    const engine::Node defaults =
        engine::ParseDocument(fmt::format("{{Id: Test, Number: {}, Moves: 50, Stars: [1000, 2000, 3000], "
                                          "Objectives: [{{Collect: Red, Count: 9999}}], Tutorial: {}}}",
                                          level.Index + 1, level.Tutorial.Steps.empty() ? "''" : TutorialId),
                              "test level defaults");
    for (const engine::Node& entry : defaults.Items) {
        // What the level's own Yaml states wins; a default fills in just for a key that is
        // missing.
        if (!document.Find(entry.Key))
            document.Items.push_back(entry);
    }
    return document;
}

// Puts the level into the catalogue, which is padded to reach its index.
void Install(const TestLevel& level)
{
    MainModel& main = MainModel::Instance();
    std::vector<GameLevelModel>& levels = main.Map->Levels;
    while (std::ssize(levels) <= level.Index) {
        // Copies the last level, so the catalogue must not be empty. With 20 levels and index 22,
        // three fillers are added, and the last of them is then replaced by the test's level.
        GameLevelModel filler = levels.back();
        filler.LevelId = fmt::format("Filler{}", ++filler.LevelNumber);
        levels.push_back(std::move(filler));
    }
    levels[level.Index] = LevelReader(*main.ItemSetup).Read(LevelDocument(level));
}

// A level takes its seed from the low bits of the clock, so the clock is moved on to where they are the seed.
void SeedNextLevel(int seed)
{
    // Unsigned subtraction wraps around, so the clock never has to go back. For seed 5 with the
    // clock at 7 the result is 4294967294 ticks, after which the low 32 bits are 5.
    const unsigned ticks = static_cast<unsigned>(seed) - static_cast<unsigned>(Rnd::ClockSeed());
    platform::Clock::Advance(platform::TimeSpan{ticks});
    // These orders are kept outside the level and would carry over from the one before, so the
    // same seed could play out differently.
    ButterflyController::ResetPropTypeOrderGroup();
    ButterflyController::ResetOrbits();
    HypercolorProjectileController::ResetLineActivation();
}

} // namespace

struct BoardFixture::Parts {
    // The first member, so it is built before the others and destroyed after them; the context is
    // let go while the game still stands.
    Application App{ApplicationOptions::Headless()};
    TutorialDescriptor Tutorial;
    std::shared_ptr<GameContext> Context;
    // Held for comparing addresses, not for use, so these pointers are never followed.
    std::set<const ItemController*> FirstItems;
    std::set<int> ExpectedCodes;
    int Width = 0;
    int Height = 0;
};

BoardFixture::BoardFixture()
    : parts(std::make_unique<Parts>())
{
    parts->App.StepToTitleScreen();
}

// Defined here because std::unique_ptr needs the complete type of Parts to delete it.
BoardFixture::~BoardFixture() = default;

void BoardFixture::TearDown()
{
    // Leaves the level first, so errors logged while quitting are counted too.
    EndLevel();
    std::set<int> codes;
    for (const auto& [code, count] : DebugExt::CodeCounts()) {
        if (code != DebugErrorCode::Ignore)
            codes.insert(static_cast<int>(code));
    }
    // The sets have to be equal, so an announced code that never came fails as well. How often a
    // code came does not matter.
    EXPECT_EQ(codes, parts->ExpectedCodes) << "error codes in the log";
    EXPECT_EQ(TestProcess::UncaughtCount(), 0);
}

// Enters the level without running a frame in it, for tests that look at its first moment. Start
// also waits until the board rests.
void BoardFixture::Begin(const TestLevel& level)
{
    EndLevel();
    Install(level);
    // Follows EndLevel, which may run a frame, so that the clock is set right before the level is
    // made.
    SeedNextLevel(level.Seed);

    MainModel& main = MainModel::Instance();
    // The map of tutorials takes a pointer, so the copy lives in the parts and not on the stack.
    parts->Tutorial = level.Tutorial;
    parts->Tutorial.Id = TutorialId;
    parts->Tutorial.RandomSeed = level.Seed;
    main.MapTutorials[TutorialId] = &parts->Tutorial;

    main.SetState(std::make_shared<StartPlayingState>(level.Index, false, level.Reward));
    // Shares ownership of the context, which keeps it alive when the bare screen replaces the one
    // that made it.
    parts->Context = main.State()->GetGameContext()->shared_from_this();
    if (!level.PlayScreen)
        main.SetState(std::make_shared<BareBoardState>(parts->Context));

    const Sketch items(level.Items), board(level.Board);
    parts->Width = std::max(items.Width(), board.Width());
    parts->Height = std::max(items.Height(), board.Height());
    // Taken before any frame has run, so whatever falls in later counts as a refill.
    parts->FirstItems = {Grid().Items.begin(), Grid().Items.end()};
}

void BoardFixture::Start(const TestLevel& level)
{
    Begin(level);
    Settle();
}

void BoardFixture::EndLevel()
{
    // Without a game in progress, the level has already been left through its own screens.
    if (const auto context = std::exchange(parts->Context, nullptr); context && context->Player.CurrentGame) {
        MainModel::Instance().SetState(std::make_shared<QuitState>(context, std::make_shared<BareBoardState>(), true));
        Step();
    }
}

void BoardFixture::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        parts->App.Step(FrameTime);
}

void BoardFixture::Wait(float seconds)
{
    // Rounds to the nearest frame, as cutting off a quotient just below a whole number would lose
    // one.
    Step(static_cast<int>(std::lround(seconds / FrameTime)));
}

void BoardFixture::RunUntil(const std::function<bool()>& done, std::string_view what, std::source_location caller)
{
    // Asks before each frame, so a condition that already holds costs no frame.
    for (int frame = 0; !done(); ++frame) {
        if (frame == PatienceFrames)
            throw std::runtime_error(fmt::format("Gave up waiting for {} ({}:{}), on this board: {}", what,
                                                 caller.file_name(), caller.line(), FullText()));
        Step();
    }
}

void BoardFixture::Settle(std::source_location caller)
{
    // The fingers need a frame or two of rest before they play again.
    constexpr int RestFrames = 3;
    int rest = 0;
    RunUntil(
        [&] {
            // Any activity starts the count again. The fourth quiet check in a row ends the wait,
            // so at least three frames pass even on a board that is at rest from the start.
            rest = Context().IsAnythingInProgress() ? 0 : rest + 1;
            return rest > RestFrames;
        },
        "the board to settle", caller);
}

// Starts the swap on the items themselves, without a finger. An empty target cell has no partner
// and needs a state of its own. The input is reset afterwards because the board changed without
// it.
void BoardFixture::Swap(Point from, Point to)
{
    if (ItemController* partner = Grid().Item(to))
        ItemSwapState::BeginSwap(Item(from), *partner);
    else
        NullItemSwapState::BeginSwap(Item(from), to);
    Context().Input().ResetAllInputStates(Context());
}

// Press, move and release get a frame each, so the game sees them one after another as it would
// from a real finger.
void BoardFixture::Drag(Point from, Point to)
{
    engine::Input& input = engine::Input::Current();
    input.Press(Finger, ScreenPosition(from));
    Step();
    input.Move(Finger, ScreenPosition(to));
    Step();
    input.Release(Finger, ScreenPosition(to));
    Step();
}

void BoardFixture::Tap(Point cell)
{
    Drag(cell, cell);
}

engine::Vec2 BoardFixture::ScreenPosition(Point cell)
{
    const MainModel& main = MainModel::Instance();
    // Goes from the cell to a place in the play field, from there to the world and then through
    // the camera to the screen, so the fingers hit the cell at whatever size the screen has.
    return main.MainCamera->WorldToScreen(main.PlayField->LocalToWorld(GridModel::WorldPos(cell)));
}

std::string BoardFixture::Text() const
{
    return Draw(false);
}

std::string BoardFixture::FullText() const
{
    return Draw(true);
}

// Draws the part of the board that the level's drawings cover, with rows parted by " / ", as in "R
// G / ? B". A plain item that was not there at the beginning is a refill and shows as "?" unless
// refills are asked for, so expected texts need not name what fell in. Items with an effect or a
// special behaviour are written out in either case.
std::string BoardFixture::Draw(bool showRefills) const
{
    std::string text;
    for (int y = 0; y < parts->Height; ++y) {
        for (int x = 0; x < parts->Width; ++x) {
            const ItemController* item = Grid().Item(x, y);
            const bool isRefill = item && item->Effect() == EffectType::None
                && item->Behavior() == ItemBehavior::Default && !parts->FirstItems.contains(item);
            text += x > 0 ? " " : y > 0 ? " / " : "";
            text += isRefill && !showRefills ? "?" : TextAt({x, y});
        }
    }
    return text;
}

std::string BoardFixture::TextAt(Point cell) const
{
    const ItemController* item = Grid().Item(cell);
    // Tells a hole in the board from a cell that is merely empty at the moment.
    if (!item)
        return Grid().IsHole(cell.X, cell.Y) ? "#" : "_";

    const std::vector<int>& groups = Context().GameStyleModel.GroupIds();
    // The marks and the style's group ids share one order, so the position of the id finds the
    // mark. Group goes the other way.
    std::string text(1, LevelMarks::Items.at(std::ranges::find(groups, item->GroupId()) - groups.begin()));
    for (const auto& [mark, effect] : LevelMarks::Specials) {
        // A special whose mark already stands for the item itself is not written twice.
        if (effect == item->Effect() && text.front() != mark)
            text += mark;
    }
    return text;
}

GameContext& BoardFixture::Context() const
{
    if (!parts->Context)
        throw std::logic_error("No level has been started");
    return *parts->Context;
}

ItemController& BoardFixture::Item(Point cell) const
{
    if (ItemController* item = Grid().Item(cell))
        return *item;
    throw std::logic_error(fmt::format("No item at {} on this board: {}", cell, FullText()));
}

int BoardFixture::Group(char mark) const
{
    // A mark that is not in the list has no position there, so at throws std::out_of_range.
    return Context().GameStyleModel.GroupIds().at(LevelMarks::Items.find(mark));
}

// The code is then required and not just allowed: TearDown fails if it never appears.
void BoardFixture::ExpectCode(int code)
{
    parts->ExpectedCodes.insert(code);
}

} // namespace thicket
