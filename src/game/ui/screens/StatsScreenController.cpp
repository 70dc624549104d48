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

template <class Value> std::string Line(std::string_view key, const Value& value)
{
    return fmt::format("{} : {}<br>", Locale::GetString(key), value);
}

std::string Progress(std::string_view key, int found, int total)
{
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
    const std::string bestTime = stats.bestTimeForWin > 0 ? Utils::FormatTime(static_cast<int>(stats.bestTimeForWin))
                                                          : Locale::GetString("no-win");
    const int unlocked = gameManager->achievementsScreen->CountUnlocked();
    const int total = Count(gameManager->achievementsScreen->achievementsKeyAndSprite);

    std::string text = Line("time-played", Utils::FormatTime(Saved().timeData.timePlayed)) + BREAK;
    text += Line("max-level-reached", gameManager->saveManager->GetMaxLevelReachedString()) + BREAK;
    text += Line("deaths", stats.nbDeath) + Line("wins", stats.nbWin) + BREAK;
    text += Line("best-time", bestTime) + BREAK;
    text += Line("enemies-killed", stats.nbEnemiesKilled) + Line("boss-killed", stats.nbBossKilled) + BREAK;
    text += Line("hero-level", stats.heroLevel) + Line("hero-xp", stats.heroXP) + BREAK;
    text += Locale::GetString("collection-progression") + " :" + BREAK + BREAK;
    text += Progress("grid-powers", Count(stats.powersFoundCatalogIndex), Count(Powers::catalog));
    text += Progress("passive-items", Count(stats.passiveItemsFoundCatalogIndex), Count(PassiveItems::catalog));
    text += Progress("scrolls", Count(stats.unlockedPowers), Powers::CountUnlockable());
    text += Progress("enemies", Count(stats.enemiesFoundCatalogIndex), Count(Enemies::catalog)) + BREAK;
    text += fmt::format("{} : {}% ({} / {})", Locale::GetString("achievements"), RoundToInt(unlocked * 100.0f / total),
                        unlocked, total);
    statsText->SetText(text);
}

} // namespace qv
