#include "engine/draw/Text.h"
#include "engine/scene/Scene.h"
#include "game/abilities/AbilityTexts.h"
#include "game/abilities/PassiveItems.h"
#include "game/abilities/Powers.h"
#include "game/core/Locale.h"
#include "game/core/Utils.h"
#include "game/ui/ItemPanelController.h"
#include "game/ui/common/SlidingPanel.h"
#include "game/ui/screens/AchievementsScreenController.h"
#include "game/ui/screens/CollectionScreenController.h"
#include "game/ui/screens/GameOverScreenController.h"
#include "game/ui/screens/SkinScreenController.h"
#include "harness/Sight.h"
#include "platform/Installation.h"
#include "platform/text/TextLayout.h"
#include "support/GameTest.h"

namespace qv {
namespace {

/// In canvas units: below this, a line is too small to read on a phone held at arm's length.
constexpr float SMALLEST_READABLE_EM = 36;

/// Every label that a player reads on the menus, the run's panels and the end of a run keeps a readable size
/// once it has been fitted to its box, in every language.
class ReadableTextTest : public GameTest {
protected:
    /// The labels in sight under `root` that come out smaller than readable, with the size they come out at.
    std::vector<std::string> SmallLabels(const Object& root)
    {
        static Fonts fonts(Installation::AssetFolder());
        std::vector<std::pair<std::string, Vec2>> own;
        for (const Text* text : FindAll<Text>())
            if (text->Owner().IsActiveInHierarchy() && IsUnder(text->Owner(), root))
                own.emplace_back(text->GetText(), text->Owner().WorldTransform() * text->Owner().LocalRect().Center());

        const DrawList& list = game->GetEngine().Draw();
        fonts.SetLanguage(list.language);
        std::vector<std::string> small;
        for (size_t i = 0; i < list.items.size(); ++i) {
            const DrawItem& item = list.items[i];
            if (!item.text || !IsInSight(list, i))
                continue;
            const Vec2 middle = item.transform * item.rect.Center();
            const bool isOwn = std::ranges::any_of(own, [&](const auto& label) {
                return label.first == *item.text && glm::distance(label.second, middle) < 1;
            });
            const float em = item.style.fontSize * TextLayout::Of(*item.text, item.rect, item.style, fonts).scale *
                             glm::length(item.transform.yAxis);
            if (isOwn && em < SMALLEST_READABLE_EM - 0.5f)
                small.push_back(fmt::format("{} '{}' at {:.0f}", list.language, *item.text, em));
        }
        return small;
    }

    void ExpectReadable(const Object& root, std::string_view where)
    {
        EXPECT_THAT(SmallLabels(root), ::testing::IsEmpty()) << where;
    }

    void Tap(std::string_view name)
    {
        game->Tap(name);
        game->Wait(600ms);
    }

private:
    static bool IsUnder(const Object& object, const Object& root)
    {
        for (const Object* at = &object; at; at = at->Parent())
            if (at == &root)
                return true;
        return false;
    }
};

TEST_F(ReadableTextTest, OnTheMenus)
{
    for (const char* code : Languages::CODES) {
        SCOPED_TRACE(code);
        options.languages = {code};
        Boot();
        GameManager& manager = Game();
        ExpectReadable(*manager.TitleScreen, "title");

        Tap("statisticsButton");
        ExpectReadable(*manager.StatsScreen, "statistics");
        Tap("backButton");

        Tap("achievementsButton");
        ExpectReadable(manager.achievementsScreen->Owner(), "achievements");
        Tap("backButton");

        Tap("creditsButton");
        ExpectReadable(*manager.CreditScreen, "credits");
        for (int i = 0; i < 6; ++i)
            game->Drag({540, 300}, {540, 1500});
        game->Wait(1s);
        ExpectReadable(*manager.CreditScreen, "end of the credits");
        Tap("backButton");

        Tap("newGameButton");
        ExpectReadable(manager.skinScreen->Owner(), "heroes");
        Tap("easyModeCG");
        ExpectReadable(manager.skinScreen->Owner(), "heroes, easy chosen");
    }
}

TEST_F(ReadableTextTest, InTheCollectionWhateverItDescribes)
{
    for (const char* code : Languages::CODES) {
        SCOPED_TRACE(code);
        options.languages = {code};
        Boot();
        CollectionScreenController& screen = *Game().collectionScreen;
        Tap("collectionButton");
        for (const char* tab : {"grid-powers-tab", "scrolls-tab", "passive-items-tab", "enemies-tab"}) {
            Tap(tab);
            ExpectReadable(screen.Owner(), tab);
        }

        // One card shows every description in turn: the card has one layout for all of them.
        Tap("grid-powers-tab");
        game->Tap(*screen.powersPanel->Children().front());
        game->Wait(600ms);
        ASSERT_TRUE(screen.collectionElemPopup->IsOpen());
        const auto show = [&](const AbilityTexts& texts, float dropWeight) {
            screen.elemName->SetText(texts.name);
            screen.elemType->SetText(texts.kind + " - " + Utils::GetRarityStringByDropWeight(dropWeight));
            screen.elemDescription->SetText(texts.description);
            ExpectReadable(screen.collectionElemPopup->Owner(), texts.name);
        };
        for (const Power& power : Powers::catalog)
            show(AbilityTexts::Of(power), power.dropWeight);
        for (const PassiveItem& item : PassiveItems::catalog)
            show(AbilityTexts::Of(item), item.dropWeight);
    }
}

TEST_F(ReadableTextTest, OnTheRunsPanelsAndAtItsEnd)
{
    for (const char* code : Languages::CODES) {
        SCOPED_TRACE(code);
        options.languages = {code};
        CurrentGameData run = RunInFight({0});
        run.enemiesKilledCatalogIndex = {0, 0, 5, 38};
        Enter(run);
        WinFight();
        GameManager& manager = Game();

        Tap("statsButton");
        ExpectReadable(manager.statsPanel->Owner(), "hero stats");
        Tap("closeButton");

        Tap("power1");
        ExpectReadable(manager.itemPanel->Owner(), "item panel");
        Tap("closeButton");

        Tap("pauseButton");
        Tap("pauseSettingButton");
        ExpectReadable(manager.settingPanel->Owner(), "run settings");
        Tap("giveUpButton");
        ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("noDoubleXPButton"); }));
        ExpectReadable(manager.gameOverScreen->Owner(), "kills");
        Tap("noDoubleXPButton");
        ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("retryButton"); }));
        game->Wait(1s);
        ExpectReadable(manager.gameOverScreen->Owner(), "levels");
    }
}

} // namespace
} // namespace qv
