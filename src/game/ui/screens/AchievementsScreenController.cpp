/*
 * Builds the achievements list from a fixed table of keys, and the unlocked state comes from the
 * save. The constructor turns the table into entries that the rows, the counter and the platform
 * lookup share. Init first triggers achievements that the saved statistics prove, then lays out
 * the rows. ShowStoreList instead asks the online service which ones it holds as completed.
 */
#include "game/ui/screens/AchievementsScreenController.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "game/abilities/PassiveItems.h"
#include "game/abilities/Powers.h"
#include "game/combat/enemies/Enemies.h"
#include "game/core/GameManager.h"
#include "game/core/Locale.h"
#include "game/core/Ressources.h"
#include "game/core/XPSystem.h"
#include "game/core/save/Save.h"
#include "game/services/AuthenticationSystem.h"
#include "game/services/Online.h"
#include "game/ui/common/InertialScroll.h"
#include "game/ui/screens/AchievementController.h"

#include <fmt/format.h>

namespace qv {
namespace {

// Used above the first row and below each row.
constexpr float ROW_GAP = 20;
constexpr bool OPEN = false;
constexpr bool SECRET = true;

// clang-format off
constexpr std::pair<const char*, bool> ACHIEVEMENTS[] = {
    {"beatCyclopEasy", OPEN},           {"beatCyclopNormal", OPEN},
    {"beatOgreEasy", OPEN},             {"beatOgreNormal", OPEN},
    {"beatFaerieDragonEasy", OPEN},     {"beatFaerieDragonNormal", OPEN},
    {"beatWizardEasy", OPEN},           {"beatWizardNormal", OPEN},
    {"beatFrostGiantEasy", OPEN},       {"beatFrostGiantNormal", OPEN},
    {"beatPlanetarEasy", OPEN},         {"beatPlanetarNormal", OPEN},
    {"beatLichEasy", SECRET},           {"beatLichNormal", SECRET},
    {"beatDeathKnightEasy", SECRET},    {"beatDeathKnightNormal", SECRET},
    {"beatGreenDragonEasy", SECRET},    {"beatGreenDragonNormal", SECRET},
    {"beatDjinnEasy", SECRET},          {"beatDjinnNormal", SECRET},
    {"beatPurpleWormEasy", SECRET},     {"beatPurpleWormNormal", SECRET},
    {"beatEfreetEasy", SECRET},         {"beatEfreetNormal", SECRET},
    {"beatRedDragonEasy", SECRET},      {"beatRedDragonNormal", SECRET},
    {"beatBlackDragonEasy", SECRET},    {"beatBlackDragonNormal", SECRET},
    {"firstLevelLowTime", OPEN},        {"firstLevelLowerTime", SECRET},
    {"firstLevelFullHealth", OPEN},     {"speedrunLow", OPEN},
    {"speedrunLower", SECRET},          {"speedrunLowest", SECRET},
    {"multiKill2", OPEN},               {"multiKill3", OPEN},
    {"multiKill4", SECRET},             {"multiKill5", SECRET},
    {"heroLevel10", OPEN},              {"heroLevel25", OPEN},
    {"heroLevel50", OPEN},              {"heroLevel75", OPEN},
    {"heroLevel100", OPEN},             {"aquireSupremePower", SECRET},
    {"haveBigHealth", OPEN},            {"haveBigShield", OPEN},
    {"haveBiggerShield", SECRET},       {"levelMax1Slot", OPEN},
    {"levelMax3Slot", OPEN},            {"levelMax5Slot", OPEN},
    {"meetUselessGuy", SECRET},         {"powerCollection", OPEN},
    {"itemCollection", OPEN},           {"enemyCollection", OPEN},
    {"unlockCollection", OPEN},         {"aquireAllSkills", OPEN},
};
// clang-format on

} // namespace

// The key does triple duty: it names the sprite file, the texts and the saved flag. For
// "itemCollection" the sprite is "achievements/itemCollection", so renaming a key means changing
// all of them.
AchievementsScreenController::AchievementsScreenController()
{
    for (const auto& [key, isSecret] : ACHIEVEMENTS)
        achievementsKeyAndSprite.push_back({Sprite(fmt::format("achievements/{}", key)), key, isSecret});
}

void AchievementsScreenController::Init()
{
    storeButtonText->Owner().GetInParents<Button>()->SetActive(gameManager->authenticationSystem->isPlatformLoggedIn);
    // Runs before the rows and the counter read the save, so that they can show what it has just
    // unlocked.
    CheckNonRecordedAchievemnts();

    // Rows of an earlier opening are removed, or a second Init would stack a new set on top of
    // them.
    achievementsRT->DestroyChildren();
    float length = ROW_GAP;
    for (int number = 1; const auto& [icon, key, isSecret] : achievementsKeyAndSprite) {
        AchievementController& row = gameManager->ressources->achievement(*achievementsRT);
        row.Init({icon, Locale::GetString("AchievementsName", key), Locale::GetString("AchievementsDescription", key),
                  Saved().GetAchievementByKey(key), isSecret},
                 number++);
        // Positions grow downwards as negative values. With rows 100 high, the first sits at -20
        // and the second at -140.
        row.Owner().position.y = -length;
        length += row.Owner().size.y + ROW_GAP;
    }
    // The scroll range is the part that doesn't fit. Three rows of 100 take 20 + 3 * 120 = 380, so
    // a view of 300 can scroll by 80.
    scroll->highest = length - achievementsRT->Size().y;
    unlockCounter->SetText(fmt::format("{} / {}", CountUnlocked(), achievementsKeyAndSprite.size()));
}

void AchievementsScreenController::CheckNonRecordedAchievemnts()
{
    // Nothing here checks whether the achievement is already unlocked, so an earned one is
    // triggered again at each opening.
    const auto unlockIf = [this](bool earned, const std::string& key) {
        if (earned)
            gameManager->TriggerAchievement(key);
    };
    const StatsData& stats = Saved().statsData;
    // Only the sizes are compared, so the saved list must not hold an index twice. Entries added
    // to the catalog raise the bar for players who haven't met it yet.
    unlockIf(stats.powersFoundCatalogIndex.size() == Powers::catalog.size(), "powerCollection");
    unlockIf(stats.passiveItemsFoundCatalogIndex.size() == PassiveItems::catalog.size(), "itemCollection");
    unlockIf(stats.enemiesFoundCatalogIndex.size() == Enemies::catalog.size(), "enemyCollection");
    unlockIf(Count(stats.unlockedPowers) == Powers::CountUnlockable(), "unlockCollection");
    unlockIf(Saved().skillsData.supremeSkill > 0, "aquireSupremePower");
    // Every milestone up to the current level counts, not just the one reached last. With
    // milestones at 10 and 25, a hero of level 30 triggers both.
    for (const int level : XPSystem::MILESTONE_LEVELS)
        unlockIf(stats.heroLevel >= level, fmt::format("heroLevel{}", level));
}

int AchievementsScreenController::CountUnlocked() const
{
    return static_cast<int>(std::ranges::count_if(
        achievementsKeyAndSprite, [this](const auto& entry) { return Saved().GetAchievementByKey(entry.key); }));
}

std::string AchievementsScreenController::GetGamesPlatformIdFromKey(const std::string& key) const
{
    if (!FindEntry(achievementsKeyAndSprite, key, &AchievementKeyAndSprite::key))
        return "none";
    const auto& PlatformAchievementIds = Online().configuration.achievementIds;
    // A known key without a configured id is used as its own id.
    return PlatformAchievementIds.contains(key) ? PlatformAchievementIds.at(key) : key;
}

void AchievementsScreenController::ShowStoreList()
{
    // This text stays in place if anything in the block below throws, so the player gets a notice
    // either way.
    std::string text = Locale::GetString("service-unavailable");
    try {
        const auto completed = Online().games.ListCompletedAchievements();
        std::vector<std::string> names;
        // Walking the local entries keeps the names in screen order and drops completed ids that
        // match no entry.
        for (const AchievementKeyAndSprite& entry : achievementsKeyAndSprite)
            if (Contains(completed, GetGamesPlatformIdFromKey(entry.key)))
                names.push_back(Locale::GetString("AchievementsName", entry.key));
        text = fmt::format("{} : {}\n\n{}", Locale::GetString("achievements"), names.size(), fmt::join(names, ", "));
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    gameManager->authenticationSystem->ShowNotice(text);
}

} // namespace qv
