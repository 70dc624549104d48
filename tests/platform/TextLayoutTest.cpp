#include "platform/text/TextLayout.h"
#include "engine/text/StringTables.h"
#include "platform/Installation.h"
#include "platform/text/Utf8.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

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
        {"меч или щиты", {"меч", "или", "щиты"}},   {"猫狗鸟鱼虫", {"猫狗鸟", "鱼虫"}},
        {"猫狗鸟。鱼", {"猫狗", "鸟。鱼"}},         {"검과 방패를", {"검과", "방패를"}},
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
    // Each of these animals is a word of its own.
    const std::vector<Case> cases{
        // One to three characters left over: the lines even out.
        {"猫狗鸟鱼虫马牛", 6.5f, {"猫狗鸟鱼", "虫马牛"}},
        {"猫狗鸟鱼虫马牛兔鸡。", 8.5f, {"猫狗鸟鱼虫", "马牛兔鸡。"}},
        {"猫狗鸟鱼虫马牛兔鸡鸭鹅猪龙蛇", 6.5f, {"猫狗鸟鱼虫", "马牛兔鸡鸭", "鹅猪龙蛇"}},
        {"猫狗鸟鱼虫 马牛", 6.5f, {"猫狗鸟鱼", "虫马牛"}},
        // Each paragraph on its own.
        {"猫狗鸟鱼虫马牛<br>猫狗鸟鱼虫", 6.5f, {"猫狗鸟鱼", "虫马牛", "猫狗鸟鱼虫"}},
        // A closing mark still never starts a line.
        {"猫狗鸟鱼虫马牛兔鸡鸭。", 10.5f, {"猫狗鸟鱼虫马", "牛兔鸡鸭。"}},
        {"猫狗鸟鱼虫，马牛", 5.5f, {"猫狗鸟鱼", "虫，马牛"}},
        // A longer last line keeps the breaks, and so do the other languages.
        {"猫狗鸟鱼虫马牛兔鸡鸭", 6.5f, {"猫狗鸟鱼虫马", "牛兔鸡鸭"}},
        {"a sword and a bow", 7.5f, {"aswordanda", "bow"}},
        {"가나다 라마바 사", 6.5f, {"가나다라마바", "사"}},
    };
    for (const auto& [text, width, lines] : cases) {
        const TextLayout layout = Lay(text, {width, 10});
        EXPECT_EQ(LinesOf(layout), lines) << text;
        EXPECT_EQ(layout.scale, 1) << text;
    }
}

/// A text of the game, as its language file has it.
std::string GameText(const std::string& language, const std::string& table, const std::string& key)
{
    std::ifstream file(std::filesystem::path(QUORVANE_SOURCE_DIR) / "assets/text" / (language + ".txt"));
    const std::string source{std::istreambuf_iterator<char>(file), {}};
    return StringTables::Parse(source).at(table).at(key);
}

/// Whether two lines in a row share the word between them.
bool SplitsWord(const Lines& lines, std::string_view word)
{
    const std::u32string characters = DecodeUtf8(word);
    for (size_t line = 0; line + 1 < lines.size(); ++line)
        for (size_t cut = 1; cut < characters.size(); ++cut)
            if (DecodeUtf8(lines[line]).ends_with(characters.substr(0, cut)) &&
                DecodeUtf8(lines[line + 1]).starts_with(characters.substr(cut)))
                return true;
    return false;
}

// Chinese and Japanese write no spaces, yet a line still ends between words, even where breaking inside
// one would even out the lines. Only a word wider than the line by itself breaks. A number goes with the
// counter or unit after it.
TEST_F(TextLayoutTest, ChineseAndJapaneseLinesBreakBetweenWords)
{
    struct Case {
        std::string language;
        std::string table;
        std::string key;
        std::vector<std::string> words;
    };
    const std::vector<Case> cases{
        {"ja", "Default", "tutorial-powers", {"ふつう", "ピース", "パワー"}},
        {"ja", "Default", "tutorial-enemies", {"アーマー", "防げる", "攻撃", "1回"}},
        {"ja", "Default", "double-xp-text", {"2倍"}},
        {"ja", "AchievementsDescription", "meetUselessGuy", {"1回", "4回"}},
        {"ja", "AchievementsDescription", "firstLevelLowTime", {"3分"}},
        {"ja", "Default", "reset-save-text", {"元には", "進行"}},
        {"ja", "Default", "healer-dialog", {"全回復", "薬草"}},
        {"ja", "PowersName", "GorgeousShieldRing", {"守り", "豪華な", "指輪"}},
        {"zh", "Default", "tutorial-aim", {"瞄准", "目标", "敌人", "然后", "确认"}},
        {"zh", "Default", "tutorial-enemies", {"攻击", "生命", "敌人", "抵挡"}},
        {"zh", "Default", "trainer-text", {"训练", "能力"}},
        {"zh", "Default", "starter-item-text", {"随机", "道具", "收下"}},
        {"zh", "SkillsDescription", "revive_1_p3", {"第1", "4座"}},
        {"zh", "Default", "potion-text", {"30点"}},
    };
    for (const auto& [language, table, key, words] : cases) {
        // As the game fills it in.
        const std::string text = std::regex_replace(GameText(language, table, key), std::regex(R"(\{\d\})"), "30");
        for (float width = 5; width <= 12; width += 0.5f) {
            const TextLayout layout = Lay(text, {width, 100});
            const Lines lines = LinesOf(layout);
            SCOPED_TRACE(::testing::PrintToString(lines));
            EXPECT_EQ(layout.scale, 1);
            for (const std::string& word : words)
                EXPECT_FALSE(SplitsWord(lines, word)) << word << " at " << width;
        }
    }

    const std::vector<std::tuple<std::string, float, Lines>> tooWide{{"アーマー", 2.5f, {"アー", "マー"}},
                                                                     {"瞄准", 1.5f, {"瞄", "准"}}};
    for (const auto& [text, width, lines] : tooWide) {
        const TextLayout layout = Lay(text, {width, 10});
        EXPECT_EQ(LinesOf(layout), lines) << text;
        EXPECT_EQ(layout.scale, 1) << text;
    }
}

// A no-break space joins, and is a space to the eye; a full-width space lets the line go on after it, and
// a line that ends with one is measured without it.
TEST_F(TextLayoutTest, NoBreakAndFullWidthSpacesAreSpaces)
{
    EXPECT_EQ(LinesOf(Lay("sword and\u00a0shield", {6, 10})), (Lines{"sword", "andshield"}));
    EXPECT_EQ(LinesOf(Lay("sword and shield", {6, 10})), (Lines{"swordand", "shield"}));
    EXPECT_EQ(Lay("H\u00a0I", Vec2(0)).extent, Lay("H I", Vec2(0)).extent);
    EXPECT_EQ(Lay("H\u00a0I", Vec2(0)).glyphs.size(), 2u);

    const TextLayout fullWidth = Lay("猫狗鸟！\u3000鱼虫", {4.5f, 10}, Align::start);
    EXPECT_EQ(LinesOf(fullWidth), (Lines{"猫狗鸟！", "鱼虫"}));
    EXPECT_NEAR(fullWidth.extent.x / EM, 4, 0.01f);
    EXPECT_NEAR(Lay("猫\u3000狗", Vec2(0)).extent.x / EM, 3, 0.01f);
    for (const char32_t space : {U'\u00a0', U'\u3000'})
        EXPECT_TRUE(fonts.HasGlyph(space));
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
