#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/save/Save.h"
#include "harness/HeadlessGame.h"
#include "harness/PreparedRuns.h"
#include "harness/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qv {

/// Runs the real game on the virtual clock in a data folder of its own. A test fails when a sequence or a
/// handler of the game fails, unless it says so in `expectedFailures`.
class GameTest : public ::testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Starts the game, closing it first if it runs, and waits for the title's intro to end.
    void Boot();
    void Close();
    /// Changes the records on disk. The game is closed for it.
    void EditSave(const std::function<void(Save&)>& edit);

    /// Stores the run, starts the game, taps continue and waits for the room.
    void Enter(const CurrentGameData& run);
    /// Closes the game, starts it again, taps continue and waits for the room.
    void QuitAndContinue();
    /// From the title, by taps, into the first starting room.
    void StartNewRun();
    /// Skips scenes and waits until a room takes input and its panel has slid in.
    void WaitForRoom();
    /// Kills the enemies outright and waits for the aftermath.
    void WinFight();

    GameManager& Game() const;
    PlayerController& Hero() const { return *Game().player; }
    Save& Saved() const { return Game().Saved(); }
    /// Whether a line of the log so far holds that text.
    bool Logged(std::string_view text) const;
    std::string ReadFile(const std::string& name) const;
    void WriteFile(const std::string& name, std::string_view text) const;

    TempFolder folder;
    HeadlessGame::Options options;
    std::unique_ptr<HeadlessGame> game;
    std::vector<std::string> log;
    int expectedFailures = 0;

private:
    int failures = 0;
};

} // namespace qv
