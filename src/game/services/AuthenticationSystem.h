#pragma once

#include "engine/async/Task.h"
#include "engine/ports/OnlineServices.h"
#include "game/core/GameComponent.h"

namespace qv {

class Text;

/// Signs the player in at start, first to the games service and with its code to the account, and shows the
/// account's notices. Whatever fails is logged, and the game starts without.
class AuthenticationSystem : public GameComponent {
public:
    Handle<Object> DSANotificationDialog;
    Handle<Text> DSANotificationText;
    bool isServicesLoggedIn = false;
    bool isPlatformLoggedIn = false;

    Task Init();
    /// Puts a text of the services into the notices dialog and shows it.
    void ShowNotice(std::string_view text);
    void CloseDSANotificationDialog() { DSANotificationDialog->SetActive(false); }

    std::int64_t GetLastNotificationReadDate() const { return lastNotification; }
    void SaveNotificationReadDate(std::int64_t date) { lastNotification = date; }
    void OnNotificationRead(const Account::Notice& notification);

private:
    void OnAccountEvent(Account::Event event);
    void SignIn();
    void SignInGamesPlatform();
    void SignInWithGamesPlatformAsync();
    void CheckForNotifications();

    std::optional<std::string> platformAuthCode;
    std::int64_t lastNotification = 0;
    std::optional<std::vector<Account::Notice>> notifications;
};

} // namespace qv
