/*
 * Builds the collection screen: four tabs along the top of one sheet, a panel for each tab, and a
 * popup for a single element. The builder stores handles to these objects in the controller, whose
 * SwitchPanel and ClosePopup the buttons call. The panels start empty, and AddCell is registered
 * in the resources for making cells.
 */
#include "game/ui/common/TabRow.h"
#include "game/ui/screens/CollectionScreenController.h"
#include "scene/Builders.h"
#include "scene/ui/AbilityCard.h"

namespace qv {
namespace {

constexpr Vec2 SHEET_SIZE{1020, 1480};
/// The grids are laid out in six columns of small cells and then enlarged to fill the sheet.
constexpr float GRID_SCALE = 1.27f;

Object& AddCell(Object& parent)
{
    Button& cell = AddBareButton(parent, "collectionElem", {});
    AddImage(*cell.face, "well", "ui/rounded", Box::Fill(), Palette::INK.WithAlpha(0.6f));
    AddIcon(*cell.face, "Icon", Box::Fill(Vec2(8)));
    return cell.Owner();
}

} // namespace

void BuildCollectionScreen(const Stage& stage)
{
    const auto [root, body] = AddMenuScreen(stage, "collectionScreen", "collection");
    auto& screen = root.Add<CollectionScreenController>();
    stage.game.collectionScreen = screen;
    stage.ressources.collectionElem = AddCell;
    screen.elemNotFoundIcon = Sprite("ui/question");
    screen.unlockScrollsIcon = Sprite("props/unlockScroll");

    // The handles are references into the controller, so assigning through a const Tab still fills
    // in the screen's own fields.
    struct Tab {
        std::string key;
        Handle<Object>& panel;
        Handle<Object>& highlight;
    };
    // The order matters: a tab's place in this list, counted from 1, is the number given to
    // SwitchPanel.
    const std::array tabs{
        Tab{"grid-powers", screen.powersPanel, screen.tabPowersBG},
        Tab{"scrolls", screen.unlockScrolllsPanel, screen.tabUnlockScrollsBG},
        Tab{"passive-items", screen.passiveItemsPanel, screen.tabPassiveItemsBG},
        Tab{"enemies", screen.enemiesPanel, screen.tabEnemiesBG},
    };
    constexpr Vec2 TAB_SIZE{250, 130};
    constexpr float TAB_GAP = 4;
    constexpr float NAME_PADDING = 24;
    // The row is centred at 725 and the sheet's top edge is at -65 + 740 = 675, so tabs 130 high
    // reach down to 660 and overlap the sheet by 15.
    Object& tabRow = AddBox(body, "tabs", {{0, SHEET_SIZE.y / 2 - 15}});
    Object& sheet = AddPanel(body, "sheet", {{0, -65}, SHEET_SIZE});
    std::vector<TabRow::Tab> named;
    for (int number = 1; const Tab& tab : tabs) {
        // The centres fall at -381, -127, 127 and 381. The number is captured by value because the
        // loop goes on changing it.
        Button& button =
            AddBareButton(tabRow, tab.key + "-tab", {{(number - 2.5f) * (TAB_SIZE.x + TAB_GAP), 0}, TAB_SIZE},
                          [&screen, number] { screen.SwitchPanel(number); });
        Object& face = *button.face;
        AddImage(face, "plate", "ui/tab", Box::Fill(), Palette::LIGHT_PLUM);
        tab.highlight = AddImage(face, "highlight", "ui/tab", Box::Fill(), Palette::GOLD).Owner();
        // The name rides a little high, above the seam with the sheet.
        Text& name = AddText(face, tab.key, {{0, 6}, {-2 * NAME_PADDING, -34}, Anchor::CENTER, true}, {38});
        named.push_back({button.Owner(), name});
        // Divided by the scale set next: about 803 by 1165, enlarged 1.27 times, covers the sheet
        // exactly.
        tab.panel = AddBox(sheet, tab.key, {{0, 0}, SHEET_SIZE / GRID_SCALE});
        tab.panel->scale = Vec2(GRID_SCALE);
        ++number;
    }
    tabRow.Add<TabRow>(std::move(named), 4 * TAB_SIZE.x + 3 * TAB_GAP, TAB_GAP, NAME_PADDING);

    const AbilityCard card = AddAbilityCard(root, "collectionElemPopup", {}, 0, [&screen] { screen.ClosePopup(); });
    screen.collectionElemPopup = card.slider;
    screen.elemType = card.kind;
    screen.elemName = card.name;
    screen.elemDescription = card.description;
    screen.elemIcon = card.icon;
    screen.popupBorder = card.border;
}

} // namespace qv
