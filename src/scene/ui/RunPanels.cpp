#include "scene/Builders.h"
#include "scene/kit/Frames.h"

#include <array>

namespace qv {
namespace {

constexpr Vec2 WIDE_BUTTON{640, 136};

void AddOfferDialog(const Stage& stage)
{
    // Each room arms the two buttons with its own offer.
    const RoomDialog dialog = AddRoomDialog(stage, "adDialog", "characters/adGuy", 140, {});
    AddButton(dialog.body, "CloseButton", {{-220, 0}, {400, 130}}, {"no"});
    AddButton(dialog.body, "WatchAdButton", {{220, 0}, {400, 130}}, {"yes", ButtonColor::gold, "ui/gift"});
    stage.game.adDialog = dialog.slider;
}

void AddStatsPanel(const Stage& stage)
{
    GameManager& game = stage.game;
    Object& panel = AddPanel(stage.dialogs, "statsPanel", {{0, 0}, {1040, 520}});
    panel.pivot = Anchor::TOP;
    game.statsPanel = panel.Add<SlidingPanel>(SlidingPanel::Motion{{{0, -0.5f}}, {{0, -0.25f}, {0, 50}}});
    AddText(panel, "hero-stats", {{0, -72}, {700, 80}, Anchor::TOP}, {54, Palette::GOLD});
    AddCloseButton(panel, [&game] { game.CloseStatsPanel(); }).Owner().position = {-76, -74};

    struct Line {
        const char* icon;
        const char* key;
        Handle<Text>& value;
        /// The value is a word rather than a number.
        bool isWord = false;
    };
    const std::array lines{
        Line{"ui/buffDamage", "stat-damage", game.statsDamage},
        Line{"ui/gold", "stat-gold", game.statsGold},
        Line{"ui/buffDefense", "stat-defense", game.statsDefense},
        Line{"ui/clock", "stat-effects", game.statsEffects},
        Line{"ui/buffDodge", "stat-dodge", game.statsDodge},
        Line{"ui/skull", "difficulty", game.statsDifficulty, true},
    };
    // Each well has a name column and a value column. A number needs little room; the difficulty is a word as
    // long as its name in some languages, so there the value goes below the name. The value column holds about
    // three digits at full size, and leaves the name room for the longest single word ("Длительность").
    constexpr float WELL_WIDTH = 476;
    constexpr float TEXT_LEFT = 96;
    constexpr float VALUE_WIDTH = 78;
    constexpr float MARGIN = 20;
    // High enough for a name over a word, each with its letters that reach above and below the line clear of the
    // well's edges.
    constexpr float WELL_HEIGHT = 118;
    for (int i = 0; const Line& line : lines) {
        const Vec2 at(i % 2 == 0 ? -245 : 245, -195 - 123 * (i / 2));
        Object& well = AddImage(panel, "line", "ui/panelInset", {at, {WELL_WIDTH, WELL_HEIGHT}, Anchor::TOP}).Owner();
        AddImage(well, "icon", line.icon, {{50, 0}, {64, 64}, Anchor::LEFT});
        const float nameWidth = WELL_WIDTH - TEXT_LEFT - MARGIN - (line.isWord ? 0 : VALUE_WIDTH + 12);
        const Font nameFont{36, Palette::CREAM, Align::start};
        if (line.isWord) {
            AddText(well, line.key, {{TEXT_LEFT + nameWidth / 2, 22}, {nameWidth, 46}, Anchor::LEFT}, nameFont);
            line.value = AddLabel(well, "value", {{TEXT_LEFT + nameWidth / 2, -17}, {nameWidth, 46}, Anchor::LEFT},
                                  {36, WHITE, Align::start});
        } else {
            AddText(well, line.key, {{TEXT_LEFT + nameWidth / 2, 2}, {nameWidth, 82}, Anchor::LEFT}, nameFont);
            line.value = AddLabel(well, "value", {{-MARGIN - VALUE_WIDTH / 2, 0}, {VALUE_WIDTH, 70}, Anchor::RIGHT},
                                  {44, WHITE, Align::end});
        }
        ++i;
    }
}

void AddPauseScreen(const Stage& stage)
{
    GameManager& game = stage.game;
    const auto [root, panel] = AddPopup(stage.dialogs, "pauseScreen", {800, 520});
    game.pauseScreen = root;
    AddHeading(panel, "pause");
    AddButton(panel, "resumeButton", {{0, 55}, WIDE_BUTTON}, {"resume", ButtonColor::gold, "ui/play"},
              [&game] { game.ResumeTheGame(); });
    AddButton(panel, "pauseSettingButton", {{0, -115}, WIDE_BUTTON}, {"settings", ButtonColor::plum, "ui/gear"},
              [&game] { game.OpenSettingPanel(); });
}

void AddSettingPanel(const Stage& stage)
{
    GameManager& game = stage.game;
    Object& root = AddPointerArea(stage.dialogs, "settingPanel");
    game.settingPanel = root.Add<SlidingPanel>(SlidingPanel::ROOM_DIALOG);
    Object& panel = AddPanel(root, "panel", {{0, -60}, {920, 680}});
    AddHeading(panel, "settings");
    AddCloseButton(
        panel, [&game] { game.CloseSettingPanel(); }, "closeSettingButton");
    AddButton(panel, "backToTitleButton", {{0, 130}, WIDE_BUTTON}, {"back-to-title", ButtonColor::plum, "ui/home"},
              [&game] { game.ReturnToTileScreen(); });
    AddText(panel, "run-is-saved", {{0, 0}, {820, 100}}, {40, Palette::LIGHT_CREAM});
    // Lower than the button that opens this panel from the pause screen, so that a double tap ends no run.
    AddButton(panel, "giveUpButton", {{0, -210}, WIDE_BUTTON}, {"give-up", ButtonColor::red, "ui/flag"},
              [&game] { game.GiveUp(); });
}

void AddPowerUnlockPopup(const Stage& stage)
{
    GameManager& game = stage.game;
    const auto [root, panel] = AddPopup(stage.popups, "powerUnlockPopup", {860, 900});
    game.powerUnlockPopup = root;
    AddHeading(panel, "power-unlocked");
    AddImage(panel, "glow", "ui/glow", {{0, 170}, {480, 480}}, Palette::GOLD);
    game.powerUnlockPopup_powerIcon = AddIcon(panel, "powerUnlockPopup_powerIcon", {{0, 170}, {256, 256}});
    game.powerUnlockPopup_powerName =
        AddLabel(panel, "powerUnlockPopup_powerName", {{0, -40}, {740, 90}}, {60, Palette::GOLD});
    AddText(panel, "unlock-scroll-text", {{0, -160}, {740, 130}}, {38});
    AddButton(panel, "closeUnlockButton", {{0, 120}, {420, 130}, Anchor::BOTTOM}, {"close", ButtonColor::gold},
              [&game] { game.ClosePowerUnlockPopup(); });
}

} // namespace

void BuildRunPanels(const Stage& stage)
{
    AddOfferDialog(stage);
    AddStatsPanel(stage);
    AddPauseScreen(stage);
    AddSettingPanel(stage);
    AddPowerUnlockPopup(stage);
}

} // namespace qv
