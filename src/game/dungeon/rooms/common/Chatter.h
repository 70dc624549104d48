#pragma once

#include "game/dungeon/rooms/common/Speech.h"

#include <string>

namespace qv {

/// What a character says when tapped: one line at a time, always in the same order, round and round.
class Chatter {
public:
    explicit Chatter(std::vector<std::string> _dialogs) : dialogs(std::move(_dialogs)) {}

    void Restart() { next = 0; }
    /// Says the next line, or `instead` when that is given. Nothing while the last line is still fresh.
    void Speak(GameManager& gameManager, Vec2 worldPosition, std::string_view instead = {});

private:
    std::vector<std::string> dialogs;
    size_t next = 0;
    double speakingUntil = 0;
};

} // namespace qv
