#include "engine/draw/Image.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "game/dungeon/RoomTypes.h"
#include "game/ui/common/DamagePopUpController.h"
#include "support/GameTest.h"

namespace qv {
namespace {

using namespace RoomTypes;

class SpokenLinesTest : public GameTest {
protected:
    static DamagePopUpController& Line() { return *FindAll<DamagePopUpController>().back(); }

    /// Where a sprite of the world shows on the screen.
    static Rect ScreenRectOf(const SpriteRenderer& sprite)
    {
        const Object& object = sprite.Owner();
        const Vec2 half = sprite.sprite.WorldSize() * glm::abs(object.scale) / 2.0f;
        const Camera& camera = Camera::Main();
        return {camera.WorldToScreen(object.WorldPosition() - half),
                camera.WorldToScreen(object.WorldPosition() + half)};
    }

    static std::vector<const SpriteRenderer*> ShownHands()
    {
        std::vector<const SpriteRenderer*> hands;
        for (const SpriteRenderer* sprite : FindAll<SpriteRenderer>())
            if (sprite->sprite == Sprite("ui/hand") && sprite->Owner().IsActiveInHierarchy())
                hands.push_back(sprite);
        return hands;
    }
};

TEST_F(SpokenLinesTest, TheTapHandStaysClearOfALineAndItsPlate)
{
    CurrentGameData nothingRoom = RunInRoom(MYSTERY);
    nothingRoom.rndMysteryRoomChoice = NOTHING;
    const std::vector<std::pair<CurrentGameData, const char*>> cases{
        {nothingRoom, "nothingRoom"}, {RunInRoom(BLACKSMITH), "blacksmith"}, {RunInRoom(STARTING), "healer"}};
    for (const auto& [run, speaker] : cases) {
        SCOPED_TRACE(speaker);
        Enter(run);
        const auto hands = ShownHands();
        ASSERT_FALSE(hands.empty());
        game->Tap(speaker);
        const Image& plate = *Line().speechPlate;
        ASSERT_TRUE(plate.Owner().IsActiveInHierarchy());
        // The hands bob; a second takes in more than a full swing.
        for (int frame = 0; frame < 60; ++frame) {
            for (const SpriteRenderer* hand : hands)
                EXPECT_FALSE(ScreenRectOf(*hand).Intersects(plate.Owner().WorldRect())) << frame;
            game->Step();
        }
    }
}

} // namespace
} // namespace qv
