/*
 * Builds menu screens, pop-ups and room dialogs as trees of widgets and hands back the parts that
 * callers fill or show. Menus and pop-ups have one root that starts inactive and takes its
 * children along when it is shown. A room dialog is split in two instead: its shade and its slider
 * are siblings in the dialog layer, tied together by a Backdrop once the panel exists.
 */
#include "scene/kit/Frames.h"

#include "engine/scene/Scene.h"
#include "game/ui/common/Backdrop.h"
#include "scene/Stage.h"

namespace qv {

Image& AddMenuBackground(Object& parent)
{
    // Each strip is centred half its width outside the edge it is anchored to: at -90 and 180
    // wide, the left one covers -180 to 0 and just meets the background.
    constexpr Vec2 SIDE_SIZE{180, MAX_CANVAS_HEIGHT};
    Image& background =
        AddImage(parent, "background", "ui/menuBackground", {{0, 0}, {CANVAS_WIDTH, MAX_CANVAS_HEIGHT}});
    // For a screen wider than the canvas.
    AddImage(background.Owner(), "pastLeft", "ui/menuBackgroundLeft", {{-SIDE_SIZE.x / 2, 0}, SIDE_SIZE, Anchor::LEFT});
    AddImage(background.Owner(), "pastRight", "ui/menuBackgroundRight",
             {{SIDE_SIZE.x / 2, 0}, SIDE_SIZE, Anchor::RIGHT});
    return background;
}

MenuScreen AddMenuScreen(const Stage& stage, std::string name, const std::string& headingKey)
{
    Object& root = AddPointerArea(stage.screens, std::move(name));
    root.SetActive(false);
    AddMenuBackground(root);
    // The box fills the root less the header: it is 210 shorter and its centre is 105 lower, so
    // the bottom edges still meet.
    Object& body = AddBox(root, "body", {{0, -MENU_HEADER_HEIGHT / 2}, {0, -MENU_HEADER_HEIGHT}, Anchor::CENTER, true});

    // The heading centres itself on the top edge of its parent. This box has no height, so the
    // banner's middle lies 115 below the screen's top and it covers 40 to 190 of the 210.
    AddHeading(AddBox(root, "header", {{0, -115}, {0, 0}, Anchor::TOP}), headingKey);
    AddIconButton(root, "backButton", {{90, -105}, {120, 120}, Anchor::TOP_LEFT}, "ui/back",
                  [&game = stage.game] { game.ReturnToTileScreen(); });
    return {root, body};
}

// The name goes to the shade, which is the root; the panel is its child.
Popup AddPopup(Object& layer, std::string name, Vec2 size)
{
    Image& shade = AddFill(layer, std::move(name), Palette::INK.WithAlpha(0.75f));
    shade.Owner().reachesScreenSides = true;
    shade.catchesPointer = true;
    shade.SetActive(false);
    Object& panel = AddPanel(shade.Owner(), "panel", {{0, 0}, size});
    // Its shade is its own and needs no help, but notices should know where it stands.
    shade.Owner().Add<Backdrop>(panel, nullptr, false);
    return {shade.Owner(), panel};
}

Image& AddShade(Object& layer)
{
    // Lighter than that of a pop-up that stops the game: the room behind a dialog is still part of the talk.
    Image& shade = AddFill(layer, "shade", Palette::INK.WithAlpha(0.55f));
    shade.Owner().reachesScreenSides = true;
    // The colour keeps its own 0.55; the object's alpha is what starts at nothing.
    shade.Owner().alpha = 0;
    return shade;
}

void ShadeBehind(Image& shade, Object& panel, SlidingPanel& slider)
{
    shade.Owner().Add<Backdrop>(panel, &slider, true);
}

// Nothing here hides the pop-up after an answer, so that is left to `onYes` and `onNo`.
Object& AddQuestion(Object& layer, std::string name, const std::string& questionKey, const ButtonLook& yes,
                    std::function<void()> onYes, const ButtonLook& no, std::function<void()> onNo)
{
    const auto [root, panel] = AddPopup(layer, std::move(name), {920, 600});
    AddText(panel, questionKey, {{0, 90}, {800, 300}}, {50});
    AddButton(panel, "noButton", {{-210, 120}, {380, 130}, Anchor::BOTTOM}, no, std::move(onNo));
    AddButton(panel, "yesButton", {{210, 120}, {380, 130}, Anchor::BOTTOM}, yes, std::move(onYes));
    return root;
}

void AddHeading(Object& panel, const std::string& key)
{
    Object& banner = AddImage(panel, "heading", "ui/banner", {{0, 0}, {720, 150}, Anchor::TOP}).Owner();
    AddText(banner, key, {{0, 12}, {500, 90}}, {58});
}

Button& AddCloseButton(Object& panel, std::function<void()> onClick, std::string name)
{
    // The centre is 36 in and 24 down, so a cross of 108 juts out 18 to the right and 30 above.
    return AddIconButton(panel, std::move(name), {{-36, -24}, {108, 108}, Anchor::TOP_RIGHT}, "ui/close",
                         std::move(onClick), ButtonColor::red);
}

RoomDialog AddRoomDialog(const Stage& stage, std::string name, std::string_view portrait, float bodyHeight,
                         std::function<void()> onClose)
{
    constexpr float SPEECH_HEIGHT = 330;
    constexpr float MARGIN = 50;

    Image& shade = AddShade(stage.dialogs);
    auto& slider = AddBox(stage.dialogs, std::move(name)).Add<SlidingPanel>(SlidingPanel::ROOM_DIALOG);
    // With a body of 400 the panel is 1000 by 780. Its centre is then at 150, which puts its
    // bottom edge at -240, as it is for every height.
    const Vec2 size(ROOM_DIALOG_BODY_WIDTH + 2 * MARGIN, SPEECH_HEIGHT + bodyHeight + MARGIN);
    // It rests just above the bottom panel, which shows what the hero has to pay with.
    Object& panel = AddPanel(slider.Owner(), "panel", {{0, size.y / 2 - 240}, size});
    ShadeBehind(shade, panel, slider);

    Object& frame = AddImage(panel, "frame", "ui/panelInset", {{175, -175}, {250, 250}, Anchor::TOP_LEFT}).Owner();
    AddImage(frame, "portrait", portrait, Box::Fill(Vec2(16)));
    // Runs from 170 left of the middle to 410 right of it, 30 clear of the portrait's frame, which
    // ends at -200.
    Text& speech = AddLabel(panel, "Text", {{120, -180}, {580, 240}, Anchor::TOP}, {42, Palette::CREAM, Align::start});
    Object& body =
        AddBox(panel, "body", {{0, MARGIN + bodyHeight / 2}, {ROOM_DIALOG_BODY_WIDTH, bodyHeight}, Anchor::BOTTOM});
    if (onClose)
        AddCloseButton(panel, std::move(onClose));
    return {slider, panel, speech, body};
}

} // namespace qv
