/*
 * Rates each possible swap by acting out its immediate effect on a private copy of the board.
 * Choose offers the neighbours of every cell to Worth, which turns down impossible moves and gives
 * the others a fresh Trial. Trial::Play exchanges the items, then tries a bomb, a pair of specials
 * and plain matches, in that order. Their effects spread through the hit and blast methods, which
 * call each other and add to one running worth. Items are not removed and nothing falls, so
 * cascades count only through fixed bonuses.
 */
#include "autoplay/MoveChooser.h"

#include <algorithm>
#include <map>

namespace thicket {
namespace {

using enum EffectType;
using Cell = BoardSketch::Cell;

// What things are worth, in plain jewels.
constexpr float GoalItemWorth = 4;
// Also paid for a wanted NoMatchObject item.
constexpr float GoalPropWorth = 7;
constexpr float ObstacleWorth = 2;
constexpr float ChainsWorth = 5;
constexpr float GoalSpecialWorth = 12;
constexpr float AcornStepWorth = 5;
constexpr float ButterflyWorth = 4;
// Low matches stir more of the board, and matches near a goal bring new jewels to it.
constexpr float DepthWorth = 0.08f;
constexpr float NearGoalWorth = 0.4f;
// Moves that differ by less than this look the same to the player.
constexpr float Indifference = 1.5f;

// These are offsets, not cells; only X and Y are read.
constexpr Point Sides[] = {{-1, 0, true}, {1, 0, true}, {0, -1, true}, {0, 1, true}};

Point Shifted(Point cell, int dx, int dy)
{
    return {cell.X + dx, cell.Y + dy};
}

bool IsLine(EffectType effect)
{
    return effect == Horizontal || effect == Vertical;
}

// What a special is worth lying on the board, ready for a later move.
float StoredWorth(EffectType effect)
{
    switch (effect) {
    case None: return 0;
    case HyperColor: return 22;
    case NineCells: return 11;
    default: return 7;
    }
}

// Plays the first beat of one move out on a copy of the board, and adds up what it achieves.
class Trial {
public:
    explicit Trial(const BoardSketch& sketch)
        : board(sketch)
    {
    }

    std::optional<float> Play(Move move);

private:
    void Exchange(Move move);
    bool Combine(Point cell, Point partner);
    bool FireBomb(Point bomb, Point partner);
    bool Match(Point cell);
    bool HasGroup(Point cell, int group) const;
    int Reach(Point cell, int dx, int dy) const;

    void HitByMatch(Point cell);
    void HitByBlast(Point cell);
    void HitBarrier(Point cell);
    void Clear(Point cell);
    void Explode(Point cell, EffectType effect);
    void Blast(Point center, int reachX, int reachY);
    void HitColor(int group, EffectType turnedInto);
    EffectType Spend(Point cell);

    float PropWorth(PropType kind) const { return board.Wants(kind) ? GoalPropWorth : ObstacleWorth; }
    float FlightWorth() const;
    float PlaceWorth(Point cell) const;
    bool IsOnAcornsWay(Point cell) const;
    int CommonestColor() const;

