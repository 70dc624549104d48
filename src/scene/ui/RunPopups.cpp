/*
 * Builds the pop-ups of a run: the tutorial, the revive offer and the starter pack offer. AddOffer
 * lays out the glow, question and buttons common to both offers, and each caller then adds its own
 * picture. Each controller is handed the widgets it works with and is then stored in the
 * GameManager.
 */
#include "engine/core/Lists.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "game/ui/common/LocalizedText.h"
#include "game/ui/popups/RevivePopupController.h"
#include "game/ui/popups/StarterPackPopupController.h"
#include "game/ui/popups/TutoDialogController.h"
#include "scene/Builders.h"
#include "scene/kit/Frames.h"

#include <array>

namespace qv {
namespace {

constexpr Vec2 OFFER_SIZE{920, 920};
// Shared by the glow and by the picture of each offer, which keeps the two concentric.
constexpr Vec2 EMBLEM_POSITION{0, 190};

/// What the two offers share: a glowing emblem's place, the question and its two answers.
template <class Controller> Controller& AddOffer(const Popup& popup, const std::string& questionKey)
{
    // Any Controller used here has to provide noButton, yesButton and ClickOnNo.
    auto& offer = popup.root.Add<Controller>();
    AddImage(popup.panel, "glow", "ui/glow", {EMBLEM_POSITION, {500, 500}}, Palette::GOLD);
    AddText(popup.panel, questionKey, {{0, -125}, {800, 220}}, {48});
    offer.noButton = AddButton(popup.panel, "noButton", {{-210, 120}, {380, 130}, Anchor::BOTTOM}, {"no"},
                               [&offer] { offer.ClickOnNo(); });
    // Unlike the refusal, this button gets no action here; what accepting does is left to whoever
    // holds yesButton.
    offer.yesButton =
        AddButton(popup.panel, "yesButton", {{210, 120}, {380, 130}, Anchor::BOTTOM}, {"yes", ButtonColor::gold});
    return offer;
}

void AddRevivePopup(const Stage& stage)
{
    const Popup popup = AddPopup(stage.popups, "revivePopupController", OFFER_SIZE);
    auto& revive = AddOffer<RevivePopupController>(popup, "revive-text");
    AddImage(popup.panel, "emblem", "skills/reviveIcon6", {EMBLEM_POSITION, {290, 290}});
    // The answer takes the place of the two buttons, on a plate of its own, so that it reads as what came of the
    // choice rather than as a caption.
    Object& answer =
        AddImage(popup.panel, "revive-message", "ui/panelInset", {{0, 120}, {800, 130}, Anchor::BOTTOM}).Owner();
    // The text goes on the plate's own object, so showing or hiding that one object affects both.
    Text& message = answer.Add<Text>();
    message.color = Palette::GOLD;
    message.style.fontSize = 52;
    answer.Add<LocalizedText>("revive-message");
    revive.reviveMessage = message;
    stage.game.revivePopupController = revive;
}

void AddStarterPackPopup(const Stage& stage)
{
    const Popup popup = AddPopup(stage.popups, "starterPackPopupController", OFFER_SIZE);
    auto& starterPack = AddOffer<StarterPackPopupController>(popup, "starter-item-text");
    Object& frame = AddImage(popup.panel, "frame", "ui/panelInset", {EMBLEM_POSITION, {290, 290}}).Owner();
    starterPack.rndItemIcon = AddIcon(frame, "rndItemIcon", Box::Fill(Vec2(34)));
    stage.game.starterPackPopupController = starterPack;
}

void AddTutorial(const Stage& stage)
{
    constexpr std::array PAGES{"slide", "match", "powers", "aim", "enemies"};

    // The controller sits on an outer box with the dialog as its child, so the dialog can be
    // hidden without hiding the controller.
    auto& tutorial = AddBox(stage.popups, "tutoDialogController").Add<TutoDialogController>();
    const auto [dialog, panel] = AddPopup(tutorial.Owner(), "dialog", {960, 1260});
    tutorial.dialog = dialog;
    // All pages are built at once, on top of each other, and steps keeps the order of PAGES. Each
    // topic is also part of its resource names: "slide" needs the texts "tutorial-slide-title" and
    // "tutorial-slide" and the picture "tutorial/slide".
    for (int page = 0; page < Count(PAGES); ++page) {
        const std::string topic = PAGES[page];
        Object& step = AddBox(panel, topic);
        AddHeading(step, "tutorial-" + topic + "-title");
        AddImage(step, "picture", "tutorial/" + topic, {{0, 250}, {800, 520}});
        AddText(step, "tutorial-" + topic, {{0, -190}, {830, 310}}, {46});
        // Every page carries its own full row of dots with its own one in gold. With five pages
        // the dots stand at -96, -48, 0, 48 and 96; an even number of pages would put the row 24
        // left of centre, because the halving drops the remainder.
        for (int dot = 0; dot < Count(PAGES); ++dot)
            AddImage(step, "dot", "ui/pill", {{(dot - Count(PAGES) / 2) * 48, -385}, {26, 26}},
                     dot == page ? Palette::GOLD : Palette::INK);
        tutorial.steps.emplace_back(step);
    }
    AddButton(panel, "tutorialBackButton", {{-220, 120}, {380, 130}, Anchor::BOTTOM}, {"back"},
              [&tutorial] { tutorial.ClickOnBack(); });
    AddButton(panel, "tutorialNextButton", {{220, 120}, {380, 130}, Anchor::BOTTOM}, {"next", ButtonColor::gold},
              [&tutorial] { tutorial.ClickOnNext(); });
    stage.game.tutoDialogController = tutorial;
}

} // namespace

void BuildRunPopups(const Stage& stage)
{
    AddTutorial(stage);
    AddRevivePopup(stage);
    AddStarterPackPopup(stage);
}

} // namespace qv
