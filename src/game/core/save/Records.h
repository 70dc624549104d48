/*
 * Defines the structs that are saved to disk, each generated from one list of types and names.
 * `QV_RECORD` turns a list into the members, the comparison and `ForEachField`, through which the
 * JSON code writes and reads, so a field's name is its key and its place in the list is its place
 * in the file. Reading looks fields up by key: a new field reads as zero from an older file, and a
 * renamed one loses its stored value. A changed type can make an older value throw, and
 * `JsonDataService` then treats the file as damaged. A new record also needs its line in
 * RecordJson.cpp.
 */
#pragma once

#include "game/combat/enemies/CombatLayout.h"
#include "game/core/save/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The field lists below are the formats of the save files. A key that a file lacks reads as zero.

namespace qv {

/// For each room of a dungeon, the room types behind the doors that lead to it.
using RoomPlan = std::vector<std::vector<int>>;

// This list is used twice, for the statistics file and at the head of the finished-run journal, so
// a field added here enters both formats and is also copied between the two structs by
// `QV_COPY_FIELD`. The integers must be stored without a fraction: `nbWin` as 5 loads, as 5.0 it
// throws, while `bestTimeForWin` accepts either form. A field type may not contain a bare comma,
// since the preprocessor would split it into two macro arguments; such a type needs an alias
// first.
#define QV_STATS_FIELDS(FIELD)                                                                                         \
    FIELD(int, maxRoomReached)                                                                                         \
    FIELD(int, nbDeath)                                                                                                \
    FIELD(int, nbWin)                                                                                                  \
    FIELD(float, bestTimeForWin)                                                                                       \
    FIELD(int, nbEnemiesKilled)                                                                                        \
    FIELD(int, nbBossKilled)                                                                                           \
    FIELD(int, heroLevel)                                                                                              \
    FIELD(int, heroXP)                                                                                                 \
    FIELD(int, skillPoints)                                                                                            \
    FIELD(std::vector<std::string>, unlockedPowers)                                                                    \
    FIELD(std::vector<int>, powersFoundCatalogIndex)                                                                   \
    FIELD(std::vector<int>, passiveItemsFoundCatalogIndex)                                                             \
    FIELD(std::vector<int>, enemiesFoundCatalogIndex)

/// Lifetime statistics and the hero's progress. `maxRoomReached` is dungeon index * 100 + room counter;
/// `bestTimeForWin` is in seconds, 0 before the first win.
struct StatsData {
    // Every member gets a `{}` initializer, so a new record has zeros and empty lists, and its
    // text starts with `{"maxRoomReached":0,"nbDeath":0,"nbWin":0,"bestTimeForWin":0.0`. For
    // `maxRoomReached`, dungeon index 2 and room counter 7 give 207; a greater value means further
    // progress only while the room counter stays below 100, as 100 rooms would count as one more
    // dungeon.
    QV_RECORD(StatsData, QV_STATS_FIELDS)
};

// The journal's own fields follow the statistics, whose list is expanded in place with the same
// `FIELD` macro, so the file is one flat object. Both lists are optional because an absent list
// and an empty one mean different things: a missing key or a null reads as no list, while `[]`
// reads as a list without entries. A plain vector would read all three as empty, and an old
// journal could no longer be told from one with no files left to write.
#define QV_FINISHED_RUN_FIELDS(FIELD)                                                                                  \
    QV_STATS_FIELDS(FIELD)                                                                                             \
    FIELD(std::optional<std::vector<std::string>>, notWrittenTo)                                                       \
    FIELD(std::optional<std::vector<std::string>>, endedRun)

/// The journal of a run that is being closed: the statistics as the run leaves them, the files that do not hold
/// its outcome yet, and the digests of the texts that the run's own file may hold while the run is not closed
/// there. A journal from before the list of files was kept has neither list, and then neither file may hold the
/// outcome; one from before the digests has no `endedRun`, and then it closes whatever run its file holds.
struct FinishedRunData {
    // The generated comparison covers the two optional lists as well as the statistics, so two
    // journals of the same outcome differ as soon as one of them has a file fewer to write. An
    // absent list also differs from an empty one. To compare outcomes alone, compare what
    // `Outcome` returns.
    QV_RECORD(FinishedRunData, QV_FINISHED_RUN_FIELDS)

