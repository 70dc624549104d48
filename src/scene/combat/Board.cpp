/*
 * Builds the combat board and registers templates for what fills it. The frame and the checkered
 * tiles are made at once, while lines, cells and pieces appear when the game calls the templates
 * in Ressources. The grid area holds the tiles first, then a box for the cells' backdrops, then
 * the lines and cells added to it later. Pointer input goes to a zone beside the grid area, in the
 * same frame.
 */
#include "game/combat/CombatEventsManager.h"
#include "game/combat/board/GridController.h"
#include "game/combat/board/GridInputController.h"
#include "game/combat/board/PieceController.h"
#include "game/combat/board/PieceSlotController.h"
#include "game/ui/common/SlidingPanel.h"
#include "scene/Builders.h"
#include "scene/kit/Widgets.h"

namespace qv {
namespace {

// The frame is 24 wider than the grid, which leaves a rim of 12 on each side.
constexpr float FRAME_SIDE = 888;
constexpr float GRID_SIDE = 864;
constexpr float CELL_SIDE = GRID_SIDE / Constants::GRID_SIZE;
constexpr Vec2 TILE_INSET{5};
/// Anchored a quarter of the way up the panel's dock, which keeps the layout of the shortest screen.
constexpr Box FRAME_BOX{{0, -29}, Vec2(FRAME_SIDE), {0.5f, 0.25f}};
constexpr std::array TILE_COLORS{Color::Rgb(0x46334d), Color::Rgb(0x3c2a43)};

/// Lines and cells are placed by their top left corner, measured from that of the grid.
Object& AddGridPart(Object& parent, std::string name)
{
    Object& part = parent.AddChild(std::move(name));
    part.anchor = part.pivot = Anchor::TOP_LEFT;
    return part;
}

void AddTiles(Object& gridArea)
{
    Object& tiles = AddImage(gridArea, "tiles", "ui/rounded", Box::Fill(), Palette::INK).Owner();
    for (int x = 0; x < Constants::GRID_SIZE; ++x) {
        for (int y = 0; y < Constants::GRID_SIZE; ++y) {
            // Tiles are counted from the bottom left, so the centre of tile (0, 0) is half a cell
            // in from both edges. Each is smaller than its cell by the inset on both sides, which
            // leaves 10 between neighbours. The parity of x + y alternates the colours: (0, 0) and
            // (1, 1) match, (0, 1) differs.
            const Vec2 center = (Vec2(x, y) + 0.5f) * CELL_SIDE;
            AddImage(tiles, "tile", "ui/rounded", {center, CELL_SIDE - 2.0f * TILE_INSET, Anchor::BOTTOM_LEFT},
                     TILE_COLORS[(x + y) % 2]);
        }
    }
}

Template<LineController> LineTemplate(LineDirection direction)
{
    // The direction is captured by value, because the template is called after this function has
    // returned.
    return [direction](Object& gridArea) -> LineController& {
        Object& object = AddGridPart(gridArea, "line");
        // Starts without a visible colour but still catches the pointer, so a line can be touched
        // before it is highlighted.
        auto& highlight = object.Add<Image>(Sprite("ui/rounded"), CLEAR);
        highlight.catchesPointer = true;
        auto& line = object.Add<LineController>(direction, highlight);
        line.selectedColor = Palette::CREAM.WithAlpha(0.16f);
        return line;
    };
}

PieceSlotController& AddCell(Object& gridArea, Object& backdrops)
{
    // Lies outside the cell's own object, so that all glows share one box that was added before
    // any line or cell. The glow starts at an alpha of 0.
    Object& backdrop = AddGridPart(backdrops, "backdrop");
    Image& glow = AddImage(backdrop, "image", "ui/rounded", Box::Fill(TILE_INSET), Palette::GOLD.WithAlpha(0));

    auto& cell = AddGridPart(gridArea, "pieceSlot").Add<PieceSlotController>(glow);
    cell.backdrop = backdrop;
    cell.frozenEffect = AddImage(cell.Owner(), "frozenEffect", "fx/ice", Box::Fill()).Owner();
    cell.frozenEffect->SetActive(false);
    return cell;
}

Object& AddMark(Object& piece, std::string name, std::string_view picture)
{
    Object& mark = AddImage(piece, std::move(name), picture, {Vec2(0), Sprite(picture).Size()}).Owner();
    mark.SetActive(false);
    return mark;
}

PieceController& AddPiece(Object& parent)
{
    // The template sets neither a picture nor a size. The controller keeps the image, through
    // which they can be given later.
    Image& image = AddIcon(parent, "piece", {});
    auto& piece = image.Owner().Add<PieceController>();
    piece.image = image;
    piece.biteImage = AddMark(image.Owner(), "biteImage", "fx/biteMark");
    piece.fogImage = AddMark(image.Owner(), "fogImage", "fx/fog");
    return piece;
}

} // namespace

void BuildBoard(const Stage& stage)
{
    GameManager& game = stage.game;
    game.combatEventsManager = stage.systems.AddChild("combatEventsManager").Add<CombatEventsManager>();
    auto& grid = stage.systems.AddChild("gridController").Add<GridController>();
    game.gridController = grid;

    Object& frame =
        AddImage(game.combatModeContainer->Owner().Find("dock"), "board", "ui/boardFrame", FRAME_BOX).Owner();
    grid.gridArea = AddBox(frame, "gridArea", {Vec2(0), Vec2(GRID_SIDE)});
    // Cuts off whatever reaches past the edge of the grid, so it does not cover the frame.
    grid.gridArea->clipsChildren = true;
    AddTiles(*grid.gridArea);
    Object& backdrops = AddBox(*grid.gridArea, "backdrops");
    grid.gridInputZone = AddPointerArea(frame, "gridInputZone");
    grid.gridInputZone->Add<GridInputController>();

    Ressources& templates = stage.ressources;
    templates.column = LineTemplate(LineDirection::COLUMN);
    templates.row = LineTemplate(LineDirection::ROW);
    // The captured box belongs to the scene and not to this function, so the reference stays good
    // for later calls.
    templates.pieceSlot = [&backdrops](Object& gridArea) -> PieceSlotController& {
        return AddCell(gridArea, backdrops);
    };
    templates.piece = AddPiece;
}

} // namespace qv
