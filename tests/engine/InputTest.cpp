/*
 * Sends taps, presses and drags through the running game and checks which component hears them.
 * Small handlers and buttons write into the shared notes, so both the receiver and the order of
 * events can be compared. Canvas panels overlap around one screen point to test who is on top, and
 * world props overlap around another to test priority and distance. Taking the notes empties them,
 * so one test can check several gestures in turn.
 */
#include "engine/draw/Image.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "support/SmallSceneTest.h"

namespace qv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Vec2 MIDDLE(540, 960);
// Lies 360 to the right of MIDDLE, while a panel of 200 reaches only 100 from its centre, so a
// finger here is off the button.
constexpr Vec2 ASIDE(900, 960);

class Pad : public Component, public PressHandler, public DragHandler {
public:
    explicit Pad(Notes& _notes) : notes(_notes) {}

    Vec2 dragged{0};

private:
    void OnPointerDown(const PointerEvent&) override { notes.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { notes.push_back("up"); }
    void OnDrag(const PointerEvent& eventData) override { dragged += eventData.delta; }
    void OnEndDrag(const PointerEvent&) override { notes.push_back("dropped"); }

    Notes& notes;
};

class Prop : public Component, public TapHandler {
public:
    explicit Prop(Notes& _notes) : notes(_notes) {}

private:
    void OnTap() override { notes.push_back(Owner().name); }

    Notes& notes;
};

class InputTest : public SmallSceneTest {
protected:
    static Object& AddPanel(Object& parent, std::string name = "panel")
    {
        Object& panel = parent.AddChild(name);
        panel.size = Vec2(200);
        panel.Add<Image>().catchesPointer = true;
        return panel;
    }

    Button& AddButton(Object& parent, std::string name = "click")
    {
        auto& button = AddPanel(parent, name).Add<Button>();
        // The name is captured by value because the callback runs long after this call has
        // returned.
        button.onClick = [this, name] { notes.push_back(name); };
        return button;
    }

    Notes AfterTap(Vec2 point = MIDDLE)
    {
        game->Tap(point);
        return TakeNotes();
    }
};

TEST_F(InputTest, ATapGoesToTheTopmostThingThatCanTakeIt)
{
    AddButton(Canvas(), "below");
    Object& dialog = Canvas().AddChild("dialog");
    Button& above = AddButton(dialog, "above");
    // The face covers the button and catches the pointer but has no tap handler, so the tap has to
    // climb to its parent.
    AddPanel(above.Owner(), "its face");
    EXPECT_THAT(AfterTap(), ElementsAre("above"));

    dialog.interactive = false;
    // A blocked dialog still swallows the tap: nothing is noted, not even by the button below.
    EXPECT_THAT(AfterTap(), IsEmpty());
    dialog.interactive = true;
    above.SetInteractable(false);
    EXPECT_THAT(AfterTap(), IsEmpty());

    // The upper button still refuses clicks here, so the tap reaches the lower one only because an
    // invisible dialog no longer stands in its way.
    dialog.alpha = 0;
    EXPECT_THAT(AfterTap(), ElementsAre("below"));
    dialog.alpha = 1;
    dialog.size = Vec2(50);
    dialog.clipsChildren = true;
    // The dialog now clips at 25 from its centre. A tap 60 away would hit the upper button, which
    // reaches 100, but that part is cut off.
    EXPECT_THAT(AfterTap(MIDDLE + 60.0f), ElementsAre("below"));
}

TEST_F(InputTest, APressThatIsCutOffIsNoClick)
{
    Button& button = AddButton(Canvas());
    const std::map<std::string, std::function<void()>> interruptions{
        {"sliding off", [&] { game->Release(ASIDE); }},
        {"losing the focus", [&] { game->GetEngine().SetFocused(false); }},
        {"hiding", [&] { button.SetActive(false); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        button.SetActive(true);
        game->Press(MIDDLE);
        interrupt();
        game->Release(MIDDLE);
        EXPECT_THAT(TakeNotes(), IsEmpty()) << name;
    }

    game->Press(MIDDLE);
    button.Owner().Destroy();
    // The step lets the destruction take effect before the finger is lifted, so the release finds
    // no button.
    game->Step();
    game->Release(MIDDLE);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(InputTest, ADragTakesThePressFromAButtonButATremorDoesNot)
{
    auto& list = AddPanel(Canvas()).Add<Pad>(notes);
    AddButton(list.Owner());

    // A move of about 7 still counts as a tap, and the pad hears the press and the release before
    // the button clicks. A move of 80 becomes a drag and the click is dropped.
    game->Drag(MIDDLE, MIDDLE + Vec2(5, 5));
    EXPECT_THAT(TakeNotes(), ElementsAre("down", "up", "click"));
    game->Drag(MIDDLE, MIDDLE + Vec2(0, 80));
    EXPECT_THAT(TakeNotes(), ElementsAre("down", "up", "dropped"));
    EXPECT_EQ(list.dragged, Vec2(0, 80));
}

TEST_F(InputTest, TwoTapsWithinOneFrameAreBothHeard)
{
    AddButton(Canvas());
    for (int i = 0; i < 2; ++i) {
        // Both pairs arrive before the frame is stepped, so input has to be kept as a series of
        // events; looking at the last state alone would lose the first tap.
        Input::Current().Press(MIDDLE);
        Input::Current().Release(MIDDLE);
    }
    game->Step();
    EXPECT_THAT(notes, ElementsAre("click", "click"));
}

TEST_F(InputTest, InTheWorldPriorityDecidesAndThenTheNearestCentre)
{
    const auto addProp = [this](std::string name, float x) -> Collider& {
        Object& prop = World().AddChild(name, {x, 5});
        prop.Add<Prop>(notes);
        return prop.Add<Collider>(Vec2(3));
    };
    Collider& left = addProp("left", 0);
    addProp("right", 1);
    Camera::Main().Owner().position = {2, 3};
    // The props cover x from -1.5 to 1.5 and from -0.5 to 2.5, so 0.8 lies on both. It is 0.2 from
    // the right centre and 0.8 from the left one.
    const Vec2 point = Camera::Main().WorldToScreen({0.8f, 5});

    EXPECT_THAT(AfterTap(point), ElementsAre("right"));
    left.tapPriority = 1;
    EXPECT_THAT(AfterTap(point), ElementsAre("left"));
    left.SetActive(false);
    EXPECT_THAT(AfterTap(point), ElementsAre("right"));
    EXPECT_THAT(AfterTap(MIDDLE), IsEmpty());
}

} // namespace
} // namespace qv
