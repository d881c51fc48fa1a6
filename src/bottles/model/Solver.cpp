#include "bottles/model/Solver.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <queue>
#include <utility>

#include <fmt/format.h>

namespace thicket::bottles {
namespace {

// The first state to reach each position. The search mostly waits for memory, so this is one flat table, in which a
// look-up touches a position only when its hash matches.
class VisitedPositions {
public:
    // The state that came first to this one's position: itself, when the position is new.
    const State& Visit(const State& state)
    {
        if (2 * count >= entries.size())
            Grow();
        const std::uint64_t hash = HashOf(state.Field());
        Entry& entry = Find(hash, state);
        if (!entry.First) {
            entry = {hash, &state};
            ++count;
        }
        return *entry.First;
    }

private:
    struct Entry {
        std::uint64_t Hash = 0;
        const State* First = nullptr;
    };

    // Field::GetHashCode weighs bottles with the same factor as slots, so that many positions share its code.
    static std::uint64_t HashOf(const Field& field)
    {
        constexpr std::uint64_t GoldenRatio = 0x9e3779b97f4a7c15;
        std::uint64_t hash = 0;
        for (int bottle = 0; bottle < field.BottleCount(); ++bottle)
            hash = (hash + static_cast<std::uint32_t>(field[bottle].GetHashCode())) * GoldenRatio;
        return std::rotl(hash, 32); // the upper half is the better mixed
    }

    // The entry of that position, or the free one where it belongs.
    Entry& Find(std::uint64_t hash, const State& state)
    {
        for (std::size_t place = hash;; ++place) {
            Entry& entry = entries[place % entries.size()];
            if (!entry.First || (entry.Hash == hash && entry.First->Field() == state.Field()))
                return entry;
        }
    }

    void Grow()
    {
        for (const Entry& entry : std::exchange(entries, std::vector<Entry>(2 * entries.size()))) {
            if (entry.First)
                Find(entry.Hash, *entry.First) = entry;
        }
    }

    std::vector<Entry> entries = std::vector<Entry>(2);
    std::size_t count = 0;
};

} // namespace

std::string Move::ToString() const
{
    return fmt::format("{0:2} -> {1:2}; {2:2}*{3:2}", From, To, Color, Count);
}

State* State::Moves::Next()
{
    const bottles::Field& position = parent.Field();
    for (; from < position.BottleCount(); ++from, to = 0) {
        if (position[from].IsEmpty() || position[from].IsSolved())
            continue;
        const int color = position[from].GetTopColor();
        for (; to < position.BottleCount(); ++to) {
            const Bottle& target = position[to];
            if (to != from && !target.IsFull() && (target.IsEmpty() || target.GetTopColor() == color))
                return &parent.AddChild(from, to++);
        }
    }
    return nullptr;
}

State::State(bottles::Field field)
    : State(nullptr, std::move(field), {})
{
}

State::State(const State* parent, bottles::Field field, Move diff)
    : parent(parent)
    , field(std::make_shared<const bottles::Field>(std::move(field)))
    , diff(diff)
{
}

// Descendants are freed in a loop, so that the depth of the tree never becomes the depth of the stack.
State::~State()
{
    while (!children.empty()) {
        const std::unique_ptr<State> last = std::move(children.back());
        children.pop_back();
        std::ranges::move(last->children, std::back_inserter(children));
        last->children.clear();
    }
}

State& State::AddChild(int from, int to)
{
    bottles::Field next = *field;
    Bottle& source = next[from];
    Bottle& target = next[to];
    Move move{from, to, source.GetTopColor()};
    for (; !target.IsFull() && source.ExtractColor(move.Color); ++move.Count)
        target.AddColor(move.Color);
    return *children.emplace_back(std::make_unique<State>(this, std::move(next), move));
}

std::vector<const State*> State::Path() const
{
    std::vector<const State*> path;
    for (const State* state = this; state; state = state->parent)
        path.push_back(state);
    std::ranges::reverse(path);
    return path;
}

void State::MarkAsRepeatOf(const State& earlier)
{
    field = earlier.field;
    isRepeat = true;
}

std::shared_ptr<const State> Solver::Solve(const Field& field, bool buildAll)
{
    const auto root = std::make_shared<State>(field);
    VisitedPositions visited;
    visited.Visit(*root);
    std::queue<State*> queue;
    std::shared_ptr<const State> first;

    for (queue.push(root.get()); !queue.empty(); queue.pop()) {
        for (State::Moves moves = queue.front()->AvailableMoves(); State* child = moves.Next();) {
            if (const State& earlier = visited.Visit(*child); &earlier != child) {
                child->MarkAsRepeatOf(earlier);
                continue;
            }
            child->Field().Validate();
            if (!first && child->Field().IsSolved()) {
                first = {root, child};
                if (!buildAll)
                    return first;
            }
            queue.push(child);
        }
    }
    return first;
}

void Solver::PrintSolution(const State& solution)
{
    const std::vector<const State*> path = solution.Path();
    fmt::print("Moves: {0}\n", path.size());
    for (const State* state : path) {
        if (state->Parent())
            fmt::print("{}\n", state->Diff().ToString());
        fmt::print("{}\n", state->Field().ToString());
    }
}

} // namespace thicket::bottles
