#pragma once

#include "game/core/GameComponent.h"

namespace qv {

/// The pages that teach a new player how to fight.
class TutoDialogController : public GameComponent {
public:
    std::vector<Handle<Object>> steps;
    Handle<Object> dialog;

    void Open();
    void Close();
    bool IsOpen() const { return dialog->IsActive(); }
    void ClickOnBack();
    void ClickOnNext();

private:
    void ShowStep(int step);

    int currStep = 0;
};

} // namespace qv