    FinishedRunData() = default;
    // Takes the statistics field by field and moves the two lists in. `notWrittenTo` is present in
    // a journal made this way even when `files` is empty, and is then stored as `[]`; `endedRun`
    // stays absent when `run` is `std::nullopt`, and is stored as null. Declaring this constructor
    // removes the implicit default one, which `FromJson` needs for the empty record that it fills,
    // so that one is declared beside it.
    FinishedRunData(const StatsData& outcome, std::vector<std::string> files,
                    std::optional<std::vector<std::string>> run);
    // Builds a new `StatsData` from the shared field list and leaves out the two lists that belong
    // to the journal alone. It undoes the constructor's copy, so the statistics that went in come
    // out again. The result is a copy: changing it does not change the journal.
    StatsData Outcome() const;
};

// The switches must be stored as true or false; a 0 or 1 in their place is not converted but makes
// the load throw. The first two count what is off, so a missing key leaves music and sound effects
// on. `language` is read as a number within the range of `int`, and nothing here checks that it is
// a known language.
#define QV_SETTINGS_FIELDS(FIELD)                                                                                      \
    FIELD(bool, musicsOFF)                                                                                             \
    FIELD(bool, soundEffectsOFF)                                                                                       \
    FIELD(bool, showStopwatch)                                                                                         \
    FIELD(int, language)

/// `language` is one of `Languages`, or -1 while none is chosen.
struct SettingsData {
    // A new record, or one read from a file without the key, has `language` at 0 and not at -1.
    // Code that wants the state in which no language is chosen has to set -1 itself; the field
    // list cannot give a starting value other than zero.
    QV_RECORD(SettingsData, QV_SETTINGS_FIELDS)
};

// Three fields are optional and are stored as null while they hold nothing: the room plan, the
// combat layout and the skin. Nested lists are read by recursion, so `[[1,2],[3]]` becomes a plan
// of two rooms, the first with two doors. A null in place of a plain list reads as empty, but a
// null among its integers throws. `ForgetWares` names its fields one by one, so a new price or
// ware added here must be added there too. The finished-run journal refers to a run by digests of
// its file's text, and reordering these fields changes that text for the same run.
#define QV_CURRENT_GAME_FIELDS(FIELD)                                                                                  \
    FIELD(bool, exist)                                                                                                 \
    FIELD(float, time)                                                                                                 \
    FIELD(float, health)                                                                                               \
    FIELD(float, maxHealth)                                                                                            \
    FIELD(int, armor)                                                                                                  \
    FIELD(int, maxArmor)                                                                                               \
    FIELD(int, gold)                                                                                                   \
    FIELD(int, metalShard)                                                                                             \
    FIELD(int, herbs)                                                                                                  \
    FIELD(int, fish)                                                                                                   \
    FIELD(std::vector<int>, powersCatalogIndexes)                                                                      \
    FIELD(std::vector<int>, passiveItemsCatalogIndexes)                                                                \
    FIELD(std::vector<int>, powerSlotLevels)                                                                           \
    FIELD(int, dungeonIndex)                                                                                           \
    FIELD(std::optional<RoomPlan>, dungeonRooms)                                                                       \
    FIELD(int, roomCounter)                                                                                            \
    FIELD(int, roomType)                                                                                               \
    FIELD(std::optional<CombatLayout>, combatLayout)                                                                   \
    FIELD(bool, fightDone)                                                                                             \
    FIELD(int, marketPrice)                                                                                            \
    FIELD(int, powersSellerPrice)                                                                                      \
    FIELD(int, rndPowerIndex1)                                                                                         \
    FIELD(int, rndPowerIndex2)                                                                                         \
    FIELD(int, rndPowerIndex3)                                                                                         \
    FIELD(int, rndPassiveItemIndex1)                                                                                   \
    FIELD(int, rndPassiveItemIndex2)                                                                                   \
    FIELD(int, rndPassiveItemIndex3)                                                                                   \
    FIELD(int, rndTreasureSeed1)                                                                                       \
    FIELD(int, rndTreasureSeed2)                                                                                       \
    FIELD(int, rndTreasureSeed3)                                                                                       \
    FIELD(int, rndTreasureSeed4)                                                                                       \
    FIELD(std::vector<int>, enemiesKilledCatalogIndex)                                                                 \
    FIELD(std::vector<int>, powersSeenCatalogIndex)                                                                    \
    FIELD(std::vector<int>, passiveItemsSeenCatalogIndex)                                                              \
    FIELD(bool, reviveUsed)                                                                                            \
    FIELD(bool, reviveWithAdUsed)                                                                                      \
    FIELD(std::optional<std::string>, skinIDSelected)                                                                  \
    FIELD(int, rndMysteryRoomChoice)                                                                                   \
    FIELD(int, rndDoorPrice)                                                                                           \
    FIELD(int, nbTimeMeetUselessGuy)                                                                                   \
    FIELD(int, difficultyMode)

/// The run in progress, as it stood on entering the current room. The prices and the `rnd` fields are the
/// draws of that room, kept so that a continued run meets the same ones; each is -1 until it is drawn.
struct CurrentGameData {
    // No constructor is declared, which keeps the struct an aggregate. `Defaults` relies on that
    // for its designated initializers, and those must follow the order of the field list:
    // `powerSlotLevels` has to stay ahead of `difficultyMode`. `Defaults` leaves the fields it
    // does not name at zero, so `exist` is false and the lists other than the slot levels are
    // empty. A plain `CurrentGameData{}` is not the same thing, as it has no slot levels at all.
    QV_RECORD(CurrentGameData, QV_CURRENT_GAME_FIELDS)

