#pragma once

#include "engine/scene/Camera.h"
#include "game/abilities/Powers.h"
#include "game/combat/enemies/EnemyController.h"
#include "support/Board.h"
#include "support/GameTest.h"

namespace qv {

/// A fight against three sturdy slimes in a row, who never get round to attacking.
class PowerTest : public GameTest {
protected:
    static constexpr float FULL_HEALTH = 1000;

    void SetUp() override
    {
        Enter(RunInFight({0, 0, 0}));
        for (EnemyController* enemy : Game().GetActiveEnemies()) {
            enemies.emplace_back(enemy);
            enemy->health = FULL_HEALTH;
            enemy->attackCooldown = 1e6f;
            enemy->UpdateWillAttack(true);
        }
    }

    void Carry(std::string_view power) { Hero().equipedPowers[0] = Powers::FindPowerByName(power); }

    /// Matches the power in the first slot and waits until it asks for its target.
    void BeginAiming(std::string_view power)
    {
        Carry(power);
        Board::Match(*game);
        ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("confirmButton"); }, 2s));
        game->Wait(100ms);
    }

    /// Waits for the board and the blows to settle.
    void Settle()
    {
        ASSERT_TRUE(game->WaitUntil([] { return !Board::Grid().lineMatchProcessing; }, 5s));
        game->Wait(350ms);
    }

    Vec2 PointOn(int enemy) const { return Camera::Main().WorldToScreen(enemies[enemy]->WorldPosition()); }

    /// The health that each enemy has lost, from left to right.
    std::vector<float> Losses() const
    {
        std::vector<float> losses;
        for (const auto& enemy : enemies)
            losses.push_back(FULL_HEALTH - enemy->health);
        return losses;
    }

    std::vector<Handle<EnemyController>> enemies;
};

} // namespace qv
