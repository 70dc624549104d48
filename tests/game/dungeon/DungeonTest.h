#pragma once

#include "game/dungeon/DoorController.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"
#include "support/GameTest.h"

namespace qv {

/// For tests that go from room to room.
class DungeonTest : public GameTest {
protected:
    DungeonManager& Dungeons() const { return *Game().dungeonManager; }
    RoomsManager& Rooms() const { return *Game().roomsManager; }
    /// Counted from the left.
    static DoorController& Door(int index = 0) { return *FindAll<DoorController>().at(index); }

    void TakeDoor(int index = 0)
    {
        game->Tap(Door(index).Owner());
        WaitForRoom();
    }

    /// By way of the title, without closing the game, so that the rooms keep whatever was left in them.
    void LeaveAndContinue()
    {
        Game().ReturnToTileScreen();
        game->Wait(1s);
        game->Tap("continueButton");
        WaitForRoom();
    }

    /// A run at a camp fire whose doors lead to these rooms.
    static CurrentGameData RunBefore(std::vector<int> doors)
    {
        CurrentGameData run = RunInRoom(RoomTypes::FIRECAMP);
        run.dungeonRooms->at(run.roomCounter + 1) = std::move(doors);
        return run;
    }

    static CurrentGameData RunAfterBoss(int dungeonIndex)
    {
        CurrentGameData run = RunInRoom(RoomTypes::BOSS, dungeonIndex);
        run.fightDone = true;
        return run;
    }
};

} // namespace qv
