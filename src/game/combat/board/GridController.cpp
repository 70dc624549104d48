/*
 * Lays out the board of a fight and handles the oil stains thrown over it. Init creates lines and
 * cells from templates under gridArea, while stains live on the game manager's effects layer and
 * remove themselves after fading.
 */
#include "game/combat/board/GridController.h"

#include "engine/async/Tween.h"
#include "engine/core/Random.h"
#include "engine/draw/Image.h"
#include "game/combat/board/GridInputController.h"
#include "game/combat/board/LineController.h"
#include "game/combat/board/PieceSlotController.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"

#include <fmt/core.h>

namespace qv {
namespace {

constexpr int OIL_SPREAD = 50;
constexpr float OIL_DRIP = 100;
constexpr float OIL_SECONDS = 10;
constexpr float OIL_WIPE_SECONDS = 0.3f;
// Repeats act as weights: upright and upside down have three entries each, the sideways turns two.
constexpr std::array<float, 10> OIL_ANGLES{0, 0, 0, 90, 90, 180, 180, 180, -90, -90};

void Place(ObjectRef object, Vec2 position, Vec2 size)
{
    object->position = position;
    object->size = size;
}

} // namespace

void GridController::Init()
{
    const Ressources& templates = *gameManager->ressources;
    const float gridTransformSize = gridArea->size.x;
    // With gridArea 600 wide and six cells a side, a cell measures 100. Y falls going down, so
    // PieceSlot_2-3 sits at (200, -300).
    const float side = computedPieceSlotSize = gridTransformSize / Constants::GRID_SIZE;

    for (int i = 0; i < Constants::GRID_SIZE; ++i) {
        LineController& column = templates.column(*gridArea);
        column.Owner().name = fmt::format("Column_{}", i);
        Place(column, {side * i, 0}, {side, gridTransformSize});
        LineController& row = templates.row(*gridArea);
        row.Owner().name = fmt::format("Row_{}", i);
        Place(row, {0, -side * i}, {gridTransformSize, side});
        allLines.insert(allLines.end(), {column, row});
    }
    // Columns form the outer loop, which gives allPieceSlots its order: PieceSlot_2-3 has index 2
    // * 6 + 3 = 15.
    for (int x = 0; x < Constants::GRID_SIZE; ++x) {
        for (int y = 0; y < Constants::GRID_SIZE; ++y) {
            PieceSlotController& slot = templates.pieceSlot(*gridArea);
            slot.Owner().name = fmt::format("PieceSlot_{}-{}", x, y);
            Place(slot, {side * x, -side * y}, Vec2(side));
            Place(slot.backdrop, slot.Owner().position, Vec2(side));
            allPieceSlots.emplace_back(slot);
        }
    }
    // Comes last, once all the cells exist for the lines to work with.
    for (const auto& line : allLines)
        line->InitPiecesSlots();
}

void GridController::ClearInput()
{
    gridInputZone->Get<GridInputController>()->Clear();
}

void GridController::CreateOilSpot(Vec2 pos)
{
    // A throw still in the air when the last enemy falls lands on a board that has gone.
    if (!gameManager->IsFightOn())
        return;
    const Ressources& art = *gameManager->ressources;
    const std::array sprites{art.oilSpot_1, art.oilSpot_2, art.oilSpot_3, art.oilSpot_4, art.oilSpot_5,
                             art.oilSpot_6, art.oilSpot_7, art.oilSpot_8, art.oilSpot_9};
    Image& image = art.oilSpot(*gameManager->effectsLayer);
    image.sprite = Random::Pick(sprites);

    Object& spot = image.Owner();
    spot.SetWorldPosition(pos + Vec2{Random::Range(-OIL_SPREAD, OIL_SPREAD), Random::Range(-OIL_SPREAD, OIL_SPREAD)});
    Audio().ESA_dirtSplash->Play();
    spot.rotation = Random::Pick(OIL_ANGLES);
    Tween::MoveY(spot, spot.position.y - OIL_DRIP, OIL_SECONDS);
    // The stain drips for 10 seconds, stays opaque for the first 5, fades over the other 5 and is
    // then destroyed.
    Tween::Fade(spot, 0, OIL_SECONDS / 2).SetDelay(OIL_SECONDS / 2).OnComplete([&spot] { spot.Destroy(); });
}

void GridController::WipeOilSpots()
{
    for (Object* child : gameManager->effectsLayer->Children()) {
        // Other effects share this layer, so stains are told apart by object name, which must stay
        // the one their template gives.
        if (child->name != "oilSpot")
            continue;
        Object& spot = *child;
        // Stops the drip and the delayed fade first, so that only the short fade is left to
        // destroy the stain.
        Tween::Cancel(spot);
        Tween::Fade(spot, 0, OIL_WIPE_SECONDS).OnComplete([&spot] { spot.Destroy(); });
    }
}

} // namespace qv