    // A copy of its own, because a trial swaps items and spends specials. A Trial therefore serves
    // for one move.
    BoardSketch board;
    // Cells already struck. A cell in here is not struck again, which prevents double pay and ends
    // the recursion when specials set each other off.
    CellSet hit;
    float worth = 0;
};

std::optional<float> Trial::Play(Move move)
{
    // From here on the dragged item lies at To and its partner at From.
    Exchange(move);
    // Either item may be the bomb, so both ways are tried. Bombs come before Combine, which would
    // otherwise price a bomb beside another special as a mere pair of blasts.
    if (FireBomb(move.To, move.From) || FireBomb(move.From, move.To) || Combine(move.To, move.From))
        return worth;
    // Both sides are worked out before the || below, which would otherwise skip the partner's
    // match once the dragged item has matched.
    const bool draggedMatches = Match(move.To);
    const bool partnerMatches = Match(move.From);
    return draggedMatches || partnerMatches ? std::optional(worth) : std::nullopt;
}

void Trial::Exchange(Move move)
{
    Cell& from = board.At(move.From);
    Cell& to = board.At(move.To);
    const auto isWantedAcorn = [this](const Cell& cell) {
        return cell.Behavior == ItemBehavior::DropDownObject && board.Wants(cell.Group);
    };
    // An acorn dragged from row 3 to row 4 gives 1 * (1 - 0) = 1 step, worth 5; if the partner is
    // the acorn it rises, which costs 5. Two wanted acorns cancel out, and so does a sideways
    // move. This must be read before the swap.
    const int descent = (move.To.Y - move.From.Y) * (isWantedAcorn(from) - isWantedAcorn(to));
    worth += AcornStepWorth * static_cast<float>(descent);
    // Only the item's fields change places. Props, frame, portal and CanSwap belong to the cell
    // and stay.
    std::swap(from.Group, to.Group);
    std::swap(from.Effect, to.Effect);
    std::swap(from.Behavior, to.Behavior);
}

// Takes the special off its cell. Half of its stored worth is lost, so that it is not wasted for nothing.
EffectType Trial::Spend(Point cell)
{
    // The effect is gone from the cell before it goes off, so a blast that comes back cannot set
    // it off again. An unwanted NineCells costs 11 / 2 = 5.5, and a wanted one earns 12 instead.
    const EffectType effect = std::exchange(board.At(cell).Effect, None);
    worth += board.Wants(effect) ? GoalSpecialWorth : -StoredWorth(effect) / 2;
    return effect;
}

bool Trial::FireBomb(Point bomb, Point partner)
{
    // A copy, not a reference: Spend wipes the partner's effect, which HitColor still needs below.
    const Cell other = board.At(partner);
    if (!board.At(bomb).IsColorBomb() || !(other.HasColor() || other.IsColorBomb()))
        return false;
    Spend(bomb);
    Spend(partner);
    // The bomb's effect is already spent, so this counts its cell without setting it off as if it
    // had been struck by chance.
    Clear(bomb);
    if (other.IsColorBomb())
        Blast(bomb, Constants::GridWidth, Constants::GridHeight);
    else
        HitColor(other.Group, other.Effect);
    return true;
}

bool Trial::Combine(Point cell, Point partner)
{
    if (board.At(cell).Effect == None || board.At(partner).Effect == None)
        return false;
    // Both are spent before any blast, or the blast would set the partner off a second time.
    const EffectType a = Spend(cell);
    const EffectType b = Spend(partner);
    // With no prop goal open a flight is worth 4 + 4 = 8, so two butterflies add 24, and a
    // butterfly with another special 24 + 7 = 31.
    if (a == Butterfly || b == Butterfly) {
        // Three butterflies, or one that carries a blast to where it is needed.
        worth += 3 * FlightWorth() + (a == b ? 0 : GoalPropWorth);
    } else if (a == NineCells && b == NineCells) {
        Explode(cell, TwentyFiveCells);
    } else {
        // Two lines clear one row and one column. With a square blast in the pair, width 1 makes
        // that three rows and three columns.
        const int width = IsLine(a) && IsLine(b) ? 0 : 1;
        Blast(cell, Constants::GridWidth, width);
        Blast(cell, width, Constants::GridHeight);
    }
    return true;
}

bool Trial::HasGroup(Point cell, int group) const
{
    // The bounds test comes first, since the cell may lie off the board. This is also what stops
    // Reach at the edge.
    return IsInsideBoard(cell) && board.At(cell).HasColor() && board.At(cell).Group == group;
}

// How many jewels of the cell's colour follow it in one direction.
int Trial::Reach(Point cell, int dx, int dy) const
{
    int count = 0;
    while (HasGroup(Shifted(cell, dx * (count + 1), dy * (count + 1)), board.At(cell).Group))
        ++count;
    return count;
}

bool Trial::Match(Point cell)
{
    if (!board.At(cell).HasColor())
        return false;
    std::vector<Point> matched;
    const auto addRun = [&](int dx, int dy) {
        // With 1 jewel behind and 2 ahead the length is 4, and the offsets run from -1 to 2. A run
        // that is too short adds no cells, but its length is still returned for the choice of
        // special.
        const int back = Reach(cell, -dx, -dy);
        const int length = back + 1 + Reach(cell, dx, dy);
        for (int i = 0; length >= Constants::MatchLength && i < length; ++i)
            matched.push_back(Shifted(cell, dx * (i - back), dy * (i - back)));
        return length;
    };
    const int row = addRun(1, 0);
    const int column = addRun(0, 1);

    bool hasSquare = false;
    // The cell can be a corner of four different 2 by 2 squares. Cells listed more than once do no
    // harm, as a struck cell is skipped.
    for (const int dx : {-1, 1}) {
        for (const int dy : {-1, 1}) {
            const Point square[] = {cell, Shifted(cell, dx, 0), Shifted(cell, 0, dy), Shifted(cell, dx, dy)};
            if (std::ranges::all_of(square, [&](Point p) { return HasGroup(p, board.At(cell).Group); })) {
                matched.insert(matched.end(), std::begin(square), std::end(square));
                hasSquare = true;
            }
        }
    }

    EffectType made = None;
    // The order decides when shapes overlap: a run long enough for a colour bomb beats a crossing,
    // and a square beats a line.
    if (std::max(row, column) >= Constants::HyperCombo)
        made = HyperColor;
    else if (std::min(row, column) >= Constants::MatchLength)
        made = NineCells;
    else if (hasSquare)
        made = Butterfly;
    else if (std::max(row, column) == Constants::LineCombo)
        made = row > column ? Horizontal : Vertical;
    // Must be looked up before the hits below spend the effects. If the match already holds a
    // special, a new line or colour bomb is not credited, while a NineCells or Butterfly still is.
    const bool holdsSpecial = std::ranges::any_of(matched, [this](Point p) { return board.At(p).Effect != None; });
    if (made != None && (!holdsSpecial || made == NineCells || made == Butterfly)) {
        const bool isWanted = board.Wants(made) || (made == Butterfly && board.Wants(PropType::AnyFlower));
        worth += StoredWorth(made) + (isWanted ? GoalSpecialWorth : 0);
    }

    for (const Point p : matched)
        HitByMatch(p);
    return !matched.empty();
}

void Trial::HitByMatch(Point cell)
{
    // A chained jewel helps to form the match but is not cleared by it, nor does it strike its
    // neighbours. It stays out of the hit set, so a later blast can still break the chains.
    if (hit.Contains(cell) || board.At(cell).Has(PropType::AnyChains))
        return;
    Clear(cell);
    for (const Point side : Sides) {
        const Point neighbour = Shifted(cell, side.X, side.Y);
        if (!IsInsideBoard(neighbour))
            continue;
        // A barrier takes the hit for what is behind it: its cell is then marked, and the Clear
        // below does nothing.
        HitBarrier(neighbour);
        const Cell& other = board.At(neighbour);
        if (other.Behavior == ItemBehavior::NoMatchObject && !other.Has(PropType::AnyImmobilizing))
            Clear(neighbour);
    }
}

void Trial::HitByBlast(Point cell)
{
    if (hit.Contains(cell))
        return;
    if (board.At(cell).Has(PropType::AnyChains)) {
        // Chains use up the blast. Once the cell is marked, the two calls below return at once.
        hit.Add(cell);
        worth += ChainsWorth;
    }
    HitBarrier(cell);
    Clear(cell);
}

void Trial::HitBarrier(Point cell)
{
    if (hit.Contains(cell) || !board.At(cell).Has(PropType::AnyBarrier))
        return;
    hit.Add(cell);
    worth += PropWorth(PropType::AnyBarrier) + PlaceWorth(cell);
}

// One hit on a cell: its ice, or else its item with the block or frame under it.
void Trial::Clear(Point cell)
{
    if (hit.Contains(cell))
        return;
    // Marked before the special goes off, so that blasts leading back here stop.
    hit.Add(cell);
    const Cell& target = board.At(cell);
    // Ice absorbs the hit, so the item under it earns nothing and its special stays quiet.
    if (target.Has(PropType::AnyFreeze)) {
        worth += PropWorth(PropType::AnyFreeze) + PlaceWorth(cell);
        return;
    }
    if (target.Has(PropType::AnyBlock))
        worth += PropWorth(PropType::AnyBlock);
    else if (target.HasColor() && target.Group == target.FrameGroup)
        worth += 2 * PropWorth(PropType::ColorFrame); // only one colour will do, so the chance is rare
    // A block under an empty cell or an acorn has been paid for by now, but there is no item to
    // collect.
    if (!target.HasItem() || target.Behavior == ItemBehavior::DropDownObject)
        return;
    const float goalWorth = target.Behavior == ItemBehavior::NoMatchObject ? GoalPropWorth : GoalItemWorth;
    // A wanted jewel in row 5, away from goals and acorns, gives 1 + 0.08 * 5 + 4 = 5.4.
    worth += 1 + PlaceWorth(cell) + (board.Wants(target.Group) ? goalWorth : 0);
    if (target.Effect != None)
        Explode(cell, Spend(cell));
}

void Trial::Explode(Point cell, EffectType effect)
{
    // A square blast goes off a second time on the jewels that fall in.
    constexpr float SecondBlast = 0.6f;
    // Lets the default case find what its blast has added, including specials it set off: a gain
    // of 10 becomes 16.
    const float before = worth;
    switch (effect) {
    case Horizontal: return Blast(cell, Constants::GridWidth, 0);
    case Vertical: return Blast(cell, 0, Constants::GridHeight);
    case BothLines: Explode(cell, Horizontal); return Explode(cell, Vertical);
    case HyperColor: return HitColor(CommonestColor(), None);
    case Butterfly: worth += FlightWorth(); return;
    default:
        const int reach = effect == TwentyFiveCells ? 2 : 1;
        Blast(cell, reach, reach);
        worth += (worth - before) * SecondBlast;
    }
}

void Trial::Blast(Point center, int reachX, int reachY)
{
    for (const Point cell : AllCells()) {
        // Reach 0 keeps to the centre's own row or column, 1 by 1 covers nine cells and 2 by 2
        // twenty-five. Parts beyond the edge fall away, since only board cells are visited.
        if (std::abs(cell.X - center.X) <= reachX && std::abs(cell.Y - center.Y) <= reachY)
            HitByBlast(cell);
    }
}

void Trial::HitColor(int group, EffectType turnedInto)
{
    for (const Point cell : AllCells()) {
        if (!HasGroup(cell, group))
            continue;
        // The match hit also reaches barriers and blockers next to the jewel but passes over
        // chained jewels; the blast hit then deals with those and does nothing to a cell already
        // struck.
        HitByMatch(cell);
        HitByBlast(cell);
        if (turnedInto != None) {
            worth += board.Wants(turnedInto) ? GoalSpecialWorth : 0;
            Explode(cell, turnedInto);
        }
    }
}

// A butterfly seeks out a goal by itself, and is the only thing that opens a flower.
float Trial::FlightWorth() const
{
    // An open flower goal makes a flight worth 4 + 3 * 7 = 25, against 11 for other prop goals and
    // 8 when there are none.
    if (board.Wants(PropType::AnyFlower))
        return ButterflyWorth + 3 * GoalPropWorth;
    return ButterflyWorth + (board.WantedProps == PropType::None ? GoalItemWorth : GoalPropWorth);
}

float Trial::PlaceWorth(Point cell) const
{
    float place = DepthWorth * static_cast<float>(cell.Y) + (IsOnAcornsWay(cell) ? AcornStepWorth : 0);
    for (const Point side : Sides) {
        const Point neighbour = Shifted(cell, side.X, side.Y);
        // Each side counts once, so a cell gains at most 4 * 0.4 = 1.6 from nearby goals.
        if (IsInsideBoard(neighbour) && board.Wants(board.At(neighbour).Props))
            place += NearGoalWorth;
    }
    return place;
}

bool Trial::IsOnAcornsWay(Point cell) const
{
    // Follows the fall of every wanted acorn until it meets a hole or leaves the board. The
    // acorn's own cell and the hole's cell count as part of the way.
    for (const Point start : AllCells()) {
        if (board.At(start).Behavior != ItemBehavior::DropDownObject || !board.Wants(board.At(start).Group))
            continue;
        // Portals may lead round in a circle.
        Point step = start;
        for (int length = 0; length < Constants::CellCount && IsInsideBoard(step); ++length) {
            if (step == cell)
                return true;
            if (board.At(step).Has(PropType::Hole))
                break;
            // A portal replaces the step down to the next row.
            step = board.At(step).PortalTo.IsValid ? board.At(step).PortalTo : Shifted(step, 0, 1);
        }
    }
    return false;
}

int Trial::CommonestColor() const
{
    // The first entry keeps the map from being empty. Ties go to the lowest group id, and if no
    // jewel has a colour, HitColor finds nothing to strike.
    std::map<int, int> counts{{BoardSketch::NoGroup, 0}};
    for (const Cell& cell : board.Cells)
        counts[cell.Group] += cell.HasColor();
    return std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
}

} // namespace

std::optional<float> MoveChooser::Worth(const BoardSketch& board, Move move)
{
    // To may lie off the board and is tested before it is looked up; From has to be a board cell
    // already. Only From must hold an item, so a jewel may be dragged into an empty cell.
    if (!IsInsideBoard(move.To) || !board.At(move.From).HasItem() || !board.At(move.From).CanSwap
        || !board.At(move.To).CanSwap)
        return std::nullopt;
    return Trial(board).Play(move);
}

std::optional<Move> MoveChooser::Choose(const BoardSketch& board)
{
    std::optional<Move> best;
    float bestWorth = 0;
    for (const Point from : AllCells()) {
        for (const Point side : Sides) {
            const Move move{from, Shifted(from, side.X, side.Y)};
            const std::optional<float> worth = Worth(board, move);
            if (!worth)
                continue;
            // The bonus is at most 1.5, so a move worth 10 can overtake one worth 11 but not one
            // worth 12. Only playable moves draw a number, so the same seed and boards give the
            // same choices.
            const float seen = *worth + Indifference * std::generate_canonical<float, 24>(random);
            // The first playable move is taken whatever its worth, as that may be below the
            // initial 0 when a special is wasted.
            if (!best || seen > bestWorth) {
                best = move;
                bestWorth = seen;
            }
        }
    }
    return best;
}

} // namespace thicket
