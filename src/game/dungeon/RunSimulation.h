#pragma once

#include <string>
#include <vector>

namespace qv {

class GameManager;
class PlayerController;
struct Power;
struct SkillsData;

/// Gives the hero what a typical way through a dungeon would have brought, and keeps a report of it.
class RunSimulation {
public:
    explicit RunSimulation(GameManager& _gameManager);

    void PlayDungeon(int dungeonIndex);
    const std::string& Report() const { return report; }

private:
    void PlaySlot(int biome, int roomCounter, const std::vector<int>& choices);
    void TakeGifts();
    void OpenChest();
    void Shop();
    void BuyPowers();
    void Fight(int biome, int roomCounter);
    void BeatBoss(int biome, int roomCounter);

    void Announce(const char* room);
    void TakeRandomItem();
    void TakeRandomPower();
    /// Into a free slot, or in place of a more common power. False when there is neither.
    bool PlacePower(const Power& power);

    GameManager& gameManager;
    PlayerController& hero;
    const SkillsData& skills;
    std::string report;
    int goldSpent = 0;
};

} // namespace qv
