#pragma once

#include "engine/core/Geometry.h"
#include "game/core/save/Record.h"

#include <vector>

namespace qv {

#define QV_ENEMY_WITH_POSITION_FIELDS(FIELD)                                                                           \
    FIELD(int, catalogIndex)                                                                                           \
    FIELD(float, posX)                                                                                                 \
    FIELD(float, posY)                                                                                                 \
    FIELD(bool, randomPosition)

/// One enemy of a room, at a fixed place or wherever there is room for it.
struct EnemyWithPosition {
    EnemyWithPosition() = default;
    EnemyWithPosition(int _catalogIndex, Vec2 _position)
        : catalogIndex(_catalogIndex), posX(_position.x), posY(_position.y)
    {
    }
    explicit EnemyWithPosition(int _catalogIndex) : catalogIndex(_catalogIndex), randomPosition(true) {}

    QV_RECORD(EnemyWithPosition, QV_ENEMY_WITH_POSITION_FIELDS)
};

#define QV_COMBAT_LAYOUT_FIELDS(FIELD)                                                                                 \
    FIELD(int, biome)                                                                                                  \
    FIELD(int, difficulty)                                                                                             \
    FIELD(std::vector<EnemyWithPosition>, enemies)

/// The enemies of one room, stored with the run so that a continued run meets the same ones.
struct CombatLayout {
    QV_RECORD(CombatLayout, QV_COMBAT_LAYOUT_FIELDS)
};

} // namespace qv
