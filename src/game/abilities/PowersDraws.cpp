/*
 * Picks random powers from the catalogue for rewards, for the start of a run and for unlocking.
 * The choices depend on the save (what is unlocked, what was found before) and on the hero (what
 * is equipped, what was already seen). The catalogue must be built first, and the pointers
 * returned lead into it.
 */
#include "game/abilities/Powers.h"
#include "game/abilities/WeightedPool.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/save/Save.h"

#include <array>

namespace qv::Powers {
namespace {

// SupremePower has tier 10 and so stays out of this draw; the skill tree unlocks it.
constexpr int HIGHEST_SCROLL_TIER = 3;

// The shuriken is listed twice to make it twice as likely.
constexpr std::array BASIC_STARTERS{"MagicWand",     "ShotBow S1",    "MyFirstBow", "MyFirstSword",
                                    "SmallShuriken", "SmallShuriken", "PoisonWave"};
// Each of these names, like the basic ones, must match a row of the catalogue, because the lookup
// result is dereferenced unchecked.
constexpr std::array UNLOCKABLE_STARTERS{"IceSword",     "PoisonSword",    "BleedSword",   "IceBow",
                                         "PoisonBow",    "BleedBow",       "IceShotBow",   "PoisonShotBow",
                                         "BleedShotBow", "IceWand",        "PoisonWand",   "BleedWand",
                                         "IceShuriken",  "PoisonShuriken", "BleedShuriken"};

} // namespace

// The result can be shorter than nb when too few powers are unlocked and not equipped.
std::vector<const Power*> GetRandomNonTakenPowers(GameManager& gameManager, int nb)
{
    PlayerController& hero = *gameManager.player;
    const StatsData& stats = gameManager.Saved().statsData;
    const auto isCandidate = [&](const Power& power) {
        return (power.unlockTier == 0 || Contains(stats.unlockedPowers, power.name)) &&
               !Contains(hero.equipedPowers, &power) && !Contains(hero.powersSeenCatalogIndex, GetPowerIndex(&power));
    };
    // Too few unseen powers are left, so the seen ones come back. The test reads the hero's list
    // by reference, so the passes below already work with the emptied list.
    if (Count(EntriesWhere(catalog, isCandidate)) < nb)
        hero.powersSeenCatalogIndex.clear();

    std::vector<const Power*> drawn;
    // Powers not found before go first, and found ones only fill the gap. With nb at 3 and two new
    // candidates, both are drawn and one found power is added.
    for (const bool foundBefore : {false, true}) {
        const auto belongs = [&](const Power& power) {
            return isCandidate(power) && Contains(stats.powersFoundCatalogIndex, GetPowerIndex(&power)) == foundBefore;
        };
        WeightedPool(EntriesWhere(catalog, belongs)).DrawInto(drawn, nb);
    }
    return drawn;
}

const Power* GetRandomNonTakenPower(GameManager& gameManager)
{
    const auto drawn = GetRandomNonTakenPowers(gameManager, 1);
    return drawn.empty() ? nullptr : drawn.front();
}

const Power& GetRandomPowerStart(GameManager& gameManager)
{
    const Save& save = gameManager.Saved();
    std::vector<std::string> names(BASIC_STARTERS.begin(), BASIC_STARTERS.end());
    for (const char* name : UNLOCKABLE_STARTERS)
        if (Contains(save.statsData.unlockedPowers, name))
            names.emplace_back(name);
    // Removes every copy of the last starter, so both shuriken entries go together. At least five
    // names remain, so the pick has something to choose from.
    std::erase(names, save.miscData.lastStartingPower);
    return *FindPowerByName(Random::Pick(Utils::Shuffle(names)));
}

const Power* GetRandomNonUnlockedPower(GameManager& gameManager)
{
    const auto& unlocked = gameManager.Saved().statsData.unlockedPowers;
    // A tier is offered only once the lower ones are fully unlocked. Within a tier each power is
    // listed once, so drop weights play no part.
    for (int tier = 1; tier <= HIGHEST_SCROLL_TIER; ++tier) {
        const auto locked = EntriesWhere(
            catalog, [&](const Power& power) { return power.unlockTier == tier && !Contains(unlocked, power.name); });
        if (!locked.empty())
            return Random::Pick(locked);
    }
    return nullptr;
}

} // namespace qv::Powers
