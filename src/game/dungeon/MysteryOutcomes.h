#pragma once

#include "game/dungeon/RoomTypes.h"

#include <array>

/// What a mystery room can turn out to be. The values are stored in saved runs.
namespace qv::MysteryOutcomes {

/// Every other outcome is a room type.
inline constexpr int FREE_ITEM = 999;

/// Each entry is as likely as any other.
// clang-format off
inline constexpr std::array TABLE{
    RoomTypes::BOSS, RoomTypes::FIRECAMP, RoomTypes::SKIP, RoomTypes::TRADER,
    RoomTypes::COMBAT, RoomTypes::COMBAT,
    RoomTypes::NOTHING, RoomTypes::NOTHING, RoomTypes::NOTHING, RoomTypes::NOTHING,
    RoomTypes::MINING, RoomTypes::MINING, RoomTypes::MINING,
    RoomTypes::FISHING, RoomTypes::FISHING, RoomTypes::FISHING,
    RoomTypes::HERBS, RoomTypes::HERBS, RoomTypes::HERBS,
    FREE_ITEM, FREE_ITEM, FREE_ITEM, FREE_ITEM, FREE_ITEM, FREE_ITEM,
};
// clang-format on

} // namespace qv::MysteryOutcomes
