#pragma once

#include "game/core/GameComponent.h"

#include <vector>

namespace qv {

class Text;

/// The player's lifetime statistics, and the way to start over.
class StatsScreenController : public GameComponent {
public:
    /// Everything the screen tells, as "name : value" lines, rebuilt every frame. It is not drawn itself: the
    /// table shows it.
    Handle<Text> statsText;
    /// One line of the table: the name on the left and the value in a column on the right.
    struct TableRow {
        Handle<Text> name, value;
    };
    /// In the order of the lines of `statsText` that hold a value.
    std::vector<TableRow> tableRows;
    Handle<Object> resetConfirmPopup;

    void OpenPopup() { resetConfirmPopup->SetActive(true); }
    void ClosePopup() { resetConfirmPopup->SetActive(false); }
    void ResetSave();

private:
    void Update() override;
    void ShowAsTable();
};

} // namespace qv
