#include "game/ui/screens/StatsScreenController.h"
#include "scene/Builders.h"
#include "scene/kit/Frames.h"

#include <array>

namespace qv {
namespace {

constexpr Vec2 SHEET_SIZE{1000, 1490};
constexpr float ROW_WIDTH = 920;
constexpr float ROW_PITCH = 92;
constexpr float SECTION_GAP = 120;
constexpr float ICON_SIDE = 64;
constexpr float NAME_LEFT = 106;
constexpr float VALUE_RIGHT = 24;
constexpr float COLUMN_GAP = 16;
/// Wide enough for the longest name in any language at full size.
constexpr float NAME_WIDTH = 440;
/// For a line whose value may be words ("No win yet"), and whose name is short in every language.
constexpr float SHORT_NAME_WIDTH = 330;

struct Line {
    const char* key;
    const char* icon;
    float nameWidth = NAME_WIDTH;
};

constexpr std::array LIFETIME{
    Line{"time-played", "ui/clock"},
    Line{"max-level-reached", "ui/ladderStep"},
    Line{"deaths", "ui/skull"},
    Line{"wins", "ui/flag"},
    Line{"best-time", "ui/star", SHORT_NAME_WIDTH},
    Line{"enemies-killed", "ui/normal"},
    Line{"boss-killed", "ui/ladderBoss"},
    Line{"hero-level", "ui/skillPoint"},
    Line{"hero-xp", "ui/ladderArrow"},
};
constexpr std::array COLLECTION{
    Line{"grid-powers", "icons/powerBlue_1"},
    Line{"passive-items", "icons/ring_goldEye"},
    Line{"scrolls", "ui/scroll"},
    Line{"enemies", "ui/book"},
    Line{"achievements", "ui/trophy"},
};

/// One line of the table: its icon and name on the left, and its value in a right-aligned column.
void AddRow(StatsScreenController& screen, Object& sheet, const Line& line, float top, bool shaded)
{
    Object& row = AddBox(sheet, line.key, {{0, top}, {ROW_WIDTH, ROW_PITCH - 6}, Anchor::TOP});
    row.position.y -= row.size.y / 2;
    if (shaded)
        AddImage(row, "stripe", "ui/rounded", Box::Fill(), Palette::INK.WithAlpha(0.3f));
    AddImage(row, "icon", line.icon, {{52, 0}, Vec2(ICON_SIDE), Anchor::LEFT});
    // Both take their words from the screen's text, line by line.
    Text& name = AddLabel(row, "name", {{NAME_LEFT + line.nameWidth / 2, 0}, {line.nameWidth, 80}, Anchor::LEFT},
                          {44, Palette::CREAM, Align::start});
    const float valueWidth = ROW_WIDTH - NAME_LEFT - line.nameWidth - COLUMN_GAP - VALUE_RIGHT;
    Text& value = AddLabel(row, "value", {{-VALUE_RIGHT - valueWidth / 2, 0}, {valueWidth, 80}, Anchor::RIGHT},
                           {46, Palette::GOLD, Align::end});
    screen.tableRows.push_back({name, value});
}

/// Every other line is shaded, so that the eye keeps to its line across the gap to the value.
template <size_t N>
void AddRows(StatsScreenController& screen, Object& sheet, const std::array<Line, N>& lines, float top)
{
    for (size_t i = 0; i < N; ++i)
        AddRow(screen, sheet, lines[i], top - ROW_PITCH * static_cast<float>(i), i % 2 == 0);
}

void AddSectionHeading(Object& sheet, const std::string& key, float top)
{
    Object& heading = AddBox(sheet, "section", {{0, top - 50}, {ROW_WIDTH, 90}, Anchor::TOP});
    AddText(heading, key, {{0, 8}, {ROW_WIDTH, 80}}, {50, Palette::GOLD});
    AddFill(heading, "rule", Palette::GOLD.WithAlpha(0.5f), {{0, -40}, {ROW_WIDTH - 120, 4}});
}

} // namespace

void BuildStatsScreen(const Stage& stage)
{
    const auto [root, body] = AddMenuScreen(stage, "StatsScreen", "statistics");
    auto& screen = root.Add<StatsScreenController>();
    stage.game.StatsScreen = root;

    Object& sheet = AddPanel(body, "sheet", {{0, 90}, SHEET_SIZE});
    screen.statsText = AddLabel(sheet, "statsText", Box::Fill({70, 44}), {44, Palette::CREAM, Align::start});
    screen.statsText->Owner().SetActive(false);
    float top = -44;
    AddRows(screen, sheet, LIFETIME, top);
    top -= ROW_PITCH * static_cast<float>(LIFETIME.size()) + 16;
    AddSectionHeading(sheet, "collection-progression", top);
    top -= SECTION_GAP;
    AddRows(screen, sheet, COLLECTION, top);

    AddButton(body, "resetButton", {{0, -755}, {700, 130}}, {"reset-save", ButtonColor::red, "ui/trash"},
              [&screen] { screen.OpenPopup(); });
    screen.resetConfirmPopup = AddQuestion(
        root, "resetConfirmPopup", "reset-save-text", {"reset-save", ButtonColor::red},
        [&screen] { screen.ResetSave(); }, {"cancel"}, [&screen] { screen.ClosePopup(); });
}

} // namespace qv
