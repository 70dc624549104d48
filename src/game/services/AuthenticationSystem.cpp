/*
 * Signs in in two stages, first to the games platform for a server code, then to the account with
 * that code, and afterwards gathers the account's notices into one dialog text. `Init` installs
 * the event handler before it starts signing in, so that events of this sign-in already reach the
 * login flags. A failure in either stage is caught and logged in `SignIn`. Errors while fetching
 * notices are caught closer by, so they do not count as a failed sign-in.
 */
#include "game/services/AuthenticationSystem.h"

#include "engine/core/Log.h"
#include "engine/draw/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Utils.h"
#include "game/services/Online.h"

#include <fmt/core.h>

namespace qv {
namespace {

void Tell(std::string_view line)
{
    Log::Info(fmt::format("[AuthenticationSystem] {}", line));
}

} // namespace

Task AuthenticationSystem::Init()
{
    co_await GameManager::InitializeServices();
    CloseDSANotificationDialog();
    isServicesLoggedIn = isPlatformLoggedIn = false;
    Online().account.onEvent = [self = Handle<AuthenticationSystem>(this)](Account::Event event) {
        self->OnAccountEvent(event);
    };
    SignIn();
}

void AuthenticationSystem::OnAccountEvent(Account::Event event)
{
    isServicesLoggedIn = event == Account::Event::signedIn;
    // Any event but `signedIn` clears both flags. A `signedIn` event leaves the platform flag as
    // it was, because it tells only about the account.
    isPlatformLoggedIn = isPlatformLoggedIn && isServicesLoggedIn;
    switch (event) {
    case Account::Event::signedIn: Tell("The player signed in to the account."); break;
    case Account::Event::signInFailed: Log::Error("[AuthenticationSystem] The account refused the sign-in."); break;
    case Account::Event::signedOut: Tell("Player signed out."); break;
    case Account::Event::expired: Tell("Player session could not be refreshed and expired."); break;
    }
}

void AuthenticationSystem::SignIn()
{
    try {
        SignInGamesPlatform();
        SignInWithGamesPlatformAsync();
    } catch (const std::exception& error) {
        Tell(fmt::format("CATCH EXECPTION {}", error.what()));
        Tell(error.what());
    }
}

void AuthenticationSystem::SignInGamesPlatform()
{
    // A returned status means failure, and an empty result means success.
    if (const auto status = Online().games.Authenticate()) {
        Tell("The games service login was unsuccessful: " + *status);
        // Ends the attempt in `SignIn`, so the account stage is not tried without the platform.
        throw std::runtime_error("Failed.");
    }
    platformAuthCode = Online().games.RequestServerCode();
    isPlatformLoggedIn = true;
}

void AuthenticationSystem::SignInWithGamesPlatformAsync()
{
    // An account that is already signed in needs no code. This path skips the notices as well.
    if (Online().account.IsSignedIn()) {
        isServicesLoggedIn = true;
        return;
    }
    // `value` throws when no code is held, and `SignIn` logs that like any other failure.
    Online().account.SignIn(platformAuthCode.value());
    Tell("SignIn is successful.");
    CheckForNotifications();
}

void AuthenticationSystem::CheckForNotifications()
{
    try {
        const auto date = Online().account.LastNoticeDate();
        // Strictly later, so a newest notice with exactly the last read date is not fetched again.
        if (date && Utils::ParseInteger(*date) > GetLastNotificationReadDate())
            notifications = Online().account.FetchNotices();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[AuthenticationSystem] {}", error.what()));
    }
    // On a first check this is empty both when nothing was new and when the fetch failed.
    if (!notifications) {
        Tell("++++++++++++++++++ No notifications to show.");
        return;
    }
    Tell(fmt::format("++++++++++++++++++ notifications.Count{}", notifications->size()));
    std::string text;
    for (const Account::Notice& notice : *notifications) {
        text += fmt::format("\n--------------\nCASE ID: {}\nPROJECT ID: {}\nMESSAGE: {}\n", notice.caseId,
                            notice.projectId, notice.message);
        OnNotificationRead(notice);
    }
    ShowNotice(text);
}

void AuthenticationSystem::OnNotificationRead(const Account::Notice& notification)
{
    // Keeps the later date, so the notices may come in any order: after 5 and then 3, the stored
    // date is still 5.
    SaveNotificationReadDate(std::max(GetLastNotificationReadDate(), Utils::ParseInteger(notification.createdAt)));
}

void AuthenticationSystem::ShowNotice(std::string_view text)
{
    DSANotificationText->SetText(text);
    DSANotificationDialog->SetActive(true);
}

} // namespace qv
