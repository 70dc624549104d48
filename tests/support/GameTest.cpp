/*
 * Puts a test in front of the real game by way of its records and its buttons. Entering a prepared
 * run edits the save with the game closed, boots, taps continue and polls until a room takes
 * input. One HeadlessGame exists at a time, and booting always closes the previous one. Failures
 * add up over the games of a test and are checked in the destructor.
 */
#include "support/GameTest.h"

#include "game/combat/enemies/EnemyController.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomTypes.h"
#include "game/dungeon/RoomsManager.h"
#include "platform/DiskStorage.h"

#include <fstream>

namespace qv {

GameTest::GameTest()
{
    options.dataDir = folder.Path();
    Log::SetSink([this](Log::Level, std::string_view line) { log.emplace_back(line); });
}

GameTest::~GameTest()
{
    // The game closes before the sink goes, since the sink writes into `log` of this object, and
    // before the check, which needs the last game's failures in the sum.
    Close();
    Log::SetSink({});
    EXPECT_EQ(failures, expectedFailures) << ::testing::PrintToString(log);
}

void GameTest::Boot()
{
    Close();
    game = std::make_unique<HeadlessGame>(options);
    game->Wait(800ms);
}

void GameTest::Close()
{
    if (!game)
        return;
    game.reset();
    // Counted after the reset, so that failures during the teardown are included. The early return
    // above keeps a second call from counting the same game twice.
    failures += Failures::Count();
}

void GameTest::EditSave(const std::function<void(Save&)>& edit)
{
    Close();
    DiskStorage storage(options.dataDir, DiskStorage::Flushing::never);
    Save save(storage);
    edit(save);
    save.SaveAllData();
}

void GameTest::Enter(const CurrentGameData& run)
{
    EditSave([&run](Save& save) { save.currentGameData = run; });
    QuitAndContinue();
}

void GameTest::QuitAndContinue()
{
    Boot();
    game->Tap("continueButton");
    WaitForRoom();
}

void GameTest::StartNewRun()
{
    game->Tap("newGameButton");
    if (Game().eraseCurrentGameConfirm->IsActive())
        game->Tap("yesButton");
    game->Tap("startButton");
    if (Saved().statsData.nbDeath != 0)
        game->Tap("noButton");
    WaitForRoom();
}

void GameTest::WaitForRoom()
{
    const auto ready = [this] { return Game().userInputEnable && Game().roomsManager->roomContainer->IsActive(); };
    // Up to 60 waits of 500ms, about 30 seconds. Scenes that follow one another are skipped in
    // turn, one after each wait that runs out.
    for (int tries = 0; tries < 60 && !game->WaitUntil(ready, 500ms); ++tries)
        if (game->CanTap("skipCinematicButton"))
            game->Tap("skipCinematicButton");
    if (!ready())
        throw std::runtime_error("no room took input: " + ::testing::PrintToString(log));
    game->Wait(550ms);
}

void GameTest::WinFight()
{
    for (EnemyController* enemy : Game().GetActiveEnemies())
        enemy->TakeDamage(1e6f, true);
    game->WaitUntil([this] { return Game().currentRoomMode == Constants::MODE_CHILL; });
    WaitForRoom();
}

GameManager& GameTest::Game() const
{
    return *FindFirst<GameManager>();
}

bool GameTest::Logged(std::string_view text) const
{
    return std::ranges::any_of(log, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::string GameTest::ReadFile(const std::string& name) const
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream file(options.dataDir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void GameTest::WriteFile(const std::string& name, std::string_view text) const
{
    std::ofstream(options.dataDir / name, std::ios::binary) << text;
}

} // namespace qv
