/*
 * Copies statistics into and out of the journal of a finished run, and sets or derives the few
 * record values that are not plain zeros.
 */
#include "game/core/save/Records.h"

#include "game/core/Constants.h"

namespace qv {

// Expands against locals named `from` and `to`, which both users declare.
#define QV_COPY_FIELD(Type, name) to.name = from.name;

FinishedRunData::FinishedRunData(const StatsData& outcome, std::vector<std::string> files,
                                 std::optional<std::vector<std::string>> run)
    : notWrittenTo(std::move(files)), endedRun(std::move(run))
{
    const StatsData& from = outcome;
    FinishedRunData& to = *this;
    QV_STATS_FIELDS(QV_COPY_FIELD)
}

StatsData FinishedRunData::Outcome() const
{
    const FinishedRunData& from = *this;
    StatsData to;
    QV_STATS_FIELDS(QV_COPY_FIELD)
    return to;
}

CurrentGameData CurrentGameData::Defaults()
{
    return {.powerSlotLevels = std::vector(Constants::POWER_SLOT_COUNT, 1),
            .difficultyMode = Constants::DIFFICULTY_NORMAL};
}

void CurrentGameData::ForgetWares()
{
    // `rndMysteryRoomChoice` and `rndDoorPrice` are not wares and keep their values.
    marketPrice = powersSellerPrice = -1;
    rndPowerIndex1 = rndPowerIndex2 = rndPowerIndex3 = -1;
    rndPassiveItemIndex1 = rndPassiveItemIndex2 = rndPassiveItemIndex3 = -1;
    rndTreasureSeed1 = rndTreasureSeed2 = rndTreasureSeed3 = rndTreasureSeed4 = -1;
}

int SkillsData::UsablePowerSlots() const
{
    // Each comparison adds 0 or 1, whatever the level: slot 3 at level 2 and slot 5 at level 1
    // give 2 + 1 + 0 + 1 = 4.
    return 2 + (gridPowerSlot3 > 0) + (gridPowerSlot4 > 0) + (gridPowerSlot5 > 0);
}

} // namespace qv
