#include "engine/draw/Image.h"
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

#include <map>

namespace qv {
namespace {

/// In canvas units: below this, a line is too small to read on a phone held at arm's length.
constexpr float SMALLEST_READABLE_EM = 36;
/// In canvas units, between the outline of the letters and the edge of the plate, tab or panel they lie on:
/// with less, the text is seen to touch it.
constexpr float SMALLEST_INNER_MARGIN = 16;
/// The width of the line drawn around the letters, in ems.
constexpr float OUTLINE_EMS = 0.09f;

/// Every label that a player reads on the menus, the run's panels and the end of a run keeps a readable size
/// once it has been fitted to its box, and keeps clear of the edges of what it lies on, in every language.
class ReadableTextTest : public GameTest {
protected:
    /// The labels in sight under `root` that come out smaller than readable, with the size they come out at, and
    /// those that come too close to the edge of their plate, tab or panel, with how close they come.
    std::vector<std::string> PoorLabels(const Object& root)
    {
        std::vector<const Text*> own;
        for (const Text* text : FindAll<Text>())
            if (text->Owner().IsActiveInHierarchy() && IsUnder(text->Owner(), root))
                own.push_back(text);

        const DrawList& list = game->GetEngine().Draw();
        Fonts& fonts = SharedFonts();
        fonts.SetLanguage(list.language);
        std::vector<std::string> poor;
        for (size_t i = 0; i < list.items.size(); ++i) {
            const DrawItem& item = list.items[i];
            if (!item.text || !IsInSight(list, i))
                continue;
            const Vec2 middle = item.transform * item.rect.Center();
            const auto label = std::ranges::find_if(own, [&](const Text* text) {
                const Object& object = text->Owner();
                return text->GetText() == *item.text &&
                       glm::distance(object.WorldTransform() * object.LocalRect().Center(), middle) < 1;
            });
            if (label == own.end())
                continue;
            const float em = item.style.fontSize * TextLayout::Of(*item.text, item.rect, item.style, fonts).scale *
                             glm::length(item.transform.yAxis);
            if (em < SMALLEST_READABLE_EM - 0.5f)
                poor.push_back(fmt::format("{} '{}' at {:.0f}", list.language, *item.text, em));
            if (const Object* frame = FrameOf(**label)) {
                const float margin = InnerMargin(**label, *frame);
                if (margin < SMALLEST_INNER_MARGIN - 0.5f)
                    poor.push_back(fmt::format("{} '{}' {:.0f} from the edge of {}", list.language, *item.text, margin,
                                               frame->name));
            }
        }
        return poor;
    }

    void ExpectReadable(const Object& root, std::string_view where)
    {
        EXPECT_THAT(PoorLabels(root), ::testing::IsEmpty()) << where;
    }

    void Tap(std::string_view name)
    {
        game->Tap(name);
        game->Wait(600ms);
    }

private:
    static Fonts& SharedFonts()
    {
        static Fonts fonts(Installation::AssetFolder());
        return fonts;
    }

    static bool IsPicture(const Object& object)
    {
        const Image* image = object.Get<Image>();
        return object.IsActiveInHierarchy() && image && image->sprite && image->color.a > 0;
    }

    /// The nearest picture that the label lies on, on an object above it or covering one, when that is a plate, a
    /// tab or a panel: a stretchable picture that is mostly opaque. A ribbon or a badge of its own shape may be
    /// astride an edge, and the edge of a faint band is hardly seen.
    static const Object* FrameOf(const Text& label)
    {
        const auto frame = [](const Object& object) {
            const Image& image = *object.Get<Image>();
            return image.sprite.Border() > 0 && image.color.a >= 0.5f ? &object : nullptr;
        };
        for (const Object* at = label.Owner().Parent(); at; at = at->Parent()) {
            if (IsPicture(*at))
                return frame(*at);
            for (const Object* child : at->Children())
                if (child->stretch.x && child->stretch.y && child->size == Vec2(0) && IsPicture(*child))
                    return frame(*child);
        }
        return nullptr;
    }

    /// How close the ink of the letters comes to an edge of the frame, their outline included.
    static float InnerMargin(const Text& label, const Object& frame)
    {
        const Rect letters = InkOf(label);
        const Rect edges = frame.WorldRect();
        return std::min({letters.min.x - edges.min.x, edges.max.x - letters.max.x, letters.min.y - edges.min.y,
                         edges.max.y - letters.max.y});
    }

    static Rect InkOf(const Text& label)
    {
        Fonts& fonts = SharedFonts();
        const Object& object = label.Owner();
        const TextLayout layout = TextLayout::Of(label.GetText(), object.LocalRect(), label.style, fonts);
        const float em = label.style.fontSize * layout.scale;
        std::vector<Vec2> points;
        for (const auto& [character, pen] : layout.glyphs) {
            const Rect ink = InkInEms(character);
            points.insert(points.end(), {pen + ink.min * em, pen + ink.max * em});
        }
        return object.WorldTransform().BoundsOf(Rect::Around(points));
    }

    /// From the pen, y upwards.
    static Rect InkInEms(char32_t character)
    {
        constexpr int EM_PIXELS = 200;
        static std::map<std::pair<int, char32_t>, Rect> known;
        const auto key = std::pair(Locale::SelectedLocale(), character);
        if (const auto found = known.find(key); found != known.end())
            return found->second;
        const Fonts::Raster raster = SharedFonts().Rasterise(character, EM_PIXELS);
        const Vec2 topLeft = Vec2(raster.offset.x, -raster.offset.y) / float(EM_PIXELS);
        const Vec2 size = Vec2(raster.bitmap.size) / float(EM_PIXELS);
        const Rect ink = Rect::Around(std::vector<Vec2>{topLeft + Vec2(-OUTLINE_EMS, OUTLINE_EMS),
                                                        topLeft + Vec2(size.x + OUTLINE_EMS, -size.y - OUTLINE_EMS)});
        return known.emplace(key, ink).first->second;
    }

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

        Tap("startButton");
        ASSERT_TRUE(manager.skipCinematicButton->IsActiveInHierarchy());
        ExpectReadable(*manager.skipCinematicButton, "the way to the first dungeon");
    }
}

TEST_F(ReadableTextTest, OnEveryAchievementAndItsNotification)
{
    for (const char* code : Languages::CODES) {
        SCOPED_TRACE(code);
        options.languages = {code};
        Boot();
        GameManager& manager = Game();
        const auto& table = manager.achievementsScreen->achievementsKeyAndSprite;
        // Unlocked, every row shows its own title and description.
        for (const AchievementKeyAndSprite& entry : table)
            Saved().SetAchievementByKey(entry.key, true);
        Tap("achievementsButton");
        for (int page = 0; page < 20; ++page) {
            ExpectReadable(manager.achievementsScreen->Owner(), fmt::format("page {}", page));
            game->Drag({540, 1500}, {540, 800});
            game->Wait(1s);
        }
        for (const AchievementKeyAndSprite& entry : table) {
            manager.ShowAchievementNotif(entry.key);
            game->Wait(300ms);
            ExpectReadable(*manager.achievementNotifRT, entry.key);
        }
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
        // The offers come in the same panel, with the button to take or buy under the description.
        ItemPanelController& panel = *manager.itemPanel;
        for (const PassiveItem& item : PassiveItems::catalog) {
            panel.DisplayPassiveItem(item);
            ExpectReadable(panel.Owner(), item.name);
        }
        for (const Power& power : Powers::catalog) {
            panel.DisplayPower(power, 0);
            ExpectReadable(panel.Owner(), power.name);
        }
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
