#pragma once

#include "game/combat/enemies/EnemyController.h"
#include "support/Board.h"
#include "support/GameTest.h"

namespace qv {

/// Starts in a fight against one sturdy slime that never gets round to its basic attack.
class BoardTest : public GameTest {
protected:
    static constexpr float FULL_HEALTH = 1000;

    void SetUp() override
    {
        Enter(RunInFight({0}));
        enemy = Game().GetActiveEnemies().front();
        enemy->health = FULL_HEALTH;
        enemy->attackCooldown = 1e6f;
        enemy->UpdateWillAttack(true);
    }

    /// Steps until the pieces of the running resolution are replaced, but have not fallen yet.
    void WaitForRefill()
    {
        ASSERT_TRUE(game->WaitUntil([] { return Board::Grid().Pieces().size() < 36; }));
        ASSERT_TRUE(game->WaitUntil([] { return Board::Grid().Pieces().size() == 36; }));
    }

    void WaitForQuietBoard()
    {
        ASSERT_TRUE(game->WaitUntil([] { return !Board::Grid().lineMatchProcessing; }));
    }

    static int CountOnBoard(char letter)
    {
        int count = 0;
        for (const std::string& row : Board::Read())
            count += static_cast<int>(std::ranges::count(row, letter));
        return count;
    }

    Handle<EnemyController> enemy;
};

} // namespace qv
