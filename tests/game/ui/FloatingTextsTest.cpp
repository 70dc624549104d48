#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/ui/common/DamagePopUpController.h"
#include "platform/Installation.h"
#include "support/DrawnItem.h"
#include "support/DrawnText.h"
#include "support/GameTest.h"

namespace qv {
namespace {

/// The highest place at which an enemy stands in a fight.
constexpr float TOP_ROW = 3.4f;
constexpr float EM = DamagePopUpController::DAMAGE_FONT_SIZE;

class FloatingTextsTest : public GameTest {
protected:
    /// Three enemies side by side in the top row, and a hero with armour to spend. The enemies hold their
    /// blows, so that only the texts of the test are shown.
    void EnterTopRowFight(float canvasHeight)
    {
        options.size = {1080, canvasHeight};
        CurrentGameData run = RunInFight({0, 1, 2});
        for (EnemyWithPosition& enemy : run.combatLayout->enemies)
            enemy.posY = TOP_ROW;
        run.armor = run.maxArmor = 3;
        Enter(run);
        Game().gamePaused = true;
    }

    Rect TextExtent(const Text& label) { return DrawnExtent(label, fonts); }

    static std::vector<DamagePopUpController*> Texts() { return FindAll<DamagePopUpController>(); }

    static Vec2 ScreenPointOf(const Component& speaker)
    {
        return Camera::Main().WorldToScreen(speaker.WorldPosition());
    }

    /// The latest place from the back at which the heads-up display draws anything.
    std::ptrdiff_t LastDrawnOfTheHud()
    {
        const DrawList& list = game->GetEngine().Draw();
        const Object& hud = Scene::Current().Canvas().Find("hud");
        std::ptrdiff_t last = -1;
        const auto under = [&hud](const Object& object) {
            for (const Object* at = &object; at; at = at->Parent())
                if (at == &hud)
                    return true;
            return false;
        };
        for (const Image* image : FindAll<Image>())
            if (under(image->Owner()))
                last = std::max(last, DrawnIndexOf(list, *image));
        for (const Text* label : FindAll<Text>())
            if (under(label->Owner()))
                last = std::max(last, DrawnIndexOf(list, *label));
        return last;
    }

    /// Once its jump has ended: the text stands where it was put, its label at a whole offset within the jump
    /// and at its full size, on a plate that hugs its words and lies right under them, above the display.
    void ExpectLanded(const DamagePopUpController& text, Vec2 given)
    {
        const Text& label = *text.popUpUIText;
        SCOPED_TRACE(label.GetText());
        const Vec2 at = text.Owner().WorldPosition();
        EXPECT_NEAR(at.x, given.x, 0.01f);
        EXPECT_NEAR(at.y, given.y, 0.01f);
        const Vec2 jump = label.Owner().WorldPosition() - at;
        EXPECT_EQ(jump, glm::round(jump));
        EXPECT_GE(jump.y, 140);
        EXPECT_LE(jump.y, 179);
        EXPECT_GE(jump.x, -100);
        EXPECT_LE(jump.x, 99);
        EXPECT_EQ(label.style.fontSize, EM);

        const Rect words = TextExtent(label);
        const Rect plate = text.speechPlate->Owner().WorldRect();
        EXPECT_TRUE(plate.Contains(words.min) && plate.Contains(words.max));
        EXPECT_LE(plate.Size().x, words.Size().x + 0.3f * EM);
        EXPECT_LE(plate.Size().y, words.Size().y + 0.2f * EM);

        const DrawList& list = game->GetEngine().Draw();
        const std::ptrdiff_t drawn = DrawnIndexOf(list, label);
        ASSERT_GE(drawn, 0);
        EXPECT_EQ(DrawnIndexOf(list, *text.speechPlate), drawn - 1);
        const std::ptrdiff_t hud = LastDrawnOfTheHud();
        ASSERT_GE(hud, 0);
        EXPECT_GT(drawn, hud);
    }

    Fonts fonts{Installation::AssetFolder()};
};

TEST_F(FloatingTextsTest, DamageNumbersPopFromTheirEnemiesWhereverTheyStand)
{
    for (const float height : {1920.0f, 2400.0f}) {
        SCOPED_TRACE(height);
        EnterTopRowFight(height);
        std::vector<Vec2> enemies;
        for (EnemyController* enemy : Game().GetActiveEnemies()) {
            enemies.push_back(ScreenPointOf(*enemy));
            enemy->TakeDamage(123, false);
        }
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), enemies.size());
        for (const DamagePopUpController* text : texts)
            EXPECT_EQ(text->popUpUIText->style.fontSize, 0) << "they grow from nothing";

        game->Wait(650ms);
        for (size_t i = 0; i < texts.size(); ++i)
            ExpectLanded(*texts[i], enemies[i]);
        game->Wait(2s);
    }
}

TEST_F(FloatingTextsTest, TextsThatPopTogetherOverOneFigureEachKeepTheirOwnPlaceAndPlate)
{
    EnterTopRowFight(1920);
    const Vec2 hero = ScreenPointOf(Hero());
    // Three blows on the armour and two dodged, quicker than a text fades.
    for (int hit = 0; hit < 5; ++hit) {
        Hero().dodgeChance = hit < 3 ? 0 : 100;
        Hero().TakeDamage(5);
        if (hit < 4)
            game->Wait(100ms);
    }
    game->Wait(650ms);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 5u);
    for (const DamagePopUpController* text : texts)
        ExpectLanded(*text, hero);
    // The newest is drawn on top of the others.
    const DrawList& list = game->GetEngine().Draw();
    for (size_t i = 1; i < texts.size(); ++i)
        EXPECT_GT(DrawnIndexOf(list, *texts[i]->speechPlate), DrawnIndexOf(list, *texts[i - 1]->popUpUIText));
}

} // namespace
} // namespace qv
