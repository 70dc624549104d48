/*
 * Connects the game to the platform and to online services: account, social SDK, crash reports,
 * achievements, analytics and links. Failures here are mostly logged and then left behind, so that
 * play goes on without the service concerned. The social SDK answers through callbacks, which
 * activate the app or stop the clock. Store and community links come from the configuration, and
 * an empty one means that there is none to offer.
 */
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ports/Shell.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveManager.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"
#include "game/services/AuthenticationSystem.h"
#include "game/services/Online.h"
#include "game/ui/screens/AchievementsScreenController.h"

#include <fmt/core.h>

namespace qv {
namespace {

constexpr int TARGET_FRAME_RATE = 60;

void OpenLink(const std::string& address)
{
    if (!Engine::Current().ports.shell.OpenLink(address))
        Log::Error("Unable to open " + address);
}

// The key and the report are taken by value because the coroutine can outlive the call that starts
// it; a reference to the caller's string could dangle after the wait.
Task TellHowTheReportEnds(std::string key, Later<void> report)
{
    try {
        co_await Finished(std::move(report));
        Log::Info(fmt::format("The achievement {} was reported.", key));
    } catch (const std::exception& error) {
        // The exception ends here: it is logged and reported as non-fatal, since nobody awaits
        // this task.
        const std::string line = fmt::format("The progress report failed: {}", error.what());
        Log::Error(line);
        Online().crashReporter.AddLine(line);
        Online().crashReporter.Report(std::runtime_error(line), false);
    }
}

} // namespace

Task GameManager::StartServices()
{
    Engine::Current().ports.shell.SetTargetFrameRate(TARGET_FRAME_RATE);
    co_await InitializeServices();
    // An SDK that is already initialised only needs activating; a second Initialize is avoided.
    if (Online().social.IsInitialized()) {
        Online().social.ActivateApp();
        co_return;
    }
    // The callbacks can run after this coroutine has finished, so they capture a handle of their
    // own.
    const Handle<GameManager> self = this;
    Online().social.Initialize([self] { self->OnSocialSdkInitialized(); },
                               [self](bool shown) { self->OnSocialSdkHideGame(shown); });
}

// An exception from the account service is logged and goes no further, so StartServices carries on
// to the social SDK either way.
Task GameManager::InitializeServices()
{
    if (Online().account.IsInitialized())
        co_return;
    try {
        Online().account.Initialize("production");
        Log::Info("Initialized Successfully!");
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void GameManager::OnSocialSdkInitialized()
{
    if (Online().social.IsInitialized())
        Online().social.ActivateApp();
    else
        Log::Info("The social SDK failed to initialise; the game goes on without it.");
}

// A time scale of zero holds scaled time still while the SDK covers the game; one lets it run
// again.
void GameManager::OnSocialSdkHideGame(bool isGameShown)
{
    Time::SetScale(isGameShown ? 1 : 0);
}

void GameManager::InitCrashReporter()
{
    CrashReporter& reporter = Online().crashReporter;
    // A status is returned only when something is wrong. The failure handler is then not
    // installed, and start-up continues without crash reports.
    if (const auto status = reporter.CheckDependencies()) {
        Log::Error("Resolving the crash reporter's dependencies failed: " + *status);
        return;
    }
    Failures::SetHandler([&reporter](const std::exception& failure) {
        Log::Exception(failure);
        reporter.Report(failure, true);
    });
}

// Without a signed-in account there is no cloud copy to fetch, and the save on this machine is
// used as it is.
Task GameManager::SignInAndSync()
{
    co_await authenticationSystem->Init();
    if (!Online().account.IsSignedIn())
        co_return;
    Log::Info("[CloudSave] The player is signed in.");
    co_await saveManager->SyncFromCloud();
}

void GameManager::ReportAchievement(const std::string& key)
{
    if (!authenticationSystem->isPlatformLoggedIn)
        return;
    // The task is started and not awaited, so the caller does not wait for the platform's answer.
    TellHowTheReportEnds(key, Online().games.ReportProgress(achievementsScreen->GetGamesPlatformIdFromKey(key), 100));
}

void GameManager::RecordEvent(const std::string& name)
{
    Online().analytics.Record(name, {});
}

void GameManager::RecordProgressEvent(const std::string& name)
{
    Online().analytics.Record(name, {{"HeroLevel", Saved().statsData.heroLevel},
                                     {"CurrentDungeon", dungeonManager->currentDungeonIndex},
                                     {"CurrentRoom", roomsManager->roomCounter},
                                     {"TimePlayed", Saved().timeData.timePlayed}});
}

bool GameManager::HasStoreLink() const
{
    return !Online().configuration.storeLink.empty();
}

bool GameManager::HasCommunityLink() const
{
    return !Online().configuration.communityLink.empty();
}

// Only a click from the popup is remembered, and it stops OfferRateUs from asking again. A click
// from elsewhere just opens the store.
void GameManager::RateUs(bool fromPopup)
{
    if (fromPopup) {
        Saved().miscData.hasClickedOnRateUs = true;
        Saved().SaveMisc();
    }
    OpenLink(Online().configuration.storeLink);
}

void GameManager::OpenCommunityChat()
{
    OpenLink(Online().configuration.communityLink);
}

} // namespace qv
