/*
 * Plays one decision of a fight at a time. Fight() gives way when no fight is on, then clears open
 * panels, aims a power that waits for a target, or lets time pass until the next slide is due.
 * LookAtBoard() turns the pieces that can be seen into a BoardView, PlanSlide() chooses from that
 * alone, and SlideALine() turns the answer back into a drag. Between decisions only nextSlideTime
 * is remembered, so the board is read afresh for each slide.
 */
#include "autoplay/Appraisal.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/BoardPlanner.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "game/abilities/Powers.h"
#include "game/combat/board/GridController.h"
#include "game/combat/board/PieceController.h"
#include "game/combat/board/PieceSlotController.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"
#include "harness/Reach.h"

namespace qv {
namespace {

/// Fog and oil hide a piece while they are denser than this.
constexpr float HIDING_ALPHA = 0.5f;
/// Matching fillers does nothing but bring new pieces.
constexpr float FILLER_WORTH = 0.2f;
/// The share of the pace that it takes to look at a board that has just come to rest, or to aim.
constexpr double LOOKING_SHARE = 0.4;

// Fog belongs to the piece itself, while oil lies on the effects layer and hides each piece whose
// centre is inside its rectangle. Both must be denser than the limit: at exactly 0.5 the piece
// still counts as seen.
bool IsHidden(const PieceController& piece, const Object& effectsLayer)
{
    const auto covers = [&piece](const Object* effect) {
        return effect->name == "oilSpot" && effect->alpha > HIDING_ALPHA &&
               effect->WorldRect().Contains(piece.WorldPosition());
    };
    return (piece.fogImage->IsActive() && piece.fogImage->alpha > HIDING_ALPHA) ||
           std::ranges::any_of(effectsLayer.Children(), covers);
}

/// On every enemy, and between each and its nearest neighbour.
std::vector<Vec2> PointsWorthAimingAt(const std::vector<EnemyController*>& enemies)
{
    std::vector<Vec2> places;
    for (const EnemyController* enemy : enemies)
        places.push_back(Camera::Main().WorldToScreen(enemy->WorldPosition()));
    std::vector<Vec2> points = places;
    for (const Vec2 place : places) {
        // An enemy is at distance 0 from itself and would be its own nearest neighbour, so the
        // canvas width stands in for that distance.
        const auto distance = [place](Vec2 other) {
            return other == place ? CANVAS_WIDTH : glm::distance(place, other);
        };
        // Enemies at 100, 200 and 500 on one level add 150 and 350: the first two share the point
        // 150, which is added once. A lone enemy is paired with itself, and that midpoint is
        // dropped as a duplicate too.
        if (const Vec2 between = (place + std::ranges::min(places, {}, distance)) / 2.0f; !Contains(points, between))
            points.push_back(between);
    }
    return points;
}

} // namespace

bool AutoPlayer::Fight()
{
    const GameManager& manager = Game();
    if (manager.currentRoomMode != Constants::MODE_COMBAT || !manager.IsFightOn())
        return false;
    // When Aim() finds no button to confirm with it gives false, and the decision goes on to the
    // slide below.
    if (CloseWhatIsOpen() || (manager.resolvePowerArea->IsActive() && Aim()))
        return true;

    // With no way to win, it lets the fight end instead of fending the enemies off for ever.
    const auto hurts = [](const Power* power) { return power && Appraisal::HurtsEnemies(*power); };
    if (std::ranges::none_of(Hero().equipedPowers, hurts))
        return Idle();

    const double now = Time::RealSinceStartup();
    const double pace = std::chrono::duration<double>(options.pace).count();
    // While the board is busy each call pushes the time on, so the look is counted from when the
    // board was last seen moving. With a pace of 1.5 s, a slide at 10.0 allows the next at 11.5; a
    // board still busy at 11.2 moves that to 11.8. The maximum keeps a later time that is already
    // set.
    if (!manager.userInputEnable || manager.gridController->lineMatchProcessing)
        nextSlideTime = std::max(nextSlideTime, now + LOOKING_SHARE * pace);
    if (now < nextSlideTime)
        return Idle();
    nextSlideTime = now + pace;
    return SlideALine();
}

BoardView AutoPlayer::LookAtBoard() const
{
    const float enemyCount = static_cast<float>(Count(Game().GetActiveEnemies()));
    BoardView board;
    std::vector<Sprite> kinds;
    // Starting from 1 keeps the division below from ever being by zero, and keeps weak powers from
    // being scaled up to full worth.
    float best = 1;
    for (const Power* power : Hero().equipedPowers)
        best = std::max(best, power ? Appraisal::OfPower(*power, enemyCount) : 0);

    for (int cell = 0; cell < BoardView::CELL_COUNT; ++cell) {
        const PieceSlotController& slot = *Game().gridController->allPieceSlots.at(cell);
        // This is noted before hidden cells are skipped, since a frozen cell stays put in a slide
        // whether or not its piece can be seen.
        board.frozen[cell] = slot.isFrozen;
        const PieceController* piece = slot.Piece();
        if (!piece || piece->sprite == Game().ressources->redCross || IsHidden(*piece, *Game().effectsLayer))
            continue;
        // kinds and board.worth grow together, so a kind's number is also its index into worth.
        // The numbers hold for this one view only. With a best power of 6, a power of 3 gets 0.5,
        // and a piece without a power gets FILLER_WORTH.
        if (!Contains(kinds, piece->sprite)) {
            const Power* power = Powers::FindPowerBySprite(piece->sprite);
            kinds.push_back(piece->sprite);
            board.worth.push_back(std::max(FILLER_WORTH, power ? Appraisal::OfPower(*power, enemyCount) / best : 0));
        }
        board.pieces[cell] = {static_cast<std::int8_t>(IndexOf(kinds, piece->sprite)), piece->willBite};
    }
    return board;
}

bool AutoPlayer::SlideALine()
{
    const Slide slide = PlanSlide(LookAtBoard(), whim);
    const auto middleOf = [&](int place) {
        return Game().gridController->allPieceSlots.at(slide.Cell(place))->Center();
    };
    // The planner's steps run from -2 to 3 on a line of six. Starting one cell in from the edge
    // keeps both ends of the drag on the line: 1 + 3 = 4 and 4 - 2 = 2.
    const int from = slide.steps > 0 ? 1 : BoardView::SIDE - 2;
    game.Drag(middleOf(from), middleOf(from + slide.steps));
    return true;
}

bool AutoPlayer::Aim()
{
    const GameManager& manager = Game();
    // The clock starts before the aiming, so time spent on the sweep counts towards the pause and
    // does not add to it.
    const double start = Time::RealSinceStartup();
    if (manager.enemySelectionMode) {
        const EnemyController& weakest = *std::ranges::min(manager.GetActiveEnemies(), {}, &EnemyController::health);
        // A weakest enemy that is already selected gets no second tap, and the decision goes
        // straight on to confirming.
        if (const auto point = weakest.isSelected ? std::nullopt : FindTapPoint(weakest.gfx->Owner()))
            game.Tap(*point);
    } else {
        SweepForBestAim();
    }
    const double end = start + LOOKING_SHARE * std::chrono::duration<double>(options.pace).count();
    game.WaitUntil([end] { return Time::RealSinceStartup() >= end; });

    // The button is looked up only after the aim and the pause, as it may not be within reach
    // before then.
    const auto confirm = FindTapPoint(manager.resolvePowerArea->Find("confirmButton"));
    if (confirm)
        game.Tap(*confirm);
    return confirm.has_value();
}

/// Moves the finger over the room, watches how many enemies light up, and goes back to the best place.
void AutoPlayer::SweepForBestAim()
{
    const auto start = FindTapPoint(*Game().locationSelectionArea);
    if (!start)
        return;
    const auto targetsAt = [this](Vec2 point) {
        // Contacts follow the fixed steps, which are a little slower than the frames.
        game.Move(point);
        game.Step();
        return std::ranges::count_if(Game().GetActiveEnemies(), &EnemyController::isSelected);
    };
    const auto points = PointsWorthAimingAt(Game().GetActiveEnemies());
    // The finger goes down once and stays down for the whole sweep, and is lifted only at the
    // chosen point.
    game.Press(*start);
    std::vector<std::ptrdiff_t> targets;
    for (const Vec2 point : points)
        targets.push_back(targetsAt(point));
    // The first of equal counts wins, and the enemies' own places come before the midpoints.
    // Counts of 1, 1, 1 and 2 choose the fourth point; with no 2 among them it would be the first
    // enemy.
    const Vec2 best = points.at(std::ranges::max_element(targets) - targets.begin());
    // The sweep ended on the last point, so the finger has to go back, with a step for the
    // selection to follow, before it is lifted.
    targetsAt(best);
    game.Release(best);
}

} // namespace qv
