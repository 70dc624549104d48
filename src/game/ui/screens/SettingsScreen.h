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
    /// Tints the white plate of a language that is not chosen into the plum of any live button, so that it
    /// reads as one to tap rather than as a disabled grey one.
    Color languageColorOFF = Color::Rgb(0x88576c);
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
