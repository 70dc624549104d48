#pragma once

#include "engine/async/Task.h"
#include "game/core/GameComponent.h"

namespace qv {

class EnemyController;
class RoomOffer;

/// The boss's room: its health bar, the exit door, and the chest with a power that falls when it is beaten.
/// Beating the boss of the volcano's last room wins the run instead.
class BossRoomController : public GameComponent {
public:
    Handle<Object> bossHealthBar;
    Handle<Object> bossHealthBarGUISprite;
    Handle<Object> bonePiles;
    Handle<RoomOffer> adGuy;

    Task Init(int _biome);
    Task BossDefeated();
    void UnlockAchievement();
    void SetupAdDialog();
    void RerollPower();

private:
    void Update() override;
    void UpdateBossHealthBar();
    void UpdateadGuy();
    bool IsFinalRoom() const;
    void PlaceBoss();
    void DropChest();

    Handle<EnemyController> boss;
    float bossMaxHealth = 1;
    int biome = 0;
};

} // namespace qv
