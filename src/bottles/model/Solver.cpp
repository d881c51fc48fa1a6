#include "bottles/model/Solver.h"

#include <algorithm>
#include <iterator>
#include <queue>
#include <unordered_set>

#include <fmt/format.h>

namespace thicket::bottles {
namespace {

// Field::GetHashCode weighs bottles with the same factor as slots, so that many positions share a code.
struct PositionHash {
    std::size_t operator()(const State* state) const
    {
        constexpr std::uint64_t GoldenRatio = 0x9e3779b97f4a7c15;
        const Field& field = state->Field();
        std::uint64_t hash = 0;
        for (int bottle = 0; bottle < field.BottleCount(); ++bottle)
            hash = (hash + static_cast<std::uint32_t>(field[bottle].GetHashCode())) * GoldenRatio;
        return hash;
    }
};

struct SamePosition {
    bool operator()(const State* a, const State* b) const { return a->Field() == b->Field(); }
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
    std::unordered_set<const State*, PositionHash, SamePosition> visited{root.get()};
    std::queue<State*> queue;
    std::shared_ptr<const State> first;

    for (queue.push(root.get()); !queue.empty(); queue.pop()) {
        for (State::Moves moves = queue.front()->AvailableMoves(); State* child = moves.Next();) {
            if (const auto [earlier, isNew] = visited.insert(child); !isNew) {
                child->MarkAsRepeatOf(**earlier);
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
