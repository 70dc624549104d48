/*
 * Damages a sound save one value at a time and checks that the game keeps the bad file aside,
 * mends it or plays on with it. SetUp has the game write a full save and parses its seven files
 * into the shared map sound. FieldsOf lists the places to damage, With returns a damaged copy of
 * one record, and Plant writes it among the sound files while the game is closed. The tests then
 * load the save, and ExpectToPlay lets an automatic player go through a run to its results. Each
 * test runs in both write modes.
 */
#include "autoplay/AutoPlayer.h"
#include "game/core/save/RecordJson.h"
#include "game/dungeon/RoomTypes.h"
#include "game/ui/screens/GameOverScreenController.h"
#include "support/WriteModeTest.h"

#include <nlohmann/json.hpp>

namespace qv {
namespace {

using Json = nlohmann::json;
using Field = Json::json_pointer;

constexpr int LEAST = std::numeric_limits<int>::min();
constexpr int MOST = std::numeric_limits<int>::max();

/// Values of the right type that play never produces.
std::vector<Json> ExtremesFor(const Json& sound)
{
    // Integers count as numbers too, so this test has to come before is_number. 1,000,000,000 fits
    // an int, but three of them make 3,000,000,000, past the limit of 2,147,483,647.
    if (sound.is_number_integer())
        return {LEAST, MOST, 1'000'000'000};
    // 3e38 is just below the largest float, so doubling it gives infinity; 1e-40 is so small that
    // a float holds it only as a denormal.
    if (sound.is_number())
        return {-3e38, 3e38, 1e-40};
    if (sound.is_boolean())
        return {!sound.get<bool>()};
    // A list is tried empty and with 200 copies of its first element. at(0) throws on an empty
    // list, which is why SetUp leaves none empty.
    if (sound.is_array())
        return {Json::array(), Json(std::vector(200, sound.at(0)))};
    // The text mixes format placeholders, a line break, a path step and a character outside ASCII.
    // An object loses all its members.
    return {sound.is_string() ? Json("{0} %s \n ../\u65e5") : Json::object()};
}

std::vector<Json> MisfitsFor(const Json& sound)
{
    // Besides other types, this tries numbers that an int cannot hold: a fraction, 1e300 and the
    // largest unsigned 64-bit value.
    if (sound.is_number_integer())
        return {"7", nullptr, true, 0.5, 1e300, std::numeric_limits<std::uint64_t>::max(), Json::array()};
    if (sound.is_number())
        return {"7", nullptr, true, 1e300, Json::object()};
    // The choices keep each value from matching the sound type: a string gets true in place of
    // "7", and a list gets an object in place of a list.
    return {7, sound.is_string() ? Json(true) : Json("7"), sound.is_array() ? Json::object() : Json::array()};
}

/// Every member at any depth, and the first element of every list.
void CollectFields(const Json& value, const Field& path, std::vector<Field>& fields)
{
    // The root has an empty path and is left out. For {"a": [{"b": 1}]} the result is /a, /a/0 and
    // /a/0/b, so containers are damaged as a whole as well as through their contents.
    if (!path.empty())
        fields.push_back(path);
    if (value.is_array())
        CollectFields(value.at(0), path / 0, fields);
    else if (value.is_object())
        for (const auto& [key, member] : value.items())
            CollectFields(member, path / key, fields);
}

class DamagedSaveTest : public WriteModeTest {
protected:
    /// A save in which no list is empty and nothing is null.
    void SetUp() override
    {
        EditSave([](Save& save) {
            StatsData& stats = save.statsData;
            stats.nbDeath = 1;
            stats.unlockedPowers = {"none"};
            stats.passiveItemsFoundCatalogIndex = stats.enemiesFoundCatalogIndex = {0};
            save.settingsData.showStopwatch = true;
            save.miscData.lastSkinIDUsed = save.miscData.lastStartingPower = "none";
            CurrentGameData& run = save.currentGameData = RunInRoom(RoomTypes::COMBAT);
            run.passiveItemsCatalogIndexes = run.enemiesKilledCatalogIndex = run.powersSeenCatalogIndex =
                run.passiveItemsSeenCatalogIndex = {0};
        });
        // The sound records are read back from what the game itself wrote, so they follow its
        // format when fields are added.
        for (const char* name : {"stats", "settings", "current-game", "misc", "skills", "time", "achievements"})
            sound[name + std::string(".json")] = Json::parse(ReadFile(name + std::string(".json")));
    }

    std::vector<Field> FieldsOf(const std::string& file) const
    {
        std::vector<Field> fields;
        CollectFields(sound.at(file), Field(), fields);
        return fields;
    }

    Json With(const std::string& file, const Field& field, const Json& value) const
    {
        // Works on a copy; sound must stay intact, since the later cases are built from it.
        Json record = sound.at(file);
        record[field] = value;
        return record;
    }

    /// Leaves a sound save but for that one file.
    void Plant(const std::string& file, const Json& record)
    {
        // Closing comes first, so that the running game cannot write over the planted files.
        Close();
        log.clear();
        // A copy left by an earlier case would otherwise be read as the result of this one.
        std::filesystem::remove(folder.Path() / (file + ".damaged-1"));
        // The other files are written again too, because earlier play may have changed them.
        for (const auto& [name, soundRecord] : sound)
            WriteFile(name, (name == file ? record : soundRecord).dump());
    }

    void VisitMenus()
    {
        for (const auto open :
             {&GameManager::GoToStatsScreen, &GameManager::GoToCollectionScreen, &GameManager::GoToSkillTreeScreen,
              &GameManager::GoToAchievementsScreen, &GameManager::GoToSettingsScreen, &GameManager::GoToSkinScreen}) {
            (Game().*open)();
            game->Step();
            game->Tap("backButton");
        }
    }

    /// Plays the saved run, or a new one, for a while and then to the end of its results.
    void ExpectToPlay(Milliseconds duration)
    {
        AutoPlayer player(*game, {.pace = 300ms});
        // A damaged run may have been set aside at boot, so the save decides whether there is one
        // to continue.
        if (Saved().currentGameData.exist)
            game->Tap("continueButton");
        else
            StartNewRun();
        WaitForRoom();
        player.PlayFor(duration);
        Game().GiveUp();
        const auto isThrough = [this] { return Game().gameOverScreen->quitButton->IsActiveInHierarchy(); };
        EXPECT_TRUE(player.PlayUntil(isThrough, 3min));
        EXPECT_EQ(Failures::Count(), 0) << ::testing::PrintToString(log);
    }

    std::map<std::string, Json> sound;
};

QV_IN_BOTH_WRITE_MODES(DamagedSaveTest);

TEST_P(DamagedSaveTest, AValueOfTheWrongTypeInAnyFieldHasItsFileKept)
{
    for (const auto& [file, record] : sound) {
        Json damaged;
        for (const Field& field : FieldsOf(file))
            for (const Json& misfit : MisfitsFor(record[field])) {
                Plant(file, damaged = With(file, field, misfit));
                // An edit that changes nothing is enough to have the save read, which spares a
                // full boot for each misfit.
                EditSave([](Save&) {});
                EXPECT_EQ(ReadFile(file + ".damaged-1"), damaged.dump()) << field << " = " << misfit;
            }
        // Only the last misfit of each file is booted and played, which keeps the number of full
        // runs to one per file.
        Plant(file, damaged);
        Boot();
        ExpectToPlay(1s);
    }
}

TEST_P(DamagedSaveTest, ExtremeValuesOutsideTheRunLeaveTheGamePlayable)
{
    const auto expectToPlay = [this](const std::string& file, const Json& record) {
        SCOPED_TRACE(record.dump());
        Plant(file, record);
        Boot();
        VisitMenus();
        ExpectToPlay(4s);
    };
    for (const char* file : {"stats.json", "settings.json", "misc.json", "time.json"})
        for (const Field& field : FieldsOf(file))
            for (const Json& extreme : ExtremesFor(sound[file][field]))
                expectToPlay(file, With(file, field, extreme));

    // These fields are all alike, and sums of them overflow soonest when all are extreme.
    for (const char* file : {"skills.json", "achievements.json"})
        for (const Json& extreme : ExtremesFor(sound[file].front())) {
            // One extreme goes into all fields at once, so a file needs just three boots if its
            // fields are integers and one if they are booleans.
            Json record = sound[file];
            std::fill(record.begin(), record.end(), extreme);
            expectToPlay(file, record);
        }
}

TEST_P(DamagedSaveTest, ARunWithAnExtremeValueIsPlayedOrKeptAside)
{
    const std::string file = "current-game.json";
    // Pairs the start of a field's path with a room type that makes use of it. Matching by prefix
    // also covers list elements, such as /powersSeller/0.
    const std::pair<const char*, int> roomsThatRead[] = {{"/marketPrice", RoomTypes::SHOP},
                                                         {"/rndPassive", RoomTypes::SHOP},
                                                         {"/gold", RoomTypes::SHOP},
                                                         {"/powersSeller", RoomTypes::POWERS_SELLER},
                                                         {"/rndPower", RoomTypes::POWERS_SELLER},
                                                         {"/rndTreasure", RoomTypes::TREASURE},
                                                         {"/rndMystery", RoomTypes::MYSTERY},
                                                         {"/nbTimeMeet", RoomTypes::NOTHING},
                                                         {"/metalShard", RoomTypes::BLACKSMITH},
                                                         {"/herbs", RoomTypes::TRADER},
                                                         {"/fish", RoomTypes::TRADER}};
    for (const Field& field : FieldsOf(file))
        for (const Json& extreme : ExtremesFor(sound[file][field])) {
            SCOPED_TRACE(field.to_string() + " = " + extreme.dump());
            Json record = With(file, field, extreme);
            for (const auto& [prefix, roomType] : roomsThatRead)
                if (field.to_string().starts_with(prefix))
                    record["roomType"] = roomType;
            Plant(file, record);
            Boot();
            // Either the run is offered and must be playable, or it was dropped and its file must
            // be kept word for word. If the extreme itself turned exist to false, neither branch
            // applies.
            if (Saved().currentGameData.exist) {
                ExpectToPlay(6s);
            } else if (record["exist"]) {
                EXPECT_EQ(ReadFile(file + ".damaged-1"), record.dump());
            }
        }
}

TEST_P(DamagedSaveTest, ImpossibleStatisticsAreMendedAndTheFileIsKept)
{
    Json record = With("stats.json", Field("/heroLevel"), LEAST);
    record["nbWin"] = 3;
    Plant("stats.json", record);
    Boot();

    EXPECT_EQ(ReadFile("stats.json.damaged-1"), record.dump());
    const auto mended = FromJson<StatsData>(ReadFile("stats.json"));
    EXPECT_EQ(mended.heroLevel, 1);
    // Mending the level to 1 must not reset its neighbours: the three wins remain.
    EXPECT_EQ(mended.nbWin, 3);
}

} // namespace
} // namespace qv
