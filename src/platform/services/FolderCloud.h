#pragma once

#include "engine/ports/OnlineServices.h"
#include "platform/DiskStorage.h"

#include <nlohmann/json_fwd.hpp>

namespace qv {

/// The games service and the account, both kept in a folder of the player's choosing, for instance one that
/// is synchronised between machines. Without a folder nobody can sign in.
class FolderCloud : public GamesPlatform, public Account {
public:
    explicit FolderCloud(const std::filesystem::path& path);

    std::optional<std::string> Authenticate() override;
    std::string RequestServerCode() override;
    void ReportProgress(const std::string& achievementId, int percent) override;
    std::vector<std::string> ListCompletedAchievements() override;

    bool IsInitialized() const override { return initialized; }
    void Initialize(const std::string& /*environment*/) override { initialized = true; }
    bool IsSignedIn() const override { return signedIn; }
    void SignIn(const std::string& serverCode) override;
    std::optional<std::string> LastNoticeDate() override;
    std::vector<Notice> FetchNotices() override;
    void SaveValues(const Values& values) override;
    Values LoadValues(const std::vector<std::string>& keys) override;

private:
    Storage& Folder();
    bool IsPresent();
    /// Throws `Unreachable` when the folder is not there.
    Storage& PresentFolder();
    /// Only a folder that was never seen in this run may be made, by a push.
    void Merge(const char* name, const nlohmann::ordered_json& changes, bool mayMakeFolder);

    std::optional<DiskStorage> folder;
    bool seen = false;
    bool initialized = false;
    bool signedIn = false;
};

} // namespace qv
