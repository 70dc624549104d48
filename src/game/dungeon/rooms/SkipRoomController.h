#pragma once

#include "engine/async/Task.h"
#include "engine/input/Handlers.h"
#include "game/core/GameComponent.h"

namespace qv {

class SlidingPanel;
class Text;

/// An elf who flies the hero straight to the next dungeon, for a price.
class SkipRoomController : public GameComponent, public TapHandler {
public:
    Handle<SlidingPanel> dialog;
    Handle<Text> dialogText;
    Handle<Text> priceText;
    Handle<Object> flyingCarpet;

    void Init();
    int GetSkipPrice() const;
    void SpeakToElf();
    void CloseDialog();
    Task SkipLevel();

private:
    void OnTap() override;
    Task FlyAway();
};

} // namespace qv
