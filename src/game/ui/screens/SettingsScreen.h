#pragma once

#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/draw/Sprite.h"
#include "game/core/GameComponent.h"
#include "game/core/Locale.h"

namespace qv {

class Image;
class Text;

/// The player's preferences. Every change is saved and applied at once.
class SettingsScreen : public GameComponent {
public:
    Sprite toggleON, toggleOFF;
    Handle<Image> musicsToggle, soundEffectsToggle, stopwatchToggle;
    /// In the order of `Languages`.
    std::vector<Handle<Image>> languageButtons;
    Color languageColorON{0.5607843f, 0.454902f, 0.4392157f, 1};
    Color languageColorOFF{0.3962264f, 0.3490193f, 0.3420256f, 1};
    /// Tells what came of sharing.
    Handle<Text> shareMessage;

    void Init();
    void ToggleMusics();
    void ToggleSoundEffects();
    void ToggleStopwatch();
    void ChooseLanguage(int lang);
    void PrivacyOptions();
    Task ShareUs();

private:
    void OnFocusChanged(bool focused) override { isFocus = focused; }
    void SaveAndShow();
    void Show();

    bool shareProcessing = false;
    bool isFocus = true;
};

} // namespace qv
