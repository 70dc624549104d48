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

std::string Progress(int found, int total)
{
    return fmt::format("{} / {}", found, total);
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

    const auto show = [this](const char* key, const auto& value) { values.at(key)->SetText(fmt::format("{}", value)); };
    show("time-played", Utils::FormatTime(Saved().timeData.timePlayed));
    show("max-level-reached", gameManager->saveManager->GetMaxLevelReachedString());
    show("deaths", stats.nbDeath);
    show("wins", stats.nbWin);
    show("best-time", bestTime);
    show("enemies-killed", stats.nbEnemiesKilled);
    show("boss-killed", stats.nbBossKilled);
    show("hero-level", stats.heroLevel);
    show("hero-xp", stats.heroXP);
    show("grid-powers", Progress(Count(stats.powersFoundCatalogIndex), Count(Powers::catalog)));
    show("passive-items", Progress(Count(stats.passiveItemsFoundCatalogIndex), Count(PassiveItems::catalog)));
    show("scrolls", Progress(Count(stats.unlockedPowers), Powers::CountUnlockable()));
    show("enemies", Progress(Count(stats.enemiesFoundCatalogIndex), Count(Enemies::catalog)));
    show("achievements", fmt::format("{}% ({} / {})", RoundToInt(unlocked * 100.0f / total), unlocked, total));
}

} // namespace qv
