#pragma once

#include "engine/draw/Sprite.h"
#include "game/core/GameComponent.h"

namespace qv {

class Image;
class SlidingPanel;
class Text;

/// Four grids behind four tabs: the powers, scrolls, items and enemies that the player has found.
class CollectionScreenController : public GameComponent {
public:
    Handle<Object> powersPanel, unlockScrolllsPanel, passiveItemsPanel, enemiesPanel;
    /// Shown behind the tab of the open panel.
    Handle<Object> tabPowersBG, tabUnlockScrollsBG, tabPassiveItemsBG, tabEnemiesBG;
    Sprite elemNotFoundIcon, unlockScrollsIcon;

    Handle<SlidingPanel> collectionElemPopup;
    Handle<Text> elemType, elemName, elemDescription;
    Handle<Image> elemIcon, popupBorder;

    void Init();
    /// The panels are numbered from 1.
    void SwitchPanel(int panel);
    /// A drop weight of 0 has no rarity.
    void OpenPopup(const std::string& type, const std::string& name, const std::string& description, Sprite icon,
                   float dropWeight);
    void ClosePopup();

private:
    struct Elem {
        bool found;
        Sprite icon;
        std::function<void()> ClickAction;
    };

    template <class Ability> Elem ElemOf(const Ability& ability, bool found);
    void CreateElems(Object& container, const std::vector<Elem>& catalog);
};

} // namespace qv
