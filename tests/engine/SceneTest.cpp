/*
 * Checks how objects and components live, start, update, die and get drawn within a scene. A
 * component that notes its own events is hung on objects in the tree, the tests change that tree
 * between or during frames, and the notes show the resulting order. Handles tell whether something
 * still counts as alive, while weak pointers tell whether its memory has been freed, and the two
 * may differ.
 */
#include "engine/async/Tween.h"
#include "engine/draw/Image.h"
#include "support/SmallSceneTest.h"

namespace qv {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// Notes what the engine does with it.
class Witness : public Component {
public:
    explicit Witness(Notes& _notes) : notes(_notes) {}

    std::function<void()> onUpdate;

    // The other object is held by handle since it may be gone when the delay ends. Writing through
    // an expired handle then throws, and the second note is never written.
    Task Linger(Handle<Object> other)
    {
        co_await Delay(200ms);
        Note("lingered");
        other->position.x = 1;
        Note("moved the other");
    }

private:
    void Note(std::string_view event) { notes.push_back(fmt::format("{} {}", Owner().name, event)); }
    void Start() override { Note("starts"); }
    void Update() override
    {
        if (onUpdate)
            onUpdate();
    }

    Notes& notes;
};

class SceneTest : public SmallSceneTest {
protected:
    Witness& AddWitness(Object& parent, std::string name) { return parent.AddChild(name).Add<Witness>(notes); }

    Witness& AddTalker(std::string name)
    {
        Witness& talker = AddWitness(World(), name);
        talker.onUpdate = [this, name] { notes.push_back(name + " updates"); };
        return talker;
    }
};

TEST_F(SceneTest, AnObjectMayGoWhileASequenceATweenAndAHandleAreOnIt)
{
    Object& room = World().AddChild("room");
    const Handle<Witness> coin = AddWitness(room, "coin");
    const std::weak_ptr<Component> memory = coin->weak_from_this();
    coin->Linger(room);
    Tween::MoveX(coin, 5, 0.1f).OnComplete([this] { notes.push_back("arrived"); });
    game->Step();
    TakeNotes();

    room.Destroy();
    // Destroying only marks the room at first: the handle holds until the next step, though
    // searches already leave the coin out.
    EXPECT_TRUE(coin);
    EXPECT_THAT(FindAll<Witness>(), IsEmpty());
    game->Step();
    EXPECT_FALSE(coin);
    // The sequence is still waiting inside the coin's own method, so the component stays in memory
    // until that sequence ends, about 200 ms after its start.
    EXPECT_FALSE(memory.expired());

    game->Wait(300ms);
    EXPECT_THAT(notes, ElementsAre("coin lingered"));
    EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("expired handle")));
    EXPECT_TRUE(memory.expired());
}

TEST_F(SceneTest, ShuttingDownFreesWhatSequencesAndTweensHold)
{
    Witness& coin = AddWitness(World(), "coin");
    const std::weak_ptr<Object> memory = coin.Owner().weak_from_this();
    coin.Linger(World());
    Tween::MoveX(coin, 5, 1).SetPingPong();
    game.reset();
    EXPECT_TRUE(memory.expired());
}

TEST_F(SceneTest, ADestroyedObjectCannotBeMovedBackToLife)
{
    Object& room = World().AddChild("room");
    // The shared pointer keeps the coin in memory after its destruction, so that it can still be
    // questioned below.
    const auto coin = room.AddChild("coin").shared_from_this();
    room.Destroy();
    coin->SetParent(World());
    game->Step();
    EXPECT_FALSE(coin->IsAlive());

    coin->MoveToFront();
    EXPECT_EQ(coin->Parent(), nullptr);
}

TEST_F(SceneTest, ComponentsStartOnceInTheirOrderAndOnlyWhileShown)
{
    AddTalker("a");
    AddTalker("b").startOrder = -1;
    Witness& hidden = AddTalker("c");
    hidden.SetActive(false);
    game->Step();
    // The start order moves only the starts: b starts before a, but updates still follow the order
    // in which the objects were added.
    EXPECT_THAT(TakeNotes(), ElementsAre("b starts", "a starts", "a updates", "b updates"));

    hidden.SetActive(true);
    game->Step();
    EXPECT_THAT(notes, ElementsAre("c starts", "a updates", "b updates", "c updates"));
}

TEST_F(SceneTest, AHandlerMayChangeTheTreeOrFailWithoutUpsettingTheFrame)
{
    Witness& first = AddTalker("first");
    Witness& victim = AddTalker("victim");
    AddTalker("last");
    game->Step();
    TakeNotes();

    // The handler removes a sibling that has not had its turn, then its own object, adds a new one
    // and throws, all while the frame is still going through the components.
    first.onUpdate = [&] {
        victim.Owner().Destroy();
        first.Owner().Destroy();
        AddTalker("new");
        throw std::runtime_error("oops");
    };
    game->Step();
    game->Step();
    // In the first frame only the last one still updates, as the victim is gone and the new one
    // has not started. The second frame starts the new one and updates both.
    EXPECT_THAT(notes, ElementsAre("last updates", "new starts", "last updates", "new updates"));
    EXPECT_THAT(TakeFailures(), ElementsAre("oops"));
}

TEST_F(SceneTest, TheWorldIsDrawnByOrderThenByFeetAndTheCanvasAboveIt)
{
    // The id goes into the red channel, from which the drawing order is read back below.
    const auto add = [](Object& parent, float id, Vec2 position) -> Image& {
        Object& object = parent.AddChild("thing", position);
        object.size = Vec2(1);
        object.footLevel = 0;
        return object.Add<Image>(Sprite(), Color{id, 0, 0, 1});
    };
    add(Canvas(), 4, {0, 0});
    add(World(), 3, {0, 2}).sortingOrder = 1;
    add(World(), 2, {0, 0});
    add(World(), 1, {0, 1});
    add(World(), 0, {100, 0});
    add(Canvas(), 0, {0, 0}).Owner().alpha = 0;

    std::vector<float> drawn;
    for (const DrawItem& item : game->GetEngine().Draw().items)
        drawn.push_back(item.color.r);
    // Of the two with equal order, the one at y 1 comes before the one at y 0, being further back.
    // Order 1 beats any height, and the canvas comes last. The two with id 0 are left out, one far
    // off screen and one transparent.
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3, 4));
}

} // namespace
} // namespace qv
