/*
 * Fills a container with rows of shuffled item icons and keeps them drifting. Init works out the
 * cell size and has AddLine build each row, which also records its cells in `rows`; Update then
 * moves these cells every frame and wraps them at the row's ends.
 */
#include "game/ui/screens/ItemShowcaseScreen.h"

#include "engine/core/Time.h"
#include "engine/draw/Image.h"
#include "game/abilities/PassiveItems.h"
#include "game/core/Utils.h"

#include <fmt/core.h>

#include <cmath>

namespace qv {
namespace {

constexpr float DRIFT_SPEED = 300;
constexpr float TILT = 15;
/// Two at each end, so that the tilted rows reach past the corners.
constexpr int SPARE_CELLS = 4;

} // namespace

void ItemShowcaseScreen::Init()
{
    rows.clear();
    linesContainer->DestroyChildren();

    std::vector<Sprite> icons;
    for (const PassiveItem& item : PassiveItems::catalog)
        icons.push_back(item.sprite);
    // Leaves out the last item of the catalog, so this must come before the shuffle. At least one
    // icon has to remain, because AddLine divides by their number.
    icons.pop_back();
    Utils::Shuffle(icons);

    // Two rows more than fit: with 11 lines and a height of 900, cells are 100 and one row lies
    // beyond each edge. `nbLines` must be above 2.
    cellSize = linesContainer->Size().y / (nbLines - 2);
    size_t nextIcon = 0;
    for (int number = 0; number < nbLines; ++number)
        AddLine(number, icons, nextIcon);
    linesContainer->rotation = TILT;
}

void ItemShowcaseScreen::AddLine(int number, const std::vector<Sprite>& icons, size_t& nextIcon)
{
    const int cellCount = static_cast<int>(std::ceil(linesContainer->Size().x / cellSize)) + SPARE_CELLS;
    minCellPos = -cellSize * cellCount / 2;

    Object& line =
        linesContainer->AddChild(fmt::format("line_{}", number), {0, ((nbLines - 1) / 2.0f - number) * cellSize});
    Object& background = line.AddChild("BG");
    // One unit taller than the row pitch, so neighbouring backgrounds overlap.
    background.size = {cellSize * cellCount, cellSize + 1};
    background.Add<Image>(Sprite(), Utils::ColorHex(number % 2 == 0 ? "51333F" : "623E4C"));

    auto& row = rows.emplace_back();
    for (int i = 0; i < cellCount; ++i) {
        Object& cell = line.AddChild(fmt::format("cell_{}", i), {minCellPos + cellSize * i, 0});
        Object& icon = cell.AddChild("icon", {cellSize / 2, 0});
        icon.size = Vec2(cellSize - 2 * iconPadding);
        // The counter runs on from row to row, so an icon repeats only after all the others have
        // had their turn.
        icon.Add<Image>(icons[nextIcon++ % icons.size()]);
        row.emplace_back(cell);
    }
}

void ItemShowcaseScreen::Update()
{
    // A cell wraps by the whole length of its row, which keeps the spacing even however long it runs.
    const float length = -2 * minCellPos;
    for (int number = 0; number < Count(rows); ++number)
        for (const Handle<Object>& cell : rows[number]) {
            const float moved = cell->position.x + (number % 2 == 0 ? -DRIFT_SPEED : DRIFT_SPEED) * Time::Delta();
            // Adding the length keeps the dividend positive, since fmod keeps its sign. With
            // `minCellPos` at -1000, a cell moved to -1003 gives 1997 and reappears at 997.
            cell->position.x = minCellPos + std::fmod(moved - minCellPos + length, length);
        }
}

} // namespace qv
