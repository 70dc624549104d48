/*
 * Chooses a slide by trying each one on a copy of the board and adding up the matches it leaves in
 * all rows and columns. If no single slide gives a decent match, slides that match nothing are
 * judged by the best that could follow them. It works on the BoardView alone and does not touch
 * the game.
 */
#include "autoplay/BoardPlanner.h"

#include <algorithm>

namespace qv {
namespace {

using Pieces = decltype(BoardView::pieces);

constexpr int SIDE = BoardView::SIDE;
constexpr float BONUS_PER_EXTRA_PIECE = 0.6f;
constexpr float COST_OF_A_BITE = 0.4f;
/// A match that needs two slides takes about twice as long.
constexpr float SET_UP_SHARE = 0.45f;
// Small enough only to decide between slides of nearly equal worth.
constexpr float LARGEST_WHIM = 0.01f;

template <class Visitor> void ForEachLine(const Visitor& visit)
{
    for (const bool isRow : {true, false})
        for (int line = 0; line < SIDE; ++line)
            visit(Slide{isRow, line});
}

/// Visits every slide with the pieces as it leaves them. Frozen cells keep theirs.
template <class Visitor> void ForEachSlide(const BoardView& board, const Pieces& pieces, const Visitor& visit)
{
    ForEachLine([&](Slide slide) {
        // Lists the cells that can move, in order. Pieces pass over the frozen ones: with place 2
        // frozen, a shift of 1 takes the piece at 1 to 3, and the one at 5 round to 0.
        std::array<int, SIDE> loose{};
        int count = 0;
        for (int place = 0; place < SIDE; ++place)
            if (!board.frozen[slide.Cell(place)])
                loose[count++] = slide.Cell(place);

        // One copy serves all shifts, because each shift overwrites every loose cell.
        Pieces after = pieces;
        for (int shift = 1; shift < count; ++shift) {
            for (int i = 0; i < count; ++i)
                after[loose[(i + shift) % count]] = pieces[loose[i]];
            // Takes the shorter way round: with six loose cells a shift of 4 becomes -2, while 3
            // stays 3.
            slide.steps = shift <= count / 2 ? shift : shift - count;
            visit(slide, after);
        }
    });
}

/// Any run of four in a line of six covers the two middle cells.
float WorthOfLine(const BoardView& board, const Pieces& pieces, Slide line)
{
    const auto at = [&](int place) { return pieces[line.Cell(place)]; };
    int first = SIDE / 2 - 1;
    int last = SIDE / 2;
    const int kind = at(first).kind;
    if (kind == BoardView::UNKNOWN || at(last).kind != kind)
        return 0;
    while (first > 0 && at(first - 1).kind == kind)
        --first;
    while (last < SIDE - 1 && at(last + 1).kind == kind)
        ++last;
    const int extra = last - first + 1 - Constants::MIN_MATCH_SIZE;
    if (extra < 0)
        return 0;

    // Five in a row where four are needed, of worth 1, give 1.6, and one biting piece among them
    // lowers that to 1.2. Enough bites make a match worth less than none.
    float worth = board.worth[kind] * (1 + BONUS_PER_EXTRA_PIECE * extra);
    for (int place = first; place <= last; ++place)
        worth -= at(place).bites ? COST_OF_A_BITE : 0;
    return worth;
}

float WorthOfMatches(const BoardView& board, const Pieces& pieces)
{
    float worth = 0;
    ForEachLine([&](Slide line) { worth += WorthOfLine(board, pieces, line); });
    return worth;
}

float WorthOfBestFollowUp(const BoardView& board, const Pieces& pieces)
{
    float best = 0;
    ForEachSlide(board, pieces,
                 [&](Slide, const Pieces& after) { best = std::max(best, WorthOfMatches(board, after)); });
    return best;
}

} // namespace

Slide PlanSlide(const BoardView& board, std::mt19937& whim)
{
    // Like a person, it takes a decent match that is there rather than look for a better one.
    const bool hasDecentMatch = WorthOfBestFollowUp(board, board.pieces) >= SET_UP_SHARE;
    Slide best;
    float bestWorth = -1;
    ForEachSlide(board, board.pieces, [&](Slide slide, const Pieces& after) {
        float worth = WorthOfMatches(board, after);
        // Looking ahead multiplies the work: up to 60 slides, each with 60 to follow. It is kept
        // to slides that match nothing, since matched pieces are not replaced on the copy.
        if (worth == 0 && !hasDecentMatch)
            worth = SET_UP_SHARE * WorthOfBestFollowUp(board, after);
        worth += LARGEST_WHIM * static_cast<float>(whim()) / static_cast<float>(std::mt19937::max());
        if (worth > bestWorth) {
            bestWorth = worth;
            best = slide;
        }
    });
    return best;
}

} // namespace qv
