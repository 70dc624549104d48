/*
 * Lets colliders meet in a running scene and compares what a trigger reports with the expected
 * lines. The trap writes each coming and going into the shared notes, and the tests place, move,
 * hide or destroy tagged visitors, let 100 ms pass and take the notes.
 */
#include "engine/physics/Collider.h"
#include "support/SmallSceneTest.h"

namespace qv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Trap : public Component {
public:
    explicit Trap(Notes& _notes) : notes(_notes) {}

    bool snapsOnce = false;

private:
    void OnTriggerEnter(Collider& other) override
    {
        notes.push_back(other.tag + " enters");
        if (snapsOnce)
            Owner().Destroy();
    }
    void OnTriggerExit(Collider& other) override { notes.push_back(other.tag + " leaves"); }

    Notes& notes;
};

class ContactsTest : public SmallSceneTest {
protected:
    ContactsTest() { trap.Owner().Add<Collider>(Vec2(2)).isTrigger = true; }

    static Object& AddVisitor(std::string tag)
    {
        Object& visitor = World().AddChild("visitor");
        visitor.Add<Collider>(Vec2(2)).tag = tag;
        return visitor;
    }

    Notes AfterAMoment()
    {
        game->Wait(100ms);
        return TakeNotes();
    }

    // Members are built before the constructor body runs, so the trap already exists when the body
    // adds its collider.
    Trap& trap = World().AddChild("trap").Add<Trap>(notes);
};

TEST_F(ContactsTest, ATriggerHearsOnceOfEachComingAndGoing)
{
    AddVisitor("");
    Object& hero = AddVisitor("hero");
    EXPECT_THAT(AfterAMoment(), ElementsAre("hero enters"));
    hero.SetActive(false);
    EXPECT_THAT(AfterAMoment(), ElementsAre("hero leaves"));

    // Turned like this, only the boxes around the two overlap.
    hero.SetActive(true);
    hero.rotation = 45;
    // Along the diagonal the trap reaches 1.41 and the turned hero 1, together 2.41. A centre at
    // (1.9, 1.9) is 2.69 away and misses, while (1.6, 1.6) is 2.26 away and touches.
    hero.position = Vec2(1.9f);
    EXPECT_THAT(AfterAMoment(), IsEmpty());
    hero.position = Vec2(1.6f);
    EXPECT_THAT(AfterAMoment(), ElementsAre("hero enters"));
}

TEST_F(ContactsTest, EitherSideMayBeDestroyedDuringAContact)
{
    Object& first = AddVisitor("first");
    AfterAMoment();
    first.Destroy();
    AfterAMoment();

    trap.snapsOnce = true;
    AddVisitor("second");
    AddVisitor("third");
    EXPECT_THAT(AfterAMoment(), ElementsAre("second enters"));
}

} // namespace
} // namespace qv
