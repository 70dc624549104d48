#pragma once

namespace qv {

class GameManager;
struct PassiveItem;
struct Power;

// The player's collections. A new entry is saved at once, and the last one earns the achievement.

void RecordPowerFound(GameManager& gameManager, const Power& power);
void RecordItemFound(GameManager& gameManager, const PassiveItem& item);
void RecordEnemyFound(GameManager& gameManager, int catalogIndex);
void UnlockPower(GameManager& gameManager, const Power& power);

} // namespace qv
