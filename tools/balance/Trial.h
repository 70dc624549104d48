#pragma once

#include "autoplay/AutoPlayer.h"

#include <nlohmann/json.hpp>

namespace qv {

/// One row of the table: who plays, from which save, and for how long.
struct Trial {
    std::string name;
    bool everySkill = false;
    /// It stops earlier at the first win.
    int mostRuns = 1;
    AutoPlayer::Options player{};
};

struct FightResult {
    int dungeon = 0;
    bool isBoss = false;
    bool won = false;
    float seconds = 0;
    float healthLost = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(FightResult, dungeon, isBoss, won, seconds, healthLost)

struct RunResult {
    bool won = false;
    /// Counted from 0, which makes it the number of dungeons passed.
    int lastDungeon = 0;
    /// After the run.
    int heroLevel = 0;
    float seconds = 0;
    /// 0 when it was never left.
    float firstDungeonSeconds = 0;
    std::vector<FightResult> fights;
    /// The keys of all that are unlocked after the run.
    std::vector<std::string> achievements;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RunResult, won, lastDungeon, heroLevel, seconds, firstDungeonSeconds, fights,
                                   achievements)

/// The runs played on one save, in order.
using Career = std::vector<RunResult>;

/// Plays from the title screen in an empty data folder. Throws when the game fails or leads nowhere, and
/// then leaves a picture of the screen in the folder.
Career PlayTrial(const Trial& trial, unsigned seed, const std::filesystem::path& dataDir);

} // namespace qv
