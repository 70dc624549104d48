/*
 * Builds the settings screen from top to bottom: three switches, a grid of languages, then the
 * privacy and share buttons with a message line below. Each control calls a method of the
 * controller. The controller also gets the on and off sprites and the images it needs to show the
 * current state.
 */
#include "game/ui/screens/SettingsScreen.h"
#include "engine/core/Lists.h"
#include "scene/Builders.h"
#include "scene/kit/Frames.h"

namespace qv {
namespace {

/// Each in its own language, so that anyone can find theirs.
constexpr std::array LANGUAGE_NAMES{"English", "Français", "Español", "Deutsch", "Português", "Italiano",
                                    "Polski",  "中文",     "日本語",  "한국어",  "Русский"};

// The whole row is the button, so a tap anywhere on it runs the toggle. The image returned is the
// switch at the right end, which is built without a sprite; callers store it in the controller.
Image& AddSwitch(Object& body, std::string name, const std::string& key, std::string_view icon, float height,
                 std::function<void()> toggle)
{
    Object& row = *AddBareButton(body, std::move(name), {{0, height}, {960, 140}}, std::move(toggle)).face;
    AddImage(row, "well", "ui/panelInset", Box::Fill());
    AddImage(row, "icon", icon, {{84, 0}, {88, 88}, Anchor::LEFT});
    AddText(row, key, {{-30, 0}, {580, 100}}, {52, Palette::CREAM, Align::start});
    return AddIcon(row, "switch", {{-116, 0}, {160, 88}, Anchor::RIGHT});
}

void AddLanguages(SettingsScreen& screen, Object& body)
{
    AddText(body, "language", {{0, 270}, {800, 80}}, {56, Palette::GOLD});
    for (int language = 0; language < Count(LANGUAGE_NAMES); ++language) {
        // Eleven languages in rows of three leave two in the last row, at indices 9 and 10. Half a
        // column of shift centres them at -163 and 163. The 9 has to change with the number of
        // languages.
        const float lastRowShift = language >= 9 ? 0.5f : 0;
        // The division is between integers, so it yields the row: language 4 lands at 0, -6 and
        // language 10 at 163, -298.
        const Vec2 at((language % 3 - 1 + lastRowShift) * 326, 140 - language / 3 * 146);
        // One index picks the name, the code and the argument of ChooseLanguage, so LANGUAGE_NAMES
        // must keep the order of Languages::CODES.
        Button& button = AddButton(body, "language" + Locale::ToUpper(Languages::CODES[language]), {at, {308, 126}},
                                   {"", ButtonColor::white}, [&screen, language] { screen.ChooseLanguage(language); });
        LabelOf(button).SetText(LANGUAGE_NAMES[language]);
        AddImage(*button.face, "chosen", "fx/success", {{-14, -10}, {56, 56}, Anchor::TOP_RIGHT});
        // Added in language order, so that an image's place in the list matches its language's
        // index.
        screen.languageButtons.emplace_back(button.face->Get<Image>());
    }
}

} // namespace

void BuildSettingsScreen(const Stage& stage)
{
    const auto [root, body] = AddMenuScreen(stage, "settingsScreen", "settings");
    auto& screen = root.Add<SettingsScreen>();
    stage.game.settingsScreen = screen;

    screen.toggleON = Sprite("ui/toggleOn");
    screen.toggleOFF = Sprite("ui/toggleOff");
    // The switches are 155 apart and 140 high, which leaves 15 between them.
    screen.musicsToggle =
        AddSwitch(body, "musicsToggle", "music", "ui/music", 740, [&screen] { screen.ToggleMusics(); });
    screen.soundEffectsToggle = AddSwitch(body, "soundEffectsToggle", "sound-effects", "ui/sound", 585,
                                          [&screen] { screen.ToggleSoundEffects(); });
    screen.stopwatchToggle =
        AddSwitch(body, "stopwatchToggle", "stopwatch", "ui/clock", 430, [&screen] { screen.ToggleStopwatch(); });
    AddLanguages(screen, body);

    AddButton(body, "privacyButton", {{0, -500}, {800, 130}}, {"privacy-options", ButtonColor::plum, "ui/shield"},
              [&screen] { screen.PrivacyOptions(); });
    AddButton(body, "shareButton", {{0, -650}, {800, 130}}, {"share", ButtonColor::plum, "ui/share"},
              [&screen] { screen.ShareUs(); });
    screen.shareMessage = AddLabel(body, "shareMessage", {{0, -770}, {960, 70}}, {40, Palette::GOLD});
}

} // namespace qv
