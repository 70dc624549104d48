#pragma once

#include "game/core/GameComponent.h"

#include <string>
#include <unordered_map>

namespace qv {

class Text;

/// The player's lifetime statistics, and the way to start over.
class StatsScreenController : public GameComponent {
public:
    /// The value column of the table, by the key of each line's name.
    std::unordered_map<std::string, Handle<Text>> values;
    Handle<Object> resetConfirmPopup;

    void OpenPopup() { resetConfirmPopup->SetActive(true); }
    void ClosePopup() { resetConfirmPopup->SetActive(false); }
    void ResetSave();

private:
    void Update() override;
};

} // namespace qv
