#pragma once

#include "platform/services/FolderCloud.h"
#include "platform/services/LocalReports.h"

namespace qv {

/// The outside services as far as one machine can provide them, set up by the optional "services.json" in
/// the data folder.
class LocalServices {
public:
    explicit LocalServices(Storage& data);

    OnlineServices& All() { return all; }
    /// Waits until the cloud folder's calls made so far have ended.
    void WaitForCloud() { cloud.WaitUntilIdle(); }

private:
    struct Settings : ServiceConfiguration {
        std::filesystem::path cloudFolder;
        bool consentRequired = false;
    };

    /// There is no social network, and it says so by never being initialised.
    struct NoSocialNetwork : SocialNetwork {
        bool IsInitialized() const override { return false; }
        void Initialize(std::function<void()> onInitialized, std::function<void(bool)>) override { onInitialized(); }
        void ActivateApp() override {}
    };

    static Settings ReadSettings(const Storage& data);

    Settings settings;
    FolderCloud cloud;
    LocalReports reports;
    NoSocialNetwork social;
    OnlineServices all{settings, cloud, cloud, reports, reports, reports, social};
};

} // namespace qv
