/*
 * Alternates bursts of random mischief with turns of the automatic player, over one data folder
 * and any number of restarts. The choices made here come from `dice`, so one Roll more or less, or
 * another order, changes all later choices for the same seed. Failures reach the caller as
 * exceptions, either from the checks after each frame or from the tests of progress here.
 */
#include "monkey/common/Monkey.h"

#include "autoplay/Appraisal.h"
#include "autoplay/Veteran.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "game/abilities/PassiveItems.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/save/Save.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"
#include "harness/PreparedRuns.h"

namespace qv {
namespace {

/// Ample for the longest fight, or for spending a pile of skill points.
constexpr Milliseconds LONGEST_STAY = 15min;

} // namespace

Monkey::Monkey(std::filesystem::path _dataDir, unsigned seed) : dataDir(std::move(_dataDir)), dice(seed)
{
    // The first start provides a Save to fill in; the restart then loads what was written and
    // proves that it survived.
    Start();
    MakeUpSave();
    QuitAndStart();
}

void Monkey::PlayFor(Milliseconds duration)
{
    const double end = SecondsPlayed() + std::chrono::duration<double>(duration).count();
    while (SecondsPlayed() < end) {
        for (int left = 1 + Roll(12); left > 0; --left)
            Misbehave();
        if (Roll(15) == 0)
            ProveGameGoesOn();
        else
            LetPlayerPlay();
    }
    // The end is looked at only between turns, so play can overrun it. This last proof catches a
    // game that the final mischief has stalled.
    ProveGameGoesOn();
}

double Monkey::SecondsPlayed() const
{
    return secondsBeforeStart + (game ? Time::RealSinceStartup() : 0);
}

void Monkey::Start()
{
    // Taken before the old game goes, while its time still counts: 40 s from earlier starts and 25
    // s in this game make 65.
    secondsBeforeStart = SecondsPlayed();
    // The player was built on the game and so goes first. The old game goes before the new one is
    // built, so that the two never share the data folder.
    player.reset();
    game.reset();
    const Vec2 size(CANVAS_WIDTH, Roll(2) ? MIN_CANVAS_HEIGHT : MAX_CANVAS_HEIGHT);
    game = std::make_unique<InspectedGame>(HeadlessGame::Options{.dataDir = dataDir, .seed = dice(), .size = size});
    player = std::make_unique<AutoPlayer>(*game, AutoPlayer::Options{.pace = Milliseconds(200 + Roll(1300)),
                                                                     .difficulty = game->Game().difficultyMode,
                                                                     .acceptsOffers = Roll(4) > 0,
                                                                     .hurries = Roll(5) == 0,
                                                                     .seed = static_cast<unsigned>(dice())});
}

/// A newcomer, or else a veteran, most often in the middle of a run.
void Monkey::MakeUpSave()
{
    if (Roll(5) == 0)
        return;
    Save& save = game->Game().Saved();
    MakeVeteran(save);
    if (Roll(2) == 0) {
        SkillsData::ForEachField(save.skillsData, [this](const char*, int& level) { level = Roll(4) > 0; });
        save.skillsData.gridPowerSlot3 = save.skillsData.gridPowerSlot4 = 1;
        save.statsData.unlockedPowers.clear();
    }
    if (Roll(5) > 0) {
        const int type = Roll(RoomTypes::COUNT);
        const bool isPlayable = type != RoomTypes::EXIT && type != RoomTypes::TEST;
        CurrentGameData& run = save.currentGameData;
        run = RunInRoom(isPlayable ? type : RoomTypes::BOSS, Roll(Biomes::COUNT));
        if (const RoomPlan plan = DungeonManager::GenerateDungeon(run.dungeonIndex); Roll(4) > 0)
            run.dungeonRooms = plan;
        run.maxHealth = 100.0f * (1 + Roll(30));
        // A weak hero has 1 to 30 health, which stays below the smallest maximum of 100, as
        // CheckHero requires.
        run.health = Roll(4) > 0 ? run.maxHealth : 1.0f + Roll(30);
        // The inner roll picks the range: about half of the amounts are below 20, the others
        // anywhere below 500.
        for (int* amount : {&run.gold, &run.metalShard, &run.herbs, &run.fish})
            *amount = Roll(Roll(2) ? 20 : 500);
        for (int& level : run.powerSlotLevels)
            level = 1 + Roll(5);
        for (int item = 0; item < Count(PassiveItems::catalog); ++item)
            if (Roll(4) == 0)
                run.passiveItemsCatalogIndexes.push_back(item);
    }
    save.SaveAllData();
}

void Monkey::LetPlayerPlay()
{
    const auto phase = [&manager = game->Game()] {
        return std::tuple(manager.IsFightOn(), manager.userInputEnable, manager.blockingPanelOpen);
    };
    // Mischief does the most harm just as something begins or ends.
    const bool pounces = Roll(2) == 0;
    const auto before = phase();
    const auto isTimeToPounce = [&] {
        // Comes before the test, so that rooms are noted whether or not the monkey pounces.
        NoteRoom();
        return pounces && phase() != before;
    };
    player->PlayUntil(isTimeToPounce, Milliseconds(Roll(Roll(2) ? 2'000 : 15'000)));
}

void Monkey::ProveGameGoesOn()
{
    const auto whereabouts = [this] {
        const CurrentGameData& run = game->Game().Saved().currentGameData;
        return std::tuple(run.exist, run.dungeonIndex, run.roomCounter, run.reviveUsed, game->RunsCounted());
    };
    const auto before = whereabouts();
    // A hero who has thrown every weapon away can only lose, and may take hours over it.
    const auto isDisarmed = [this] {
        const auto hurts = [](const Power* power) { return power && Appraisal::HurtsEnemies(*power); };
        return game->IsInRoom() && game->Game().IsFightOn() &&
               std::ranges::none_of(game->Game().player->equipedPowers, hurts);
    };
    // Progress is any change of run, dungeon, room, revival or run count. Being disarmed also ends
    // the proof, and only 15 minutes without either is a failure.
    if (!player->PlayUntil([&] { return whereabouts() != before || isDisarmed(); }, LONGEST_STAY))
        throw std::runtime_error("the automatic player gets no further");
}

void Monkey::NoteRoom()
{
    if (game->IsInRoom())
        roomTypesSeen.insert(game->Game().roomsManager->currentRoom.type);
}

void Monkey::QuitAndStart()
{
    const Save& before = game->Game().Saved();
    // Copies, since Start destroys the game that `before` belongs to; `before` must not be used
    // after that call.
    const StatsData stats = before.statsData;
    const SkillsData skills = before.skillsData;
    const auto place = [](const CurrentGameData& run) {
        return std::tuple(run.exist, run.dungeonIndex, run.roomCounter, run.gold);
    };
    const auto placeBefore = place(before.currentGameData);
    Start();
    const Save& after = game->Game().Saved();
    if (after.statsData != stats || after.skillsData != skills || place(after.currentGameData) != placeBefore)
        throw std::runtime_error("progress is lost on quitting");
}

} // namespace qv
