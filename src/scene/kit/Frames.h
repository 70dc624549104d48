#pragma once

#include "game/ui/common/SlidingPanel.h"
#include "scene/kit/Widgets.h"

// The frames that screens and dialogs are built in.

namespace qv {

struct Stage;

/// The height at the top of a menu screen that its heading and back button take.
inline constexpr float MENU_HEADER_HEIGHT = 210;

struct MenuScreen {
    /// Starts hidden.
    Object& root;
    /// All of the screen below the heading.
    Object& body;
};

/// A full screen with a heading and a button back to the title.
/// The board under a vignette that fills the screen behind a menu.
Image& AddMenuBackground(Object& parent);
MenuScreen AddMenuScreen(const Stage& stage, std::string name, const std::string& headingKey);

struct Popup {
    /// Starts hidden. It dims the screen and stops the pointer everywhere.
    Object& root;
    Object& panel;
};

Popup AddPopup(Object& layer, std::string name, Vec2 size);

/// A shade as large as the layer, for a pop-up that comes in over the scene; it darkens as the pop-up comes
/// into view. Add it before the pop-up, so that it lies below, and give it the pop-up's panel once there is one.
Image& AddShade(Object& layer);
void ShadeBehind(Image& shade, Object& panel, SlidingPanel& slider);

/// A pop-up that asks a question and has a button for each answer.
Object& AddQuestion(Object& layer, std::string name, const std::string& questionKey, const ButtonLook& yes,
                    std::function<void()> onYes, const ButtonLook& no, std::function<void()> onNo);

/// A ribbon with a heading, lying across the top edge of a panel.
void AddHeading(Object& panel, const std::string& key);
/// The cross at the top right corner of a panel.
Button& AddCloseButton(Object& panel, std::function<void()> onClick, std::string name = "closeButton");

struct RoomDialog {
    SlidingPanel& slider;
    Object& panel;
    /// What the character says, next to their portrait. It is named "Text".
    Text& speech;
    /// The part of the panel below the speech, `ROOM_DIALOG_BODY_WIDTH` wide.
    Object& body;
};

inline constexpr float ROOM_DIALOG_BODY_WIDTH = 900;

/// A conversation with a character of a room. It has a close button unless `onClose` is empty.
RoomDialog AddRoomDialog(const Stage& stage, std::string name, std::string_view portrait, float bodyHeight,
                         std::function<void()> onClose);

} // namespace qv
