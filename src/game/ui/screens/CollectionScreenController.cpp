/*
 * Shows what the player has found in the catalogs, as four grids of cells that open a shared
 * popup. Init pairs each catalog entry with a found flag from the save, and CreateElems turns the
 * pairs into cells. A click on a found cell leads to OpenPopup. While the popup is open, neither
 * another entry nor another tab can be opened.
 */
#include "game/ui/screens/CollectionScreenController.h"

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "game/abilities/AbilityTexts.h"
#include "game/abilities/PassiveItems.h"
#include "game/abilities/Powers.h"
#include "game/combat/enemies/Enemies.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Locale.h"
#include "game/core/Ressources.h"
#include "game/core/Utils.h"
#include "game/core/save/Save.h"
#include "game/ui/common/SlidingPanel.h"

namespace qv {
namespace {

constexpr float CELL_SIZE = 110;
// Only decides how many columns fit. The real distance between cells comes from the gap worked out
// in CreateElems.
constexpr float LEAST_PITCH = 120;
constexpr float MARGIN = 20;

} // namespace

// The click action holds a reference to the ability, so it must be given an element of a lasting
// catalog, not a local copy. The texts are looked up at the click.
template <class Ability>
CollectionScreenController::Elem CollectionScreenController::ElemOf(const Ability& ability, bool found)
{
    return {found, ability.sprite, [this, &ability] {
                const AbilityTexts texts = AbilityTexts::Of(ability);
                OpenPopup(texts.kind, texts.name, texts.description, ability.sprite, ability.dropWeight);
            }};
}

void CollectionScreenController::Init()
{
    collectionElemPopup->Park();
    const StatsData& stats = Saved().statsData;
    std::vector<Elem> powers, scrolls, items, enemies;

    for (const Power& power : Powers::catalog) {
        // The list's size before the insertion is the catalog index of this power, as each power
        // adds one entry.
        powers.push_back(ElemOf(power, Contains(stats.powersFoundCatalogIndex, Count(powers))));
        // Powers of tier 0 have no scroll. The scroll list is therefore shorter than the catalog,
        // and its found flag goes by name, not by index.
        if (power.unlockTier == 0)
            continue;
        const auto describe = [this, &power] {
            OpenPopup(Locale::GetString("unlock-scroll"), AbilityTexts::Of(power).name,
                      Locale::GetString("unlock-scroll-text"), power.sprite, 0);
        };
        scrolls.push_back({Contains(stats.unlockedPowers, power.name), unlockScrollsIcon, describe});
    }
    for (const PassiveItem& item : PassiveItems::catalog)
        items.push_back(ElemOf(item, Contains(stats.passiveItemsFoundCatalogIndex, Count(items))));
    for (const EnemyTemplate* enemy : Enemies::catalog) {
        const auto describe = [this, enemy] {
            OpenPopup(Locale::GetString("enemy"), Locale::GetString("EnemiesName", enemy->name),
                      Locale::GetString("description-coming"), enemy->sprite, 0);
        };
        enemies.push_back({Contains(stats.enemiesFoundCatalogIndex, Count(enemies)), enemy->sprite, describe});
    }

    CreateElems(*powersPanel, powers);
    CreateElems(*unlockScrolllsPanel, scrolls);
    CreateElems(*passiveItemsPanel, items);
    CreateElems(*enemiesPanel, enemies);
    SwitchPanel(1);
}

void CollectionScreenController::CreateElems(Object& container, const std::vector<Elem>& catalog)
{
    container.DestroyChildren();
    const float width = container.size.x - 2 * MARGIN;
    // A container 520 wide leaves 480 between the margins, which gives 4 columns and gaps of (480
    // - 440) / 5 = 8. One column is the least, which also keeps the remainder below from dividing
    // by zero.
    const int columns = std::max(static_cast<int>(width / LEAST_PITCH), 1);
    const float gap = (width - CELL_SIZE * columns) / (columns + 1);

    for (int i = 0; const Elem& elem : catalog) {
        Object& cell = gameManager->ressources->collectionElem(container);
        cell.anchor = cell.pivot = {0, 1};
        cell.size = Vec2(CELL_SIZE);
        // In that grid, cell 5 is in column 1 and row 1, so it lands at 118 + 8 + 20 = 146 to the
        // right and 146 down. The last factor turns y downwards.
        cell.position = (Vec2(i % columns, i / columns) * (gap + CELL_SIZE) + gap + MARGIN) * Vec2(1, -1);
        cell.Find("Icon").Get<Image>()->sprite = elem.found ? elem.icon : elemNotFoundIcon;
        // The action is copied into the handler, because the element belongs to a list that ends
        // with Init.
        if (elem.found)
            cell.Get<Button>()->onClick = [this, action = elem.ClickAction] {
                Audio().buttonClickGO->Play();
                action();
            };
        ++i;
    }
}

void CollectionScreenController::SwitchPanel(int panel)
{
    if (collectionElemPopup->IsOpen())
        return;
    // Both arrays must keep the same order, since one index picks a panel and its tab.
    const std::array panels{powersPanel, unlockScrolllsPanel, passiveItemsPanel, enemiesPanel};
    const std::array tabs{tabPowersBG, tabUnlockScrollsBG, tabPassiveItemsBG, tabEnemiesBG};
    for (int i = 0; i < Count(panels); ++i) {
        panels[i]->SetActive(i + 1 == panel);
        tabs[i]->SetActive(i + 1 == panel);
    }
}

void CollectionScreenController::OpenPopup(const std::string& type, const std::string& name,
                                           const std::string& description, Sprite icon, float dropWeight)
{
    if (collectionElemPopup->IsOpen())
        return;
    // A weight of 0 leaves the bare type, as for scrolls and enemies.
    elemType->SetText(dropWeight > 0 ? type + " - " + Utils::GetRarityStringByDropWeight(dropWeight) : type);
    elemName->SetText(name);
    elemDescription->SetText(description);
    elemIcon->sprite = icon;
    popupBorder->color = Utils::GetRarityColorByDropWeight(dropWeight);
    collectionElemPopup->Park();
    collectionElemPopup->Open();
}

void CollectionScreenController::ClosePopup()
{
    collectionElemPopup->Close();
}

} // namespace qv
