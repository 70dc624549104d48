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

    struct Tab {
        std::string key;
        Handle<Object>& panel;
        Handle<Object>& highlight;
    };
    const std::array tabs{
        Tab{"grid-powers", screen.powersPanel, screen.tabPowersBG},
        Tab{"scrolls", screen.unlockScrolllsPanel, screen.tabUnlockScrollsBG},
        Tab{"passive-items", screen.passiveItemsPanel, screen.tabPassiveItemsBG},
        Tab{"enemies", screen.enemiesPanel, screen.tabEnemiesBG},
    };
    Object& tabRow = AddBox(body, "tabs", {{0, SHEET_SIZE.y / 2 - 15}});
    Object& sheet = AddPanel(body, "sheet", {{0, -65}, SHEET_SIZE});
    for (int number = 1; const Tab& tab : tabs) {
        Object& face =
            *AddBareButton(tabRow, tab.key + "-tab", {{(number - 2.5f) * 254, 0}, {250, 130}}, [&screen, number] {
                 screen.SwitchPanel(number);
             }).face;
        AddImage(face, "plate", "ui/tab", Box::Fill(), Palette::LIGHT_PLUM);
        tab.highlight = AddImage(face, "highlight", "ui/tab", Box::Fill(), Palette::GOLD).Owner();
        // All tabs share one size and nearly the whole plate, so that a long name shrinks as little as it can.
        AddText(face, tab.key, {{0, 6}, {238, 96}}, {38});
        tab.panel = AddBox(sheet, tab.key, {{0, 0}, SHEET_SIZE / GRID_SCALE});
        tab.panel->scale = Vec2(GRID_SCALE);
        ++number;
    }

    const AbilityCard card = AddAbilityCard(root, "collectionElemPopup", {}, 0, [&screen] { screen.ClosePopup(); });
    screen.collectionElemPopup = card.slider;
    screen.elemType = card.kind;
    screen.elemName = card.name;
    screen.elemDescription = card.description;
    screen.elemIcon = card.icon;
    screen.popupBorder = card.border;
}

} // namespace qv