    /// A fresh installation's: no run.
    static CurrentGameData Defaults();
    /// Forgets the wares, their prices and the contents of chests.
    void ForgetWares();
};

// The two names are optional, so null, for no name, stays distinct from an empty string after a
// round trip. A missing key gives the same result as null.
#define QV_MISC_FIELDS(FIELD)                                                                                          \
    FIELD(bool, hasClickedOnRateUs)                                                                                    \
    FIELD(float, rateUsLastTimeShown)                                                                                  \
    FIELD(std::optional<std::string>, lastStartingPower)                                                               \
    FIELD(std::optional<std::string>, lastSkinIDUsed)

/// `rateUsLastTimeShown` is a play time in seconds, 0 for never.
struct MiscData {
    // A new record has the flag off, the time at 0 and both names absent, and is stored as
    // `{"hasClickedOnRateUs":false,"rateUsLastTimeShown":0.0,"lastStartingPower":null,"lastSkinIDUsed":null}`.
    // The time is single precision: it holds each whole second up to 16777216, and beyond that it
    // is rounded to a coarser step.
    QV_RECORD(MiscData, QV_MISC_FIELDS)
};

// These are levels and not switches, so they are stored as integers and a true or false in their
// place throws. Code that only asks whether a skill is acquired has to test for more than 0, as
// `UsablePowerSlots` does with the three `gridPowerSlot` fields. Because a name is both the skill
// key and the key in the file, renaming one makes an older file read as level 0 for it: the old
// key is ignored and the new one is not found. Moving a field within the list changes only where
// it is written, as reading goes by key.
#define QV_SKILLS_FIELDS(FIELD)                                                                                        \
    FIELD(int, randomPowerStart)                                                                                       \
    FIELD(int, powerInStartingRoom)                                                                                    \
    FIELD(int, gridPowerSlot3)                                                                                         \
    FIELD(int, enemiesDropHerbs)                                                                                       \
    FIELD(int, damage1)                                                                                                \
    FIELD(int, dodge1)                                                                                                 \
    FIELD(int, loot1)                                                                                                  \
    FIELD(int, health1)                                                                                                \
    FIELD(int, enemiesDropMetal)                                                                                       \
    FIELD(int, fishingEasier)                                                                                          \
    FIELD(int, threeItemsShop)                                                                                         \
    FIELD(int, defense1)                                                                                               \
    FIELD(int, shield1)                                                                                                \
    FIELD(int, gridPowerSlot4)                                                                                         \
    FIELD(int, goldsInStartingRoom)                                                                                    \
    FIELD(int, enemiesDropFishes)                                                                                      \
    FIELD(int, effect1)                                                                                                \
    FIELD(int, damage2)                                                                                                \
    FIELD(int, health2)                                                                                                \
    FIELD(int, bossDropRessources)                                                                                     \
    FIELD(int, freePotionShop)                                                                                         \
    FIELD(int, devilWheelCheaper)                                                                                      \
    FIELD(int, dodge2)                                                                                                 \
    FIELD(int, shield2)                                                                                                \
    FIELD(int, gridPowerSlot5)                                                                                         \
    FIELD(int, passiveItemInStartingRoom)                                                                              \
    FIELD(int, skipRoomFree)                                                                                           \
    FIELD(int, loot2)                                                                                                  \
    FIELD(int, effect2)                                                                                                \
    FIELD(int, health3)                                                                                                \
    FIELD(int, betterPotionShop)                                                                                       \
    FIELD(int, freeMysteryRoom)                                                                                        \
    FIELD(int, defense2)                                                                                               \
    FIELD(int, twoPowersShop)                                                                                          \
    FIELD(int, shield3)                                                                                                \
    FIELD(int, effect3)                                                                                                \
    FIELD(int, loot3)                                                                                                  \
    FIELD(int, treasureInStartingRoom)                                                                                 \
    FIELD(int, health4)                                                                                                \
    FIELD(int, damage3)                                                                                                \
    FIELD(int, defense3)                                                                                               \
    FIELD(int, dodge3)                                                                                                 \
    FIELD(int, supremeSkill)                                                                                           \
    FIELD(int, revive_1_p1)                                                                                            \
    FIELD(int, revive_1_p2)                                                                                            \
    FIELD(int, revive_1_p3)                                                                                            \
    FIELD(int, revive_2_p1)                                                                                            \
    FIELD(int, revive_2_p2)                                                                                            \
    FIELD(int, revive_2_p3)                                                                                            \
    FIELD(int, revive_3_p1)                                                                                            \
    FIELD(int, revive_3_p2)                                                                                            \
    FIELD(int, revive_3_p3)

/// The level of each skill, 0 until it is acquired. The field names are the skill keys.
struct SkillsData {
    // `ForEachField` passes the visitor each key with a reference to its field, and the reference
    // is const when the record is. So one function serves to look a level up by its key and, on a
    // record that may be changed, to set it. The visitor is called for each field with no way to
    // stop early, and a key that matches none simply finds nothing; the caller has to notice that
    // itself.
    QV_RECORD(SkillsData, QV_SKILLS_FIELDS)

