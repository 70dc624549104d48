#pragma once

#include "engine/async/Task.h"
#include "game/core/save/Save.h"

namespace qv {

class GameManager;
struct Room;

/// Owns the save, counts the play time, takes the snapshots of the run and copies the save to and from
/// the cloud.
class SaveManager : public Component {
public:
    /// Starts before everything else, because every other first frame may read the save.
    SaveManager() { startOrder = -1; }

    /// None until the first frame.
    std::unique_ptr<Save> save;

    /// The snapshot on entering a room. It forgets the draws of the room before.
    void SaveGameState(GameManager& gameManager, const Room& room);
    void SaveGameStateAfterFight(GameManager& gameManager);
    void ResetSave();
    /// The best dungeon and room, such as "4 - 5".
    std::string GetMaxLevelReachedString() const;

    /// Pushes the save when the player is signed in.
    Task TryCloudSave();
    Task CloudSave();
    TaskOf<bool> ShouldCloudLoad();
    Task CloudLoad();

private:
    void Start() override;
    void Update() override;
    void OnFocusChanged(bool focused) override;
    void RestartPlayClock();

    double timePlayedAtStart = 0;
    double timeAtLoad = 0;
};

} // namespace qv
