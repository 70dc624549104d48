#pragma once

#include "engine/async/Task.h"
#include "game/core/GameComponent.h"

namespace qv {

class Button;
class Image;
struct PassiveItem;
struct Skin;

/// The offer of a random passive item to start a run with. It shuffles through the icons while it waits.
class StarterPackPopupController : public GameComponent {
public:
    Handle<Image> rndItemIcon;
    Handle<Button> yesButton;
    Handle<Button> noButton;

    void Init(const Skin& _skin);
    Task SelectItemAndStart();
    void ClickOnNo();

private:
    void Update() override;
    const PassiveItem& ShowRandomItem();

    double lastTimeIconUpdate = 0;
    bool itemSelected = false;
    const Skin* skin = nullptr;
};

} // namespace qv
