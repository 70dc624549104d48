/*
 * Builds the HUD of a run: resource counters, buff badges, the two bottom panels and the pause
 * button. Both bottom panels come from AddBottomPanel, so each has its own health bar, armor and
 * power slots, and the chill panel then gets the item grid and two more buttons. The counters,
 * badges and pause button follow the room container's active state through ShownWhile. What
 * belongs with the bottom panels is placed in docks, which keep it in line on taller screens.
 */
#include "engine/scene/Scene.h"
#include "game/ui/ItemPanelOpener.h"
#include "game/ui/common/ShownWhile.h"
#include "game/ui/common/SlidingPanel.h"
#include "game/ui/hud/Bars.h"
#include "game/ui/hud/Belongings.h"
#include "game/ui/hud/BuffBadges.h"
#include "game/ui/hud/Counters.h"
#include "scene/Builders.h"
#include "scene/kit/Gauges.h"
#include "scene/ui/hud/PanelDock.h"

#include <fmt/core.h>

namespace qv {
namespace {

// Heights of the two panels' top edges, measured from the middle of the dock. The strips, the
// badges and the chill panel's contents are placed relative to them, so they move along when a
// value changes.
constexpr float COMBAT_PANEL_TOP = 77;
constexpr float CHILL_PANEL_TOP = -250;
constexpr int SHIELD_COUNT = 10;

void MakeOpenItemPanel(Image& icon)
{
    // The opener sits on the icon's own object, so the icon itself has to receive the tap.
    icon.catchesPointer = true;
    icon.Owner().Add<ItemPanelOpener>();
}

void AddHealthAndArmor(Object& strip)
{
    const Bar bar = AddBar(strip, "healthBar", {{-290, -50}, {450, 62}}, Palette::RED);
    auto& health = bar.trough.Add<HealthBarController>();
    health.healthBarGUISprite = bar.fill;
    health.healthUIText = AddLabel(bar.trough, "healthUIText", Box::Fill({20, 4}), {38});

    // The controller is on the strip, not on the container it is given, so hiding the container
    // leaves the controller active.
    auto& armor = strip.Add<ArmorBarController>();
    armor.container = AddBox(strip, "armorBar", {{-494, -110}});
    // Shields are 46 wide but 23 apart, so each overlaps half of the one before; the tenth stands
    // at 207.
    for (int i = 0; i < SHIELD_COUNT; ++i)
        armor.shields.emplace_back(AddImage(*armor.container, "shield", "ui/armor", {{i * 23, 0}, {46, 46}}));
    armor.armorExceedText = AddLabel(*armor.container, "armorExceedText", {{232, 0}, {56, 44}}, {32, Palette::BLUE});
}

void AddPowerSlots(Object& strip)
{
    auto& list = strip.Add<PowersListController>();
    // The three lists grow together, so one index means the same slot in all of them. Names and
    // pictures count from 1: index 2 is "slot3", at x = 238. A larger slot count also needs more
    // "ui/slot" pictures.
    for (int slot = 0; slot < Constants::POWER_SLOT_COUNT; ++slot) {
        list.slotsLevelBG.emplace_back(fmt::format("ui/slot{}", slot + 1));
        Image& background = AddIcon(strip, fmt::format("slot{}", slot + 1), {{14 + slot * 112, -72}, {106, 106}});
        Image& icon = AddIcon(background.Owner(), fmt::format("power{}", slot + 1), Box::Fill(Vec2(9)));
        MakeOpenItemPanel(icon);
        list.slots.emplace_back(background);
        list.powers.emplace_back(icon);
    }
}

/// A bottom panel with the strip of the hero's state along its top edge.
SlidingPanel& AddBottomPanel(const Stage& stage, std::string name, float top)
{
    Object& container = AddBox(stage.hud, std::move(name));
    Object& dock = AddPanelDock(container);
    // The height makes up for the top edge, so both panels end at the same depth, 60 past half the
    // tallest canvas. With a top of 77, the height is that half plus 137.
    Image& background =
        AddImage(dock, "background", "ui/bottomPanel", {{0, top}, {CANVAS_WIDTH, top + MAX_CANVAS_HEIGHT / 2 + 60}});
    // The position above is that of the top edge; with a centred pivot the panel would stand half
    // its height too high.
    background.Owner().pivot = Anchor::TOP;
    background.catchesPointer = true;

    Object& strip = AddBox(dock, "strip", {{0, top}});
    AddHealthAndArmor(strip);
    AddPowerSlots(strip);
    strip.Add<RoomCounterController>().roomCounterUIText =
        AddLabel(strip, "roomCounterUIText", {{-148, -110}, {170, 44}}, {30, Palette::CREAM, Align::end});
    return container.Add<SlidingPanel>(SlidingPanel::BOTTOM_PANEL);
}

void FillChillPanel(GameManager& game, Object& dock)
{
    constexpr int COLUMNS = 9;
    constexpr int ROWS = 3;
    constexpr float PITCH = 110;

    Object& well = AddImage(dock, "items", "ui/panelInset", {{0, CHILL_PANEL_TOP - 335}, {1030, 360}}).Owner();
    auto& list = well.Add<PassiveItemsListController>();
    for (int i = 0; i < COLUMNS * ROWS; ++i) {
        // Integer halves centre the grid because both counts are odd. Item 0 lands at (-440, 110),
        // item 13 at (0, 0) and item 26 at (440, -110).
        const Box box{Vec2(i % COLUMNS - COLUMNS / 2, ROWS / 2 - i / COLUMNS) * PITCH, {100, 100}};
        AddImage(well, "place", "ui/rounded", box, WHITE.WithAlpha(0.05f));
        list.slots.emplace_back(AddIcon(well, fmt::format("item{}", i + 1), box));
        MakeOpenItemPanel(*list.slots.back());
    }
    AddButton(dock, "statsButton", {{-262, CHILL_PANEL_TOP - 610}, {500, 130}},
              {"hero-stats", ButtonColor::plum, "ui/stats"}, [&game] { game.OpenStatsPanel(); });
    AddButton(dock, "settingButton", {{262, CHILL_PANEL_TOP - 610}, {500, 130}},
              {"settings", ButtonColor::plum, "ui/gear"}, [&game] { game.OpenSettingPanel(); });
}

/// Puts an amount on a solid plate, so that it reads over whatever the room puts behind it.
Text& OnPlate(Text& amount)
{
    // Expects a label whose parent carries an Image, as the ones from AddAmount do; the result is
    // dereferenced straight away.
    Image& plate = *amount.Owner().Parent()->Get<Image>();
    plate.sprite = Sprite("ui/hudPlate");
    // White leaves the plate picture in its own colours, whatever tint was set before.
    plate.color = WHITE;
    return amount;
}

template <class Counter> void AddCounter(Object& hud, const std::string& resource, int row)
{
    // The resource name yields both the object name and the picture: "gold" gives "goldCounter"
    // and "ui/gold". Rows are 70 apart for plates 62 high, which leaves 8 between them.
    Text& label = OnPlate(
        AddAmount(hud, resource + "Counter", "ui/" + resource, {{96, -170 - 70 * row}, {168, 62}, Anchor::TOP_LEFT}));
    label.Owner().Add<Counter>(label);
}

template <class Badge> void AddBadge(Object& hud, const std::string& picture, int place)
{
    // Places count upwards from the combat panel. Place 0 is centred at 127, so its plate ends 17
    // above the panel's edge.
    Text& label = OnPlate(
        AddAmount(hud, picture, "ui/" + picture, {{107, COMBAT_PANEL_TOP + 50 + 73 * place}, {190, 66}, Anchor::LEFT}));
    label.Owner().Parent()->Add<Badge>().buffUIText = label;
}

} // namespace

void BuildHud(const Stage& stage)
{
    GameManager& game = stage.game;
    Object& inRoom = AddBox(stage.hud, "roomHud");
    // The watcher is on the HUD and not on the box it switches, so it is not hidden along with
    // that box.
    stage.hud.Add<ShownWhile>(inRoom, [&room = stage.roomContainer] { return room.IsActive(); });
    AddCounter<GoldCounterController>(inRoom, "gold", 0);
    AddCounter<MetalCounterController>(inRoom, "metal", 1);
    AddCounter<HerbsCounterController>(inRoom, "herb", 2);
    AddCounter<FishCounterController>(inRoom, "fish", 3);
    // The badges stand on the combat panel's strip.
    Object& overPanels = AddPanelDock(inRoom);
    // Their dock belongs to the room's HUD and not to the combat panel, so they are shown with the
    // room and not with that panel.
    AddBadge<DodgeBarController>(overPanels, "buffDodge", 0);
    AddBadge<DamageBuffController>(overPanels, "buffDamage", 1);
    AddBadge<DefenseBuffController>(overPanels, "buffDefense", 2);

    game.chillModeContainer = AddBottomPanel(stage, "chillModeContainer", CHILL_PANEL_TOP);
    // Relies on the default name that AddPanelDock gives its frame; renaming it there breaks this
    // lookup.
    FillChillPanel(game, game.chillModeContainer->Owner().Find("dock"));
    game.combatModeContainer = AddBottomPanel(stage, "combatModeContainer", COMBAT_PANEL_TOP);

    // Over the bottom panels, whose aiming area reaches up to the enemies: a tap on the pause button never aims.
    Object& pause = AddBox(stage.hud, "pauseHud");
    stage.hud.Add<ShownWhile>(pause, [&room = stage.roomContainer] { return room.IsActive(); });
    AddIconButton(pause, "pauseButton", {{-76, -190}, {108, 108}, Anchor::TOP_RIGHT}, "ui/pause",
                  [&game] { game.PauseTheGame(); });
}

} // namespace qv
