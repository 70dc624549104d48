#pragma once

#include "game/abilities/Power.h"

/// The powers: their catalogue, how one is aimed and applied, and how one is drawn as a reward.
namespace qv::Powers {

/// Saves refer to a power by its index, so the order is fixed.
inline std::vector<Power> catalog;

void CreatePowersCatalog(GameManager& gameManager);
const Power* FindPowerByName(std::string_view name);
const Power* FindPowerBySprite(Sprite sprite);
/// -1 for none.
int GetPowerIndex(const Power* power);
/// How many powers have to be unlocked before they can be found.
int CountUnlockable();

/// Applies the power at once, or pauses the fight for the player to aim it.
void TriggerPower(const Power& power, GameManager& gameManager);
/// Puts the power's event at the head of the queue. Does nothing more for an aimed power that hits nobody.
void ApplyPower(const Power& power, GameManager& gameManager, int nbPiecesMatch);
float GetPowerMultiplier(int nbPiecesMatch, int slotLevel);

void InitUserSelectionArea_SingleDirectAttack(GameManager& gameManager);
void InitUserSelectionArea_LineAttack(GameManager& gameManager);
void InitUserSelectionArea_ConeAttack(GameManager& gameManager);
void InitUserSelectionArea_ZoneAttack(GameManager& gameManager);

/// Up to `nb` different powers that the hero does not carry, by weight. Those not yet offered in this run
/// and those never found come first.
std::vector<const Power*> GetRandomNonTakenPowers(GameManager& gameManager, int nb);
const Power* GetRandomNonTakenPower(GameManager& gameManager);
/// Never the power that the previous run started with.
const Power& GetRandomPowerStart(GameManager& gameManager);
/// A locked power of the lowest tier that still has one, or none.
const Power* GetRandomNonUnlockedPower(GameManager& gameManager);

} // namespace qv::Powers
