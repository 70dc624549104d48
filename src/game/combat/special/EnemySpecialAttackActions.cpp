/*
 * Carries out the enemies' special attacks, which Find selects by their enum value. Most of them
 * go through FireVolley, which waits for the board, winds up, filters the cells and fires at
 * random ones; they differ in style, filter and what a hit does. Shuffling the board and summoning
 * have sequences of their own. Since a fighter may fall during a wait, the state of both sides is
 * tested again before the attack goes on.
 */
#include "game/combat/special/EnemySpecialAttackActions.h"

#include "engine/async/Tween.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "game/combat/board/GridController.h"
#include "game/combat/board/LineController.h"
#include "game/combat/board/PieceController.h"
#include "game/combat/board/PieceSlotController.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/hero/PlayerController.h"
#include "game/combat/special/Shot.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"
#include "game/core/Utils.h"
#include "game/dungeon/RoomsManager.h"

namespace qv::EnemySpecialAttackActions {
namespace {

constexpr double LONGEST_WAIT_SECONDS = 10;
constexpr int MOST_ENEMIES_BY_SUMMONING = 5;
constexpr float SPIN_SECONDS = 0.5f;

// clang-format off
constexpr ShotStyle OIL      {ESAFXEnum::dirtSplash, BLACK,                                   2000};
constexpr ShotStyle FOG      {ESAFXEnum::fog,        WHITE,                                   2000};
constexpr ShotStyle BITE     {ESAFXEnum::bite,       WHITE,                                   2000};
constexpr ShotStyle REMOVAL  {ESAFXEnum::bluePoint,  {0.1960784f, 0.2156863f, 0.3215686f, 1}, 2000};
// The last number is the speed in screen units per second. Over 1000 units a shot at 4000 takes
// 250 ms, and one at 2000 takes 500 ms.
constexpr ShotStyle FROST    {ESAFXEnum::laserBeam,  {0, 1, 1, 1},                            4000};
constexpr ShotStyle DEATH    {ESAFXEnum::laserBeam,  {1, 0, 0, 1},                            4000};
constexpr ShotStyle SHUFFLE  {ESAFXEnum::laserBeam,  {0, 1, 0, 1},                            4000};
constexpr ShotStyle SUMMONING{ESAFXEnum::laserBeam,  {0.9960785f, 0.3215686f, 0.4705883f, 1}, 2000};
// clang-format on

using CellFilter = bool (*)(const GridController&, const PieceSlotController&);
/// Makes the shot at a cell.
using Aim = Shot (*)(GameManager&, PieceSlotController&);

bool AnyCell(const GridController&, const PieceSlotController&)
{
    return true;
}

bool IsStill(const GridController& grid, const PieceSlotController& cell)
{
    // All lines are searched, since a cell may belong to more than one. When no line is selected,
    // every cell is still.
    return std::ranges::none_of(grid.allLines, [&cell](const auto& line) {
        return line->isSelected && std::ranges::count(line->pieceSlots, &cell, &Handle<PieceSlotController>::Get) > 0;
    });
}

bool HoldsActionPiece(const GridController&, const PieceSlotController& cell)
{
    const PieceController* piece = cell.Piece();
    return piece && piece->isActionSprite;
}

bool BothSidesStand(const ESAActionParams& params)
{
    // The handle has to be tested first, because the enemy may have gone during a wait.
    return params.enemy && params.enemy->CanFight() && params.gameManager->player->health > 0;
}

/// Returns whether the attack goes ahead.
TaskOf<bool> WaitForTheBoard(ESAActionParams params)
{
    co_await WaitLineMatchProcessingDone(params.gameManager);
    // Matches go on resolving behind the pause screen, but the enemies must not.
    while (params.gameManager->pauseScreen->IsActive())
        co_await NextFrame();
    // The flag is read again because the first wait may have timed out, or another match may have
    // begun behind the pause screen. In that case the attack is dropped, not postponed.
    co_return !params.gameManager->gridController->lineMatchProcessing && BothSidesStand(params);
}

// Uses the enemy without a test, so it must directly follow a successful WaitForTheBoard, with no
// wait in between.
void WindUp(const ESAActionParams& params, const ShotStyle& style)
{
    const AudioManager& audio = *params.gameManager->audioManager;
    params.enemy->animator->SetTrigger("attack");
    (style.actionType == ESAFXEnum::laserBeam ? audio.ESA_laserbeam : audio.enemyAttack)->Play();
}

/// Fires all shots at once, each at a random one of the cells that qualify.
Task FireVolley(ESAActionParams params, ShotStyle style, CellFilter qualifies, Aim aim)
{
    const bool goesAhead = co_await WaitForTheBoard(params);
    if (!goesAhead)
        co_return;
    WindUp(params, style);

    const GridController& grid = *params.gameManager->gridController;
    // A copy, so that the filter does not remove cells from the board's own list. It is taken
    // after the wait and so reflects the board at the moment of firing.
    auto cells = grid.allPieceSlots;
    std::erase_if(cells, [&](const auto& cell) { return !qualifies(grid, *cell); });
    std::vector<Task> shots;
    // The parameter loses its fraction: 3.7 fires three shots, and anything below 1 fires none. If
    // no cell qualifies, the loop ends before a random one is asked for.
    while (!cells.empty() && Count(shots) < static_cast<int>(params.customFloatParams))
        shots.push_back(params.enemy->CreateESAFX(style, aim(*params.gameManager, *Random::Pick(cells))));
    co_await WhenAll(shots);
}

template <void (PieceController::*MARK)()> Shot Marking(GameManager&, PieceSlotController& cell)
{
    // The piece is looked up on landing, not on aiming, so the mark falls on whichever piece the
    // cell holds by then.
    return Shot::AtCell(cell, [](PieceController* piece) { (piece->*MARK)(); });
}

void SpinAndShuffle(GridController& grid)
{
    Object& area = *grid.gridArea;
    Tween::Cancel(area);
    // The angle is put back to 0 at the end, so that turns do not add up from one spin to the
    // next. The shuffle below does not wait for the spin.
    Tween::Rotate(area, 360, SPIN_SECONDS).OnComplete([&area] { area.rotation = 0; });
    grid.RandomizeBoard();
}

} // namespace

Action Find(ESAActionsEnum attackAction)
{
    switch (attackAction) {
    case ESAActionsEnum::hideGridParts: return HideGridParts;
    case ESAActionsEnum::clearGrid: return ClearGrid;
    case ESAActionsEnum::fogPieces: return FogPieces;
    case ESAActionsEnum::freezePieces: return FreezePieces;
    case ESAActionsEnum::spawnEnemies: return SpawnEnemies;
    case ESAActionsEnum::bitePieces: return BitePieces;
    case ESAActionsEnum::removePieces: return RemovePieces;
    case ESAActionsEnum::killPieces: return KillPieces;
    }
    // A value without a case ends here, and EnemySpecialAttack::Attack then does nothing.
    return nullptr;
}

Task WaitLineMatchProcessingDone(Handle<GameManager> gameManager)
{
    // The flag is polled every 50 ms. The caller is not told whether the matches ended or the time
    // ran out, so it has to read the flag itself, as WaitForTheBoard does.
    const double start = Time::Now();
    while (gameManager->gridController->lineMatchProcessing && Time::Now() - start < LONGEST_WAIT_SECONDS)
        co_await Delay(50ms);
}

Task HideGridParts(ESAActionParams params)
{
    return FireVolley(params, OIL, AnyCell, [](GameManager& game, PieceSlotController& cell) {
        // The point is fixed on aiming, so the oil lands there whatever becomes of the cell. A
        // shot at a point has no piece to hand over, so the action ignores its argument.
        const Vec2 point = cell.Center();
        return Shot::AtPoint(point, [&game, point](PieceController*) { game.gridController->CreateOilSpot(point); });
    });
}

Task FogPieces(ESAActionParams params)
{
    return FireVolley(params, FOG, AnyCell, Marking<&PieceController::Fog>);
}

Task BitePieces(ESAActionParams params)
{
    return FireVolley(params, BITE, AnyCell, Marking<&PieceController::WillBite>);
}

Task KillPieces(ESAActionParams params)
{
    return FireVolley(params, DEATH, AnyCell, Marking<&PieceController::Dead>);
}

Task FreezePieces(ESAActionParams params)
{
    return FireVolley(params, FROST, IsStill, [](GameManager& game, PieceSlotController& cell) {
        return Shot::AtCell(cell, [&game](PieceController* piece) {
            // Tested a second time because the player may have taken hold of the line while the
            // beam was in flight. The first test only chose the target.
            if (IsStill(*game.gridController, piece->Slot()))
                piece->Slot().Freeze();
        });
    });
}

Task RemovePieces(ESAActionParams params)
{
    // If no cell holds an action piece, the enemy still winds up, but nothing is fired.
    return FireVolley(params, REMOVAL, HoldsActionPiece, [](GameManager& game, PieceSlotController& cell) {
        return Shot::AtCell(cell, [&game](PieceController* piece) {
            game.audioManager->ESA_bluepoint->Play();
            piece->SetSprite(game.ressources->point_1);
        });
    });
}

Task ClearGrid(ESAActionParams params)
{
    const bool goesAhead = co_await WaitForTheBoard(params);
    if (!goesAhead)
        co_return;
    GameManager& game = *params.gameManager;
    GridController& grid = *game.gridController;
    grid.ClearInput();
    // Input stays off until the beam has finished, so that no line can be moved while the board is
    // being shuffled.
    game.userInputEnable = false;
    WindUp(params, SHUFFLE);

    const Shot beam =
        Shot::AtPoint(grid.gridArea->WorldPosition(), [&grid](PieceController*) { SpinAndShuffle(grid); });
    co_await params.enemy->CreateESAFX(SHUFFLE, beam);
    // After the last kill it is for the end of the fight to give input back, once the loot is collected.
    if (!game.GetActiveEnemies().empty())
        game.userInputEnable = true;
}

Task SpawnEnemies(ESAActionParams params)
{
    GameManager& game = *params.gameManager;
    // Summoning leaves the pieces alone, so it does not wait for matches. With four active enemies
    // a fifth may come; with five nothing happens.
    if (!BothSidesStand(params) || Count(game.GetActiveEnemies()) >= MOST_ENEMIES_BY_SUMMONING)
        co_return;
    params.enemy->animator->SetTrigger("attack");

    const EnemyWithPosition anywhere(static_cast<int>(params.customFloatParams));
    const Handle<EnemyController> summoned = co_await game.roomsManager->SpawnEnemy(anywhere);
    // Either may have gone while the new enemy was being spawned, and the beam needs one as its
    // start and the other as its target. The beam is only for show, so its action is empty.
    if (summoned && params.enemy) {
        game.audioManager->ESA_laserbeam->Play();
        const Shot beam =
            Shot::AtPoint(Camera::Main().WorldToScreen(summoned->WorldPosition()), [](PieceController*) {});
        co_await params.enemy->CreateESAFX(SUMMONING, beam);
    }
    // Stands outside the block above, so that the newcomer gets to attack even if its summoner has
    // fallen. It is tested again because it may have gone during the beam.
    if (summoned)
        summoned->UpdateWillAttack(true);
}

} // namespace qv::EnemySpecialAttackActions
