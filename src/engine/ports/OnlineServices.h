#pragma once

#include "engine/async/Later.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv {

// The outside services. Every call is over when it returns, and one that fails throws, except those that
// return `Later`: they run away from the game's thread, in the order they were made, and a failure comes
// with the outcome.

struct ServiceConfiguration {
    /// A link that is not set up is empty.
    std::string storeLink;
    std::string communityLink;
    std::string downloadLink;
    /// By achievement key. One that is not listed is known to the games service by its key.
    std::map<std::string, std::string> achievementIds;
};

/// The system's own service for players and their achievements.
class GamesPlatform {
public:
    virtual ~GamesPlatform() = default;

    /// The reason when the player is not signed in.
    virtual std::optional<std::string> Authenticate() = 0;
    virtual std::string RequestServerCode() = 0;
    virtual Later<void> ReportProgress(const std::string& achievementId, int percent) = 0;
    virtual std::vector<std::string> ListCompletedAchievements() = 0;
};

/// The player's account, which holds the cloud copy of the save and notices for the player.
class Account {
public:
    enum class Event { signedIn, signInFailed, signedOut, expired };
    struct Notice {
        std::string createdAt;
        std::string caseId;
        std::string projectId;
        std::string message;
    };
    /// JSON texts by key.
    using Values = std::map<std::string, std::string>;
    /// Thrown by `LoadValues` when the place that holds the copy is not there at all, as a folder that is not
    /// mounted yet: it may be away for a while, or never have been made.
    struct Unreachable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    virtual ~Account() = default;

    std::function<void(Event)> onEvent;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& environment) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(const std::string& serverCode) = 0;

    virtual std::optional<std::string> LastNoticeDate() = 0;
    virtual std::vector<Notice> FetchNotices() = 0;

    /// All of the values are stored, or none.
    virtual Later<void> SaveValues(Values values) = 0;
    /// A key without a value is left out. Fails with `Unreachable` when there is nowhere to read from.
    virtual Later<Values> LoadValues(std::vector<std::string> keys) = 0;
};

/// Remembers whether the player agrees to the collection of data.
class Consent {
public:
    virtual ~Consent() = default;

    virtual void UpdateInformation() = 0;
    virtual bool IsFormRequired() const = 0;
    virtual void SetAnswer(bool agrees) = 0;
    virtual bool IsGiven() const = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void StartDataCollection() = 0;
    /// Dropped unless collection has started and consent still holds. Never throws.
    virtual void Record(const std::string& name, const std::map<std::string, int>& parameters) = 0;
};

/// Its calls never throw.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    /// The reason when reports cannot be made.
    virtual std::optional<std::string> CheckDependencies() = 0;
    virtual void AddLine(const std::string& line) = 0;
    virtual void Report(const std::exception& failure, bool fatal) = 0;
};

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
};

struct OnlineServices {
    const ServiceConfiguration& configuration;
    GamesPlatform& games;
    Account& account;
    Consent& consent;
    Analytics& analytics;
    CrashReporter& crashReporter;
    SocialNetwork& social;
};

} // namespace qv
