#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "game/abilities/Powers.h"
#include "game/dungeon/RoomTypes.h"
#include "game/ui/ItemPanelController.h"
#include "game/ui/screens/GameOverScreenController.h"
#include "game/ui/screens/SettingsScreen.h"
#include "scene/kit/Widgets.h"
#include "support/DrawnItem.h"
#include "support/GameTest.h"

namespace qv {
namespace {

constexpr int WAND = 18;

/// Colours and blinks that the game's rules set, as they reach the screen, so that a new look for these
/// screens can dress them but not replace them.
class KeptLooksTest : public GameTest {
protected:
    /// How the image or label is drawn now; a failure when it is not drawn at all.
    const DrawItem& Drawn(const Drawable& drawable)
    {
        const DrawItem* item = DrawnItemOf(game->GetEngine().Draw(), drawable);
        if (!item)
            throw std::runtime_error("not drawn: " + drawable.Owner().name);
        return *item;
    }

    Vec2 TapPointOf(std::string_view name)
    {
        for (const HeadlessGame::Tappable& tappable : game->Objects())
            if (tappable.object->name == name)
                return tappable.position;
        throw std::runtime_error("cannot be tapped: " + std::string(name));
    }
};

TEST_F(KeptLooksTest, AFreeOfferShowsThePricedButtonTintedGrey)
{
    Enter(RunInFight({0}));
    WinFight();
    Hero().gold = 50;
    const Button& button = *Game().itemPanel->itemActionButton;
    const Image& plate = *button.face->Get<Image>();
    const auto open = [this](int price) {
        Object& pickup = ItemPickupController::Offer(Game(), Powers::catalog[WAND], {0, 0}, price, true).Owner();
        game->Step();
        game->Tap(pickup);
        game->Wait(400ms);
        return Handle<Object>(pickup);
    };

    Handle<Object> priced = open(12);
    const DrawItem sold = Drawn(plate);
    EXPECT_EQ(sold.color, (Color{1, 0.77f, 0.28f, 1}));
    game->Tap("closeButton");
    game->Wait(400ms);
    priced->Destroy();

    open(ItemPickupController::FREE);
    // Held down too, when the button shows that it is pressed.
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        if (held)
            game->Press(TapPointOf("itemActionButton"));
        const DrawItem& free = Drawn(plate);
        EXPECT_EQ(free.sprite, sold.sprite);
        EXPECT_EQ(free.color, (Color{0.6f, 0.6f, 0.6f, 1}));
        // A live button: its words are not dimmed as a disabled one's are.
        EXPECT_EQ(Drawn(LabelOf(button)).color.a, 1);
    }
    game->Release(TapPointOf("itemActionButton"));
    EXPECT_TRUE(Contains(Hero().equipedPowers, &Powers::catalog[WAND]));
}

TEST_F(KeptLooksTest, TheChosenLanguageAndTheOthersKeepTheirTints)
{
    constexpr Color ON{0.5607843f, 0.454902f, 0.4392157f, 1};
    constexpr Color OFF{0.3962264f, 0.3490193f, 0.3420256f, 1};
    options.languages = {"es"};
    Boot();
    game->Tap("settingsButton");
    game->Wait(300ms);
    const auto& buttons = Game().settingsScreen->languageButtons;
    ASSERT_EQ(buttons.size(), Languages::CODES.size());
    for (const int chosen : {static_cast<int>(Languages::ES), static_cast<int>(Languages::KO)}) {
        SCOPED_TRACE(Languages::CODES[chosen]);
        if (chosen == Languages::KO) {
            game->Tap("languageKO");
            game->Wait(300ms);
        }
        for (int language = 0; language < std::ssize(buttons); ++language)
            EXPECT_EQ(Drawn(*buttons[language]).color, language == chosen ? ON : OFF) << Languages::CODES[language];
    }
}

TEST_F(KeptLooksTest, TheNewSkillPointBlinksWithoutEnd)
{
    CurrentGameData run = RunInRoom(RoomTypes::FIRECAMP);
    run.enemiesKilledCatalogIndex.assign(100, 0);
    Enter(run);
    game->Tap("pauseButton");
    game->Tap("pauseSettingButton");
    game->Wait(220ms);
    game->Tap("giveUpButton");
    ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("noDoubleXPButton"); }));
    game->Tap("noDoubleXPButton");
    const Text& news = *Game().gameOverScreen->newSkillPoint;
    ASSERT_TRUE(game->WaitUntil([&news] { return news.Owner().IsActiveInHierarchy(); }));
    const Color shown = news.color.WithAlpha(1);

    // Half a second to fade out, half a second to come back, and so on; unseen, it is not drawn.
    const auto alphaAfter = [&](Milliseconds time) {
        game->Wait(time);
        const DrawItem* item = DrawnItemOf(game->GetEngine().Draw(), news);
        if (item) {
            EXPECT_EQ(item->color.WithAlpha(1), shown);
        }
        return item ? item->color.a : 0;
    };
    EXPECT_GT(alphaAfter(0ms), 0.95f);
    for (int beat = 0; beat < 6; ++beat) {
        SCOPED_TRACE(beat);
        EXPECT_NEAR(alphaAfter(250ms), 0.5f, 0.1f);
        EXPECT_LT(alphaAfter(250ms), 0.05f);
        EXPECT_NEAR(alphaAfter(250ms), 0.5f, 0.1f);
        EXPECT_GT(alphaAfter(250ms), 0.95f);
    }
}

} // namespace
} // namespace qv
