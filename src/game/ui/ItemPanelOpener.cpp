/*
 * Looks the sprite that is on show up among the powers, then among the passive items, and opens
 * the shared panel on the match.
 */
#include "game/ui/ItemPanelOpener.h"

#include "engine/draw/Image.h"
#include "game/abilities/PassiveItems.h"
#include "game/abilities/Powers.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/ui/ItemPanelController.h"

namespace qv {

void ItemPanelOpener::OnPointerUp(const PointerEvent&)
{
    if (!gameManager->userInputEnable || Hero().isDead)
        return;
    ItemPanelController& panel = *gameManager->itemPanel;
    const Sprite shown = Owner().Get<Image>()->sprite;
    if (const Power* power = Powers::FindPowerBySprite(shown))
        panel.DisplayPower(*power);
    else if (const PassiveItem* passiveItem = PassiveItems::FindPassiveItemBySprite(shown))
        panel.DisplayPassiveItem(*passiveItem);
    else
        return;
    // A sprite that neither lookup knows has returned by now, so it makes no sound and leaves the
    // panel as it was.
    Audio().buttonClickGO->Play();
    panel.currentItemPickupInPanel = nullptr;
    panel.Open();
}

} // namespace qv
