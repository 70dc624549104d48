#pragma once

#include "engine/ports/OnlineServices.h"
#include "platform/DiskStorage.h"
#include "platform/JobThread.h"

#include <nlohmann/json_fwd.hpp>

namespace qv {

/// The games service and the account, both kept in a folder of the player's choosing, for instance one that
/// is synchronised between machines. Without a folder nobody can sign in.
///
/// Whatever may write to the folder runs on a worker of its own, which alone knows whether the folder has been
/// seen; closing waits for it. The game's thread only reads the notices and the list of reports.
class FolderCloud : public GamesPlatform, public Account {
public:
    explicit FolderCloud(const std::filesystem::path& path);

    /// Waits until every call that runs on the worker so far has ended.
    void WaitUntilIdle() { worker.WaitUntilIdle(); }

    std::optional<std::string> Authenticate() override;
    std::string RequestServerCode() override;
    Later<void> ReportProgress(const std::string& achievementId, int percent) override;
    std::vector<std::string> ListCompletedAchievements() override;

    bool IsInitialized() const override { return initialized; }
    void Initialize(const std::string& /*environment*/) override { initialized = true; }
    bool IsSignedIn() const override { return signedIn; }
    void SignIn(const std::string& serverCode) override;
    std::optional<std::string> LastNoticeDate() override;
    std::vector<Notice> FetchNotices() override;
    Later<void> SaveValues(Values values) override;
    Later<Values> LoadValues(std::vector<std::string> keys) override;

private:
    using Warnings = JobThread::Warnings;

    /// On the worker.
    Storage& Folder();
    bool IsPresent();
    /// Throws `Unreachable` when the folder is not there.
    Storage& PresentFolder();
    /// Only a folder that was never seen in this run may be made, by a push.
    void Merge(const char* name, const nlohmann::ordered_json& changes, bool mayMakeFolder, Warnings& warnings);
    Values Load(const std::vector<std::string>& keys, Warnings& warnings);

    /// On the game's thread, which only reads.
    const Storage& Shown() const;

    /// Used by the worker alone, as is `seen`.
    std::optional<DiskStorage> folder;
    bool seen = false;
    std::optional<DiskStorage> shown;
    bool initialized = false;
    bool signedIn = false;
    /// Last, so that it is closed first, while what its jobs use is still there.
    JobThread worker;
};

} // namespace qv
