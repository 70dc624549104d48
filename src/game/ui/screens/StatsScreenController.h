#pragma once

#include "game/core/GameComponent.h"

namespace qv {

class Text;

/// The player's lifetime statistics, and the way to start over.
class StatsScreenController : public GameComponent {
public:
    Handle<Text> statsText;
    Handle<Object> resetConfirmPopup;

    void OpenPopup() { resetConfirmPopup->SetActive(true); }
    void ClosePopup() { resetConfirmPopup->SetActive(false); }
    void ResetSave();

private:
    void Update() override;
};

} // namespace qv