    /// How many of the hero's power slots are unlocked.
    int UsablePowerSlots() const;
};

// The push date counts milliseconds and needs 64 bits: a present-day value is above
// 1,700,000,000,000, while a 32-bit `int` ends at 2,147,483,647. The play time counts seconds, for
// which that same limit lasts about 68 years. Each is checked against its own type on reading, and
// a number out of range throws instead of wrapping.
#define QV_TIME_FIELDS(FIELD)                                                                                          \
    FIELD(int, timePlayed)                                                                                             \
    FIELD(std::int64_t, pushDateUnixMilli)

/// The total play time in seconds, and when the save was last copied to the cloud.
struct TimeData {
    // The push date decides whether this machine or the cloud copy is newer, so it must not fall
    // back to an older value, and `JsonDataService` flushes this record like the others. A record
    // without the key has the date 0, the start of 1970, and so counts as older than a copy with a
    // real date.
    QV_RECORD(TimeData, QV_TIME_FIELDS)
};

// Each name is the achievement key and the key in the file, so its spelling is part of the format,
// `aquireAllSkills` and `aquireSupremePower` included. Under a corrected name, an achievement
// unlocked in an older file would read as locked. A newly added achievement reads as locked from
// such a file without any conversion, and the load does not fail over it.
#define QV_ACHIEVEMENTS_FIELDS(FIELD)                                                                                  \
    FIELD(bool, beatCyclopEasy)                                                                                        \
    FIELD(bool, beatCyclopNormal)                                                                                      \
    FIELD(bool, beatOgreEasy)                                                                                          \
    FIELD(bool, beatOgreNormal)                                                                                        \
    FIELD(bool, beatFaerieDragonEasy)                                                                                  \
    FIELD(bool, beatFaerieDragonNormal)                                                                                \
    FIELD(bool, beatWizardEasy)                                                                                        \
    FIELD(bool, beatWizardNormal)                                                                                      \
    FIELD(bool, beatFrostGiantEasy)                                                                                    \
    FIELD(bool, beatFrostGiantNormal)                                                                                  \
    FIELD(bool, beatPlanetarEasy)                                                                                      \
    FIELD(bool, beatPlanetarNormal)                                                                                    \
    FIELD(bool, beatLichEasy)                                                                                          \
    FIELD(bool, beatLichNormal)                                                                                        \
    FIELD(bool, beatDeathKnightEasy)                                                                                   \
    FIELD(bool, beatDeathKnightNormal)                                                                                 \
    FIELD(bool, beatGreenDragonEasy)                                                                                   \
    FIELD(bool, beatGreenDragonNormal)                                                                                 \
    FIELD(bool, beatDjinnEasy)                                                                                         \
    FIELD(bool, beatDjinnNormal)                                                                                       \
    FIELD(bool, beatPurpleWormEasy)                                                                                    \
    FIELD(bool, beatPurpleWormNormal)                                                                                  \
    FIELD(bool, beatEfreetEasy)                                                                                        \
    FIELD(bool, beatEfreetNormal)                                                                                      \
    FIELD(bool, beatRedDragonEasy)                                                                                     \
    FIELD(bool, beatRedDragonNormal)                                                                                   \
    FIELD(bool, beatBlackDragonEasy)                                                                                   \
    FIELD(bool, beatBlackDragonNormal)                                                                                 \
    FIELD(bool, firstLevelLowTime)                                                                                     \
    FIELD(bool, firstLevelLowerTime)                                                                                   \
    FIELD(bool, firstLevelFullHealth)                                                                                  \
    FIELD(bool, speedrunLow)                                                                                           \
    FIELD(bool, speedrunLower)                                                                                         \
    FIELD(bool, speedrunLowest)                                                                                        \
    FIELD(bool, multiKill2)                                                                                            \
    FIELD(bool, multiKill3)                                                                                            \
    FIELD(bool, multiKill4)                                                                                            \
    FIELD(bool, multiKill5)                                                                                            \
    FIELD(bool, powerCollection)                                                                                       \
    FIELD(bool, itemCollection)                                                                                        \
    FIELD(bool, enemyCollection)                                                                                       \
    FIELD(bool, unlockCollection)                                                                                      \
    FIELD(bool, aquireAllSkills)                                                                                       \
    FIELD(bool, aquireSupremePower)                                                                                    \
    FIELD(bool, heroLevel10)                                                                                           \
    FIELD(bool, heroLevel25)                                                                                           \
    FIELD(bool, heroLevel50)                                                                                           \
    FIELD(bool, heroLevel75)                                                                                           \
    FIELD(bool, heroLevel100)                                                                                          \
    FIELD(bool, haveBigHealth)                                                                                         \
    FIELD(bool, haveBigShield)                                                                                         \
    FIELD(bool, haveBiggerShield)                                                                                      \
    FIELD(bool, levelMax1Slot)                                                                                         \
    FIELD(bool, levelMax3Slot)                                                                                         \
    FIELD(bool, levelMax5Slot)                                                                                         \
    FIELD(bool, meetUselessGuy)

/// Which achievements are unlocked. The field names are the achievement keys.
struct AchievementsData {
    // A file with only `{"heroLevel10":true}` loads with that achievement unlocked and the others
    // locked. The next write stores the complete list, the locked ones as false, and drops keys
    // that the list does not know, since they were never taken into the record. The fields are
    // independent here: setting `heroLevel25` does not set `heroLevel10`.
    QV_RECORD(AchievementsData, QV_ACHIEVEMENTS_FIELDS)
};

// The list is read and written entry by entry in its order, and duplicates are kept. Whoever adds
// a file has to check whether it is listed already, and whoever removes one has to allow for a
// second entry.
#define QV_CLOUD_WAIT_FIELDS(FIELD) FIELD(std::vector<std::string>, records)

/// The files of the records that fell back to their defaults and still wait for their cloud copy.
struct CloudWaitData {
    // An empty list means that no record is waiting. The list is not optional, so a missing key, a
    // null and `[]` read alike, unlike the lists in `FinishedRunData`, where absence has a meaning
    // of its own. The empty record is stored as `{"records":[]}`.
    QV_RECORD(CloudWaitData, QV_CLOUD_WAIT_FIELDS)
};

// The key is the same as in the time record, but the two belong to different structs and files,
// and nothing here keeps them equal. Code that pushes or loads a cloud copy has to set each of
// them itself.
#define QV_CLOUD_COPY_FIELDS(FIELD) FIELD(std::int64_t, pushDateUnixMilli)

/// The date of the newest cloud copy that this machine has pushed or loaded, 0 before any. Unlike the push date
/// of the time record, a reset of the statistics leaves it.
struct CloudCopyData {
    // The date is in milliseconds like the one in `TimeData`, so the two can be compared directly.
    // A new record holds 0, which is below the date of a real copy, and so needs no special case
    // when looking for the newer of two dates. Since this date outlives a reset of the statistics,
    // it can be greater than the push date of the time record.
    QV_RECORD(CloudCopyData, QV_CLOUD_COPY_FIELDS)
};

} // namespace qv
