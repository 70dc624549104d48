#pragma once

#include "engine/async/Task.h"
#include "engine/ports/OnlineServices.h"
#include "game/core/save/Save.h"

#include <cstdint>
#include <functional>
#include <optional>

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

    /// Pushes the save when the player is signed in, unless the copy cannot be read or is newer.
    Task TryCloudSave();
    Task CloudSave();
    TaskOf<bool> ShouldCloudLoad();
    Task CloudLoad();
    /// Takes from the cloud the records that this machine could not load, when the cloud has them.
    Task CloudLoadDamagedRecords();
    /// Loads the copy when it is newer, and otherwise the records that this machine could not load.
    Task SyncFromCloud();

private:
    void Start() override;
    void Update() override;
    void OnFocusChanged(bool focused) override;
    void RestartPlayClock();
    Task LoadRecordsFromCloud(std::function<bool(const char* file)> wanted);
    /// None when the copy cannot be read.
    TaskOf<std::optional<Account::Values>> ReadCloud(std::vector<std::string> keys) const;
    /// Whether a copy of that push date holds what this machine has not seen.
    bool IsNewer(std::int64_t pushed) const;
    /// Whether a copy of that push date is newer than any that this machine has pushed or loaded.
    bool IsNewerThanKnown(std::int64_t pushed) const;
    /// The copy's push date, 0 when it has none; none when the copy cannot be read.
    TaskOf<std::optional<std::int64_t>> ReadCloudDate();
    void CloseRunOlderThanStats(const Account::Values& values, const std::vector<const char*>& unusable);

    double timePlayedAtStart = 0;
    double timeAtLoad = 0;
    /// Set once the cloud copy has been read at start and is not newer, or has been loaded.
    bool cloudRead = false;
    /// The date of a copy found newer than this machine, until it is loaded.
    std::int64_t newerCopyDate = 0;
};

} // namespace qv
