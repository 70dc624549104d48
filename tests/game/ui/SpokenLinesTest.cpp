#include "engine/draw/Image.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Text.h"
#include "engine/scene/Camera.h"
#include "game/core/Locale.h"
#include "game/dungeon/RoomTypes.h"
#include "game/ui/common/DamagePopUpController.h"
#include "platform/Installation.h"
#include "support/DrawnText.h"
#include "support/GameTest.h"

namespace qv {
namespace {

using namespace RoomTypes;

/// The lines that the people of the rooms say aloud.
constexpr std::array SPOKEN{"no-luck",        "next-time",      "sorry",          "thank-you",
                            "hello-sir",      "have-a-look",    "authentic",      "good-quality",
                            "take-yout-time", "friendly-price", "very-powerfull", "dont-touch-golds",
                            "no-need-repair", "too-weak",       "not-tired",      "no-need-shield"};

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

    Rect TextExtent(const Text& label) { return DrawnExtent(label, fonts); }

    /// Speaks the line, and expects its words to lie on its plate. Gives the plate and the words, on the screen.
    std::pair<Rect, Rect> SayAndExpectItOnItsPlate(const std::string& text)
    {
        DamagePopUpController::Show(Game(), text, {0, 1}, WHITE, 50, false);
        const Rect plate = Line().speechPlate->Owner().WorldRect();
        const Rect words = TextExtent(*Line().popUpUIText);
        EXPECT_TRUE(plate.Contains(words.min) && plate.Contains(words.max))
            << text << ": words " << words.min.x << ".." << words.max.x << ", plate " << plate.min.x << ".."
            << plate.max.x;
        return {plate, words};
    }

    Fonts fonts{Installation::AssetFolder()};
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

TEST_F(SpokenLinesTest, EveryLineInEveryLanguageFitsOnItsPlate)
{
    Enter(RunInRoom(FIRECAMP));
    for (int language = 0; language < std::ssize(Languages::CODES); ++language) {
        Locale::SetLocale(language);
        for (const char* key : SPOKEN) {
            const std::string text = Locale::GetString(key);
            SayAndExpectItOnItsPlate(text);
        }
        game->Wait(2s);
    }
}

TEST_F(SpokenLinesTest, APlateTakesInWhateverALineHolds)
{
    Enter(RunInRoom(FIRECAMP));
    // Wide capitals, narrow letters, a word too long for one row, scripts side by side, several rows.
    const std::array lines{"WWW MMM WWW MMM",
                           "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii",
                           "Unverhältnismäßigkeitsgrundsätze",
                           "Привет, 你好, こんにちは, 안녕하세요!",
                           "Ça va? Ñandú. Łódź. Шщ ЖЮ.",
                           "Ein<br>Zwei<br>Drei"};
    for (const char* text : lines) {
        const auto [plate, words] = SayAndExpectItOnItsPlate(text);
        // Nor is it much larger than the words, which it frames.
        EXPECT_LT(plate.Size().x - words.Size().x, 1.5f * 50) << text;
        // The line stands on the point that it was given, and its plate takes it in from there upwards.
        const Vec2 point = Camera::Main().WorldToScreen({0, 1});
        EXPECT_NEAR(Line().Owner().WorldPosition().y, point.y, 0.5f) << text;
        EXPECT_NEAR(plate.min.y, point.y, 1) << text;
    }
}

} // namespace
} // namespace qv
