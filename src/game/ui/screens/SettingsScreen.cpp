/*
 * Shows the player's preferences and changes them. Each toggle flips its value directly in the
 * save data, applies it to the running game and ends in SaveAndShow, which writes the settings and
 * redraws the whole screen from them. ShareUs stands apart: it hands a text to the platform's
 * shell and stays busy until the game has the focus again.
 */
#include "game/ui/screens/SettingsScreen.h"

#include "engine/async/Wait.h"
#include "engine/core/Lists.h"
#include "engine/core/Scoped.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/ports/Shell.h"
#include "engine/ui/Button.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/Save.h"
#include "game/services/Online.h"
#include "game/services/RewardedAdsManager.h"

namespace qv {

void SettingsScreen::Init()
{
    isFocus = true;
    // A negative number means that no language is stored yet, so the active one is taken over. It
    // is not written here, but goes out with the next SaveSettings.
    if (int& language = Saved().settingsData.language; language < 0)
        language = Locale::SelectedLocale();
    Show();
}

void SettingsScreen::Show()
{
    const SettingsData& settings = Saved().settingsData;
    musicsToggle->sprite = settings.musicsOFF ? toggleOFF : toggleON;
    soundEffectsToggle->sprite = settings.soundEffectsOFF ? toggleOFF : toggleON;
    // This flag says "shown" while the two above say "off", hence the swapped sprites.
    stopwatchToggle->sprite = settings.showStopwatch ? toggleON : toggleOFF;
    // The position of a button is its language number, so the list must keep the order of the
    // locales.
    for (int language = 0; language < Count(languageButtons); ++language) {
        const bool chosen = language == Locale::SelectedLocale();
        languageButtons[language]->color = chosen ? languageColorON : languageColorOFF;
        languageButtons[language]->Owner().GetInParents<Button>()->SetSelected(chosen);
        languageButtons[language]->Owner().Find("chosen").SetActive(chosen);
    }
    shareMessage->SetText("");
}

void SettingsScreen::SaveAndShow()
{
    Saved().SaveSettings();
    Show();
}

void SettingsScreen::ToggleMusics()
{
    bool& off = Saved().settingsData.musicsOFF;
    off = !off;
    Audio().MuteMusics(off);
    SaveAndShow();
}

void SettingsScreen::ToggleSoundEffects()
{
    bool& off = Saved().settingsData.soundEffectsOFF;
    off = !off;
    Audio().MuteSoundsFX(off);
    SaveAndShow();
}

void SettingsScreen::ToggleStopwatch()
{
    bool& shown = Saved().settingsData.showStopwatch;
    shown = !shown;
    gameManager->speedrunTimeContainer->SetActive(shown);
    SaveAndShow();
}

void SettingsScreen::ChooseLanguage(int lang)
{
    Saved().settingsData.language = lang;
    // Must precede SaveAndShow, which marks the button of the active locale and not the stored
    // number.
    Locale::SetLocale(lang);
    SaveAndShow();
}

void SettingsScreen::PrivacyOptions()
{
    gameManager->rewardedAdsManager->ShowPrivacyOptionsForm();
}

Task SettingsScreen::ShareUs()
{
    if (shareProcessing)
        co_return;
    // Set until the coroutine ends, so further presses are ignored while the share is under way.
    const ScopedFlag sharing(shareProcessing);

    const std::string subject = Locale::GetString("download-quorvane");
    const std::string& link = Online().configuration.downloadLink;
    const bool shared =
        Engine::Current().ports.shell.Share("Share Quorvane", subject, link.empty() ? subject : subject + "\n" + link);
    shareMessage->SetText(Locale::GetString(shared ? "share-copied" : "share-failed"));

    // A share sheet takes the focus a moment after it is asked for, and gives it back when it closes.
    co_await Delay(500ms);
    // Where no sheet opens, the focus is never lost and this ends at once.
    while (!isFocus)
        co_await NextFrame();
}

} // namespace qv
