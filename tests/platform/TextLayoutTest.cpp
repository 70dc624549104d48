#include "platform/text/TextLayout.h"
#include "platform/Installation.h"
#include "platform/text/Utf8.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qv {
namespace {

using Lines = std::vector<std::string>;

constexpr float EM = 40;

class TextLayoutTest : public ::testing::Test {
protected:
    /// In a box measured in ems, whose bottom left is the origin.
    TextLayout Lay(std::string_view text, Vec2 box, Align align = Align::center)
    {
        return TextLayout::Of(text, {Vec2(0), box * EM}, {.fontSize = EM, .horizontal = align, .vertical = align},
                              fonts);
    }

    static Lines LinesOf(const TextLayout& layout)
    {
        std::map<float, std::u32string, std::greater<>> byHeight;
        for (const auto& [character, pen] : layout.glyphs)
            byHeight[pen.y] += character;
        Lines lines;
        for (const auto& [height, line] : byHeight)
            lines.push_back(EncodeUtf8(line));
        return lines;
    }

    /// From the first baseline to the last, in ems.
    Rect Extent(const TextLayout& layout)
    {
        std::vector<Vec2> points;
        for (const auto& [character, pen] : layout.glyphs)
            points.insert(points.end(), {pen / EM, pen / EM + Vec2(fonts.Advance(character) * layout.scale, 0)});
        return Rect::Around(points);
    }

    Fonts fonts{Installation::AssetFolder()};
};

// A small kana or a long-vowel mark never begins a line in Japanese.
TEST_F(TextLayoutTest, LinesBreakWhereEachScriptAllows)
{
    const std::vector<std::pair<std::string, Lines>> cases{
        {"one<br>two\nsix", {"one", "two", "six"}}, {"sword and shield", {"sword", "and", "shield"}},
        {"меч или щиты", {"меч", "или", "щиты"}},   {"一二三四五", {"一二三", "四五"}},
        {"一二三。四", {"一二", "三。四"}},         {"검과 방패를", {"검과", "방패를"}},
        {"アイジャイ", {"アイ", "ジャイ"}},         {"アイバーク", {"アイ", "バーク"}},
        {"あいきょう", {"あい", "きょう"}},
    };
    for (const auto& [text, lines] : cases) {
        const TextLayout layout = Lay(text, {3.5f, 10});
        EXPECT_EQ(LinesOf(layout), lines);
        EXPECT_EQ(layout.scale, 1) << text;
    }
}

TEST_F(TextLayoutTest, ChineseAndJapaneseParagraphsLeaveNoCharacterAloneOnTheirLastLine)
{
    struct Case {
        std::string text;
        float width;
        Lines lines;
    };
    const std::vector<Case> cases{
        // One to three characters left over: the lines even out.
        {"一二三四五六七", 6.5f, {"一二三四", "五六七"}},
        {"あいうえおかきくけ。", 8.5f, {"あいうえお", "かきくけ。"}},
        {"一二三四五六七八九十一二三四", 6.5f, {"一二三四五", "六七八九十", "一二三四"}},
        {"一二三四五 六七", 6.5f, {"一二三四", "五六七"}},
        // Each paragraph on its own.
        {"一二三四五六七<br>一二三四五", 6.5f, {"一二三四", "五六七", "一二三四五"}},
        // A closing mark still never starts a line.
        {"あいうえおかきくけこ。", 10.5f, {"あいうえおか", "きくけこ。"}},
        {"一二三四五，六七", 5.5f, {"一二三四", "五，六七"}},
        // A longer last line keeps the breaks, and so do the other languages.
        {"一二三四五六七八九十", 6.5f, {"一二三四五六", "七八九十"}},
        {"a sword and a bow", 7.5f, {"aswordanda", "bow"}},
        {"가나다 라마바 사", 6.5f, {"가나다라마바", "사"}},
    };
    for (const auto& [text, width, lines] : cases) {
        const TextLayout layout = Lay(text, {width, 10});
        EXPECT_EQ(LinesOf(layout), lines) << text;
        EXPECT_EQ(layout.scale, 1) << text;
    }
}

TEST_F(TextLayoutTest, ATextShrinksToFitBeforeAWordIsBroken)
{
    const Rect box{Vec2(0), {6, 2.5f}};
    for (const char* text : {"Lebenspunktezahl", "many short words that need far more than two lines"}) {
        const TextLayout layout = Lay(text, box.max);
        EXPECT_THAT(layout.scale, ::testing::AllOf(::testing::Gt(0.5f), ::testing::Lt(1))) << text;
        EXPECT_TRUE(box.Contains(Extent(layout).min) && box.Contains(Extent(layout).max)) << text;
    }
    EXPECT_EQ(LinesOf(Lay("Lebenspunktezahl", box.max)).size(), 1u);
    EXPECT_GT(LinesOf(Lay(std::string(60, 'W'), box.max)).size(), 1u);
}

TEST_F(TextLayoutTest, AlignmentIgnoresTrailingSpacesAndWorksAboutAPoint)
{
    const Rect start = Extent(Lay("HIH ", Vec2(10), Align::start));
    const Rect end = Extent(Lay("HIH ", Vec2(10), Align::end));
    EXPECT_NEAR(start.min.x, 0, 0.01f);
    EXPECT_GT(start.min.y, 9);
    EXPECT_NEAR(end.max.x, 10, 0.01f);
    EXPECT_LT(end.min.y, 1);
    EXPECT_NEAR(Extent(Lay("a long line in no box", Vec2(0))).Center().x, 0, 0.01f);
}

TEST_F(TextLayoutTest, ScriptsMixInOneLabelAndEveryGlyphHasInk)
{
    const TextLayout layout = Lay("Aż Я 剣あ검", Vec2(0));
    ASSERT_EQ(layout.glyphs.size(), 6u);
    for (const auto& [character, pen] : layout.glyphs) {
        EXPECT_TRUE(fonts.HasGlyph(character));
        EXPECT_GT(fonts.Rasterise(character, 48).bitmap.size.y, 24);
    }
}

TEST(Utf8Test, BrokenBytesBecomeReplacementCharacters)
{
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(U"aé剣\U0001F5E1")), U"aé剣\U0001F5E1");
    EXPECT_EQ(DecodeUtf8("\x80x\xe5\x89y\xff\xe5"), U"\ufffdx\ufffdy\ufffd\ufffd");
}

TEST_F(TextLayoutTest, TheExtentIsTheBoxOfTheLinesAsLaidOut)
{
    // One line, lines that wrap, lines that break, and a text that has to shrink.
    const std::vector<std::pair<std::string, Vec2>> cases{{"sword", {10, 2}},
                                                          {"sword and shield", {3.5f, 10}},
                                                          {"one<br>two\nthree", {10, 10}},
                                                          {"一二三四五六七八九十", {4, 10}},
                                                          {"a very long line in a small box", {4, 1}}};
    for (const auto& [text, box] : cases) {
        SCOPED_TRACE(text);
        const TextLayout layout = Lay(text, box, Align::start);
        const Rect glyphs = Extent(layout);
        const float lines = static_cast<float>(LinesOf(layout).size());
        // Drawn from the left: the widest line ends where the extent does.
        EXPECT_NEAR(layout.extent.x / EM, glyphs.max.x, 1e-3f);
        EXPECT_NEAR(layout.extent.y / EM, (1 + (lines - 1) * 1.2f) * layout.scale, 1e-3f);
        EXPECT_LE(layout.extent.x, box.x * EM + 1e-3f);
        EXPECT_LE(layout.extent.y, box.y * EM + 1e-3f);
    }
}

} // namespace
} // namespace qv
