/*
 * Rebuilds the lifetime statistics every frame as one marked-up text, then cuts that text up again
 * to fill a table. Update writes the lines through Line and Progress and stores them in
 * `statsText`; ShowAsTable reads them back and gives each line with a value the next row. The two
 * halves therefore depend on the same break, separator and bullet, and on the rows being in the
 * order of the lines.
 */
#include "game/ui/screens/StatsScreenController.h"

#include "engine/core/Math.h"
#include "engine/draw/Text.h"
#include "game/abilities/PassiveItems.h"
#include "game/abilities/Powers.h"
#include "game/combat/enemies/Enemies.h"
#include "game/core/GameManager.h"
#include "game/core/Locale.h"
#include "game/core/Utils.h"
#include "game/core/save/SaveManager.h"
#include "game/ui/screens/AchievementsScreenController.h"

#include <fmt/core.h>

namespace qv {
namespace {

constexpr const char* BREAK = "<br>";
constexpr std::string_view SEPARATOR = " : ";
/// Marks the lines of the collection's progress.
constexpr std::string_view BULLET = "- ";

template <class Value> std::string Line(std::string_view key, const Value& value)
{
    // The separator and the break are spelled out here and must match SEPARATOR and BREAK, by
    // which ShowAsTable cuts the text.
    return fmt::format("{} : {}<br>", Locale::GetString(key), value);
}

std::string Progress(std::string_view key, int found, int total)
{
    // The mark must match BULLET, or it would show up in the table's names.
    return "- " + Line(key, fmt::format("{} / {}", found, total));
}

} // namespace

void StatsScreenController::ResetSave()
{
    gameManager->saveManager->ResetSave();
    ClosePopup();
}

void StatsScreenController::Update()
{
    const StatsData& stats = Saved().statsData;
    // A best time of 0 stands for no win so far.
    const std::string bestTime = stats.bestTimeForWin > 0 ? Utils::FormatTime(static_cast<int>(stats.bestTimeForWin))
                                                          : Locale::GetString("no-win");
    const int unlocked = gameManager->achievementsScreen->CountUnlocked();
    const int total = Count(gameManager->achievementsScreen->achievementsKeyAndSprite);

    // Line already ends in a break, so the extra one makes a blank line, which takes no row. A new
    // line with a value shifts all the later ones down a row, so `tableRows` has to grow at the
    // same place.
    std::string text = Line("time-played", Utils::FormatTime(Saved().timeData.timePlayed)) + BREAK;
    text += Line("max-level-reached", gameManager->saveManager->GetMaxLevelReachedString()) + BREAK;
    text += Line("deaths", stats.nbDeath) + Line("wins", stats.nbWin) + BREAK;
    text += Line("best-time", bestTime) + BREAK;
    text += Line("enemies-killed", stats.nbEnemiesKilled) + Line("boss-killed", stats.nbBossKilled) + BREAK;
    text += Line("hero-level", stats.heroLevel) + Line("hero-xp", stats.heroXP) + BREAK;
    // Ends in a colon without the space after it, so the separator is not found and the heading
    // takes no row.
    text += Locale::GetString("collection-progression") + " :" + BREAK + BREAK;
    text += Progress("grid-powers", Count(stats.powersFoundCatalogIndex), Count(Powers::catalog));
    text += Progress("passive-items", Count(stats.passiveItemsFoundCatalogIndex), Count(PassiveItems::catalog));
    text += Progress("scrolls", Count(stats.unlockedPowers), Powers::CountUnlockable());
    text += Progress("enemies", Count(stats.enemiesFoundCatalogIndex), Count(Enemies::catalog)) + BREAK;
    // The last line has no break, which ends the loop in ShowAsTable. 10 of 30 reads "33% (10 /
    // 30)".
    text += fmt::format("{} : {}% ({} / {})", Locale::GetString("achievements"), RoundToInt(unlocked * 100.0f / total),
                        unlocked, total);
    statsText->SetText(text);
    ShowAsTable();
}

/// Each line of the text that holds a value fills the next row of the table. The blank lines and the
/// collection's heading, which the table shows in its own way, have none.
void StatsScreenController::ShowAsTable()
{
    const std::string_view lineBreak = BREAK;
    std::string_view rest = statsText->GetText();
    // Stops at whichever runs out first, the rows or the text. The row moves on only after a line
    // with a value; rows left over keep what they had.
    for (auto row = tableRows.begin(); row != tableRows.end() && !rest.empty();) {
        const size_t end = rest.find(lineBreak);
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + lineBreak.size());
        // Values never hold the separator, while a name might.
        const size_t split = line.rfind(SEPARATOR);
        if (split == std::string_view::npos)
            continue;
        std::string_view name = line.substr(0, split);
        // "- Scrolls : 3 / 12" ends up as "Scrolls" and "3 / 12".
        if (name.starts_with(BULLET))
            name.remove_prefix(BULLET.size());
        row->name->SetText(name);
        row->value->SetText(line.substr(split + SEPARATOR.size()));
        ++row;
    }
}

} // namespace qv
