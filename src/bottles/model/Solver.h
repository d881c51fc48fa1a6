#pragma once

#include "bottles/model/Field.h"

#include <memory>
#include <string>
#include <vector>

namespace thicket::bottles {

// One pour: so many units of a colour, from one bottle to another.
struct Move {
    int From = 0;
    int To = 0;
    int Color = 0;
    int Count = 0;

    bool operator==(const Move&) const = default;
    std::string ToString() const;
};

// A node of the search: a position and the pour that led to it. It owns its children.
class State {
public:
    // The legal pours of a position, by source and then by target. Each becomes a child when it is asked for.
    class Moves {
    public:
        explicit Moves(State& parent)
            : parent(parent)
        {
        }
        // Null after the last.
        State* Next();

    private:
        State& parent;
        int from = 0, to = 0;
    };

    explicit State(bottles::Field field);
    State(const State* parent, bottles::Field field, Move diff);
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State();

    // Null at the root.
    const State* Parent() const { return parent; }
    const bottles::Field& Field() const { return *field; }
    const Move& Diff() const { return diff; }
    const std::vector<std::unique_ptr<State>>& Children() const { return children; }
    // From the root down to this state.
    std::vector<const State*> Path() const;

    Moves AvailableMoves() { return Moves{*this}; }

    // Most pours lead to a position that was reached before. Such a state stays in the tree, without a copy of its own.
    void MarkAsRepeatOf(const State& earlier);
    bool IsRepeat() const { return isRepeat; }

private:
    State& AddChild(int from, int to);

    const State* parent;
    std::shared_ptr<const bottles::Field> field;
    Move diff;
    std::vector<std::unique_ptr<State>> children;
    bool isRepeat = false;
};

// Finds a shortest way to sort the bottles, breadth first. A designer's tool: the game does not call it.
namespace Solver {

// The first solved state, which keeps the whole tree alive; null when no pour leads to one. With `buildAll` the
// search goes on until the tree holds every position that can be reached.
std::shared_ptr<const State> Solve(const Field& field, bool buildAll);

// Writes the positions on the way, and the pours between them, to standard output.
void PrintSolution(const State& solution);

} // namespace Solver

} // namespace thicket::bottles
