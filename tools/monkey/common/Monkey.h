#pragma once

#include "autoplay/AutoPlayer.h"
#include "monkey/common/InspectedGame.h"

#include <set>

namespace qv {

/// Tries to break the game: it takes turns with the automatic player, and in its own turns taps, drags,
/// pauses, gives up and quits at random. The same seed gives the same game.
class Monkey {
public:
    /// Begins with a save made up from the seed, in an empty folder.
    Monkey(std::filesystem::path _dataDir, unsigned seed);

    /// Throws when a check of `InspectedGame` fails or the game cannot be played on.
    void PlayFor(Milliseconds duration);

    /// Game time, over all starts of the game.
    double SecondsPlayed() const;
    InspectedGame& Running() const { return *game; }
    /// The rooms that it has been in, and what it has tapped at random.
    const std::set<int>& RoomTypesSeen() const { return roomTypesSeen; }
    const std::set<std::string>& NamesTapped() const { return namesTapped; }

private:
    // Turns
    void Start();
    void MakeUpSave();
    void LetPlayerPlay();
    void ProveGameGoesOn();
    void NoteRoom();

    // Mischief
    void Misbehave();
    void TapAnywhere();
    void TapControl();
    void TapRepeatedly();
    void TapTwoAtOnce();
    void DragAnywhere();
    void HoldWhileTimePasses();
    void Pause();
    void LoseFocus();
    void Dawdle();
    void LeaveRun();
    void QuitAndStart();

    int Roll(int count) { return static_cast<int>(dice() % count); }
    Vec2 AnyPoint();
    Vec2 AnyControl();

    std::filesystem::path dataDir;
    std::mt19937 dice;
    std::unique_ptr<InspectedGame> game;
    std::unique_ptr<AutoPlayer> player;
    double secondsBeforeStart = 0;
    std::set<int> roomTypesSeen;
    std::set<std::string> namesTapped;
};

} // namespace qv
