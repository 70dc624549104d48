#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Scene.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/ui/common/DamagePopUpController.h"
#include "platform/Installation.h"
#include "support/DrawnText.h"
#include "support/GameTest.h"

namespace qv {
namespace {

/// The highest place at which an enemy stands in a fight.
constexpr float TOP_ROW = 3.4f;

class FloatingTextsTest : public GameTest {
protected:
    /// Three enemies side by side in the top row, and a hero with armour to spend.
    void EnterTopRowFight(float canvasHeight)
    {
        options.size = {1080, canvasHeight};
        CurrentGameData run = RunInFight({0, 1, 2});
        for (EnemyWithPosition& enemy : run.combatLayout->enemies)
            enemy.posY = TOP_ROW;
        run.armor = run.maxArmor = 3;
        Enter(run);
    }

    Rect TextExtent(const Text& label) { return DrawnExtent(label, fonts); }

    std::vector<DamagePopUpController*> ShownTexts()
    {
        std::vector<DamagePopUpController*> shown;
        for (DamagePopUpController* text : FindAll<DamagePopUpController>())
            if (text->popUpUIText->style.fontSize > 0 && text->popUpUIText->color.a > 0)
                shown.push_back(text);
        return shown;
    }

    static std::vector<std::string> Words(const std::vector<DamagePopUpController*>& texts)
    {
        std::vector<std::string> words;
        for (const DamagePopUpController* text : texts)
            words.push_back(text->popUpUIText->GetText());
        return words;
    }

    Fonts fonts{Installation::AssetFolder()};
};

TEST_F(FloatingTextsTest, DamageNumbersOfTheTopRowStayOnTheScreenAndOnTheirPlates)
{
    for (const float height : {1920.0f, 2400.0f}) {
        SCOPED_TRACE(height);
        EnterTopRowFight(height);
        const Rect screen{Vec2(0), CanvasSize()};
        for (EnemyController* enemy : Game().GetActiveEnemies())
            enemy->TakeDamage(123, false);
        ASSERT_EQ(ShownTexts().size(), 0u) << "they grow from nothing";
        for (int frame = 0; frame < 90; ++frame) {
            game->Step();
            for (DamagePopUpController* text : ShownTexts()) {
                const Rect words = TextExtent(*text->popUpUIText);
                EXPECT_TRUE(screen.Contains(words.min) && screen.Contains(words.max))
                    << text->popUpUIText->GetText() << " at frame " << frame << ": " << words.min.y << ".."
                    << words.max.y << " of " << screen.max.y;
                // The plate follows a frame behind while the text grows; once it has settled it holds the text.
                if (frame > 40) {
                    const Rect plate = text->speechPlate->Owner().WorldRect();
                    EXPECT_TRUE(plate.Contains(words.min) && plate.Contains(words.max)) << frame;
                }
            }
        }
    }
}

TEST_F(FloatingTextsTest, TextsThatPopTogetherDoNotCoverEachOther)
{
    EnterTopRowFight(1920);
    // The enemies hold their blows, so that only these texts are shown.
    Game().gamePaused = true;
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"three blocked hits",
         [this] {
             for (int hit = 0; hit < 3; ++hit) {
                 Hero().TakeDamage(5);
                 game->Wait(100ms);
             }
         }},
        {"three neighbours hit at once",
         [this] {
             for (EnemyController* enemy : Game().GetActiveEnemies())
                 enemy->TakeDamage(7, false);
         }},
    };
    for (const auto& [name, pop] : cases) {
        SCOPED_TRACE(name);
        pop();
        game->Wait(650ms);
        const auto texts = ShownTexts();
        ASSERT_EQ(texts.size(), 3u) << ::testing::PrintToString(Words(texts));
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(TextExtent(*texts[i]->popUpUIText).Intersects(TextExtent(*texts[j]->popUpUIText)))
                    << texts[i]->popUpUIText->GetText() << " and " << texts[j]->popUpUIText->GetText();
        game->Wait(2s);
    }
}

} // namespace
} // namespace qv
