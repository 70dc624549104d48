/*
 * Checks the text files in the source tree against each other, against the game's catalogues and
 * against the string literals in the sources. Language parses one file into tables of keys and
 * texts; Outline and Captures reduce texts to sets of strings, so that a comparison shows just
 * what is missing or left over. Other tests look at the characters themselves: whether the fonts
 * can draw them and where a line may break. Tests that need the running game's catalogues or log
 * call Boot first.
 */
#include "game/abilities/AbilityTexts.h"
#include "game/abilities/PassiveItems.h"
#include "game/abilities/Powers.h"
#include "game/combat/enemies/Enemies.h"
#include "game/combat/hero/Skins.h"
#include "game/core/Locale.h"
#include "platform/Installation.h"
#include "platform/text/Fonts.h"
#include "platform/text/Utf8.h"
#include "support/GameTest.h"

#include <regex>

namespace qv {
namespace {

using ::testing::ContainerEq;
using ::testing::HasSubstr;
using ::testing::Not;
using Names = std::set<std::string>;

const std::filesystem::path SOURCES = QUORVANE_SOURCE_DIR;

std::string Read(const std::filesystem::path& path)
{
    // A file that can't be opened reads as an empty string, without an error here.
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

StringTables::Language Language(const std::string& code)
{
    return StringTables::Parse(Read(SOURCES / "assets/text" / (code + ".txt")));
}

/// What the pattern's first group captures, wherever it matches.
Names Captures(const std::string& text, const std::regex& pattern)
{
    // A set, so repeated matches count once and their order in the text is lost.
    Names found;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
        found.insert((*match)[1]);
    return found;
}

/// A line for each entry: its table, its key and its placeholders.
Names Outline(const StringTables::Language& language)
{
    static const std::regex placeholder(R"((\{[^}]*\}))");
    Names outline;
    for (const auto& [table, entries] : language)
        for (const auto& [key, text] : entries) {
            // A text "{0} of {1}" under key k of table T gives the line "T/k {0}{1}". Translations
            // may therefore reorder or repeat placeholders, but not drop or add one. The "(empty)"
            // mark exposes a text that is empty in one language and filled in another.
            std::string line = fmt::format("{}/{} {}", table, key, text.empty() ? "(empty)" : "");
            for (const std::string& found : Captures(text, placeholder))
                line += found;
            outline.insert(line);
        }
    return outline;
}

/// The lines of the rules and of the scene that hold a string.
std::string SourceLinesWithStrings()
{
    std::string lines;
    for (const char* layer : {"src/game", "src/scene"})
        for (const auto& file : std::filesystem::recursive_directory_iterator(SOURCES / layer)) {
            if (!file.is_regular_file())
                continue;
            std::ifstream source(file.path());
            // Lines that begin with # are left out, because the quoted path of an include would
            // pass for a string.
            for (std::string line; std::getline(source, line);)
                if (!line.starts_with('#') && line.find('"') != std::string::npos)
                    lines += line;
        }
    return lines;
}

/// The words of one letter that Polish and Russian typesetting never leave at the end of a line.
const std::map<std::string, std::u32string_view> ONE_LETTER_WORDS{{"pl", U"zwiouaZWIOUA"}, {"ru", U"вскиаоуяВСКИАОУЯ"}};

/// Where a text breaks a line that its language's typesetting keeps whole: a one-letter word left at the end of a
/// line, or a Japanese ！ or ？ with the next sentence run on without a full-width space.
std::vector<std::string> BreaksAgainstTypesetting(const std::string& code, const std::string& text)
{
    // Decoded first, so that an index step is one character and not one byte of a Cyrillic or
    // Japanese one.
    const std::u32string characters = DecodeUtf8(text);
    // Everything from U+00C0 up counts as a letter, which takes in accented Latin and Cyrillic.
    // The no-break space, U+00A0, lies below, so a one-letter word after it is still checked.
    const auto isLetter = [](char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c >= 0xC0; };
    const auto oneLetterWords = ONE_LETTER_WORDS.find(code);
    std::vector<std::string> found;
    // The last character has nothing after it and is not examined. Adding to i, instead of
    // subtracting from the unsigned size, keeps an empty text from wrapping around.
    for (size_t i = 0; i + 1 < characters.size(); ++i) {
        // The start of the text counts as a space, so a one-letter word that opens it is checked
        // too.
        const char32_t before = i > 0 ? characters[i - 1] : U' ';
        const char32_t after = characters[i + 1];
        // In Polish "w domu" the w is followed by an ordinary space, where a line can break, so it
        // is reported. With a no-break space after it, it passes. A letter right after a digit or
        // another letter is no word of its own.
        if (oneLetterWords != ONE_LETTER_WORDS.end() &&
            oneLetterWords->second.find(characters[i]) != std::u32string_view::npos && after == U' ' &&
            !isLetter(before) && !(before >= U'0' && before <= U'9')) {
            // A capital I after a word is a Roman numeral ("Drugie życie I (1/3)").
            const bool numeral = characters[i] == U'I' && i >= 2 && isLetter(characters[i - 2]);
            // The excerpt of up to eight characters shows where in the text the break is.
            if (!numeral)
                found.push_back(EncodeUtf8(characters.substr(i, 8)));
        }
        // After the mark may come a closing bracket, another mark, a full-width space or the start
        // of a tag. Anything else is reported, as 次 is in "はい！次".
        if (code == "ja" && (characters[i] == U'！' || characters[i] == U'？') &&
            std::u32string_view(U"」』）！？\u3000<").find(after) == std::u32string_view::npos)
            found.push_back(EncodeUtf8(characters.substr(i, 4)));
    }
    return found;
}

// Collects the names that ForEachField passes to the visitor. The value is ignored and taken as
// auto, so fields of different types all fit.
template <class Record> Names FieldsOf(const Record& record)
{
    Names fields;
    Record::ForEachField(record, [&fields](std::string_view key, const auto&) { fields.emplace(key); });
    return fields;
}

using TextsTest = GameTest;

TEST_F(TextsTest, EveryLanguageHasEveryKeyWithTheSamePlaceholdersAndOnlyCharactersThatWeCanDraw)
{
    // English is the reference: a key or placeholder that differs from it in either direction
    // fails.
    const Names english = Outline(Language("en"));
    Fonts fonts(Installation::AssetFolder());
    for (const char* code : Languages::CODES) {
        SCOPED_TRACE(code);
        const StringTables::Language language = Language(code);
        EXPECT_THAT(Outline(language), ContainerEq(english));

        // Set before the glyphs are looked up, so that HasGlyph answers for the language under
        // test.
        fonts.SetLanguage(code);
        // U+FFFD is Unicode's replacement character, so it is refused even if a font has a glyph
        // for it.
        for (const auto& [table, entries] : language)
            for (const auto& [key, text] : entries)
                for (const char32_t character : DecodeUtf8(text))
                    EXPECT_TRUE(character != U'\uFFFD' && fonts.HasGlyph(character)) << table << "/" << key;
    }
}

TEST_F(TextsTest, OneLetterWordsAndJapaneseQuestionsKeepTheirPlaceAtALineBreak)
{
    for (const char* code : {"pl", "ru", "ja"})
        for (const auto& [table, entries] : Language(code))
            for (const auto& [key, text] : entries)
                EXPECT_THAT(BreaksAgainstTypesetting(code, text), ::testing::IsEmpty())
                    << code << " " << table << "/" << key;
}

// Where a name wraps, on the achievements screen or in its notification, its number stays with it.
TEST_F(TextsTest, AnAchievementsNumeralHoldsToItsName)
{
    // Matches an ordinary space before a numeral at the end, as in "Name II". A no-break space in
    // its place does not match, and that is what keeps the two on one line.
    const std::regex numeralAlone(" [IVX]+$");
    for (const char* code : Languages::CODES) {
        // Kept in a variable because at() returns a reference into it; called on a temporary in
        // the loop header, it could outlive the language.
        const StringTables::Language language = Language(code);
        for (const auto& [key, name] : language.at("AchievementsName"))
            EXPECT_FALSE(std::regex_search(name, numeralAlone)) << code << " " << key;
    }
}

TEST_F(TextsTest, TheNamedTablesHoldExactlyTheCataloguesAndEveryPlaceholderGetsANumber)
{
    Boot();
    // These two take their names from the fields of the records, so a new field needs a text as
    // well. The other subjects are filled from the catalogues below.
    std::map<std::string, Names> subjects{{"Skills", FieldsOf(SkillsData())},
                                          {"Achievements", FieldsOf(AchievementsData())}};
    for (const Power& power : Powers::catalog) {
        subjects["Powers"].insert(power.name);
        // A brace left in the finished description means that a placeholder got no value.
        EXPECT_THAT(AbilityTexts::Of(power).description, Not(HasSubstr("{")));
    }
    for (const PassiveItem& item : PassiveItems::catalog) {
        subjects["PassiveItems"].insert(item.name);
        EXPECT_THAT(AbilityTexts::Of(item).description, Not(HasSubstr("{")));
    }
    for (const EnemyTemplate* enemy : Enemies::catalog)
        subjects["Enemies"].insert(enemy->name);

    for (const auto& [table, entries] : Language("en")) {
        if (table == "Default")
            continue;
        Names keys;
        for (const auto& [key, text] : entries)
            keys.insert(key);
        // Cutting the suffix maps AchievementsName to the subject Achievements, so tables about
        // one subject share one set of names. A table with no known subject gets an empty set from
        // operator[] and fails on its keys.
        EXPECT_THAT(keys, ContainerEq(subjects[std::regex_replace(table, std::regex("Name|Description"), "")]))
            << table;
    }
}

TEST_F(TextsTest, TheDefaultTableHoldsTheKeysThatTheSourcesUseAndNoOthers)
{
    Boot();
    EXPECT_FALSE(Logged("No text for")) << ::testing::PrintToString(log);

    // A key is known by its hyphens or by being looked up on the spot.
    const std::string sources = SourceLinesWithStrings();
    // Matches whole literals of lowercase words joined by at least one hyphen. The re delimiter is
    // needed because the pattern contains a bracket followed by a quote, which would end a plain
    // raw string.
    Names used = Captures(sources, std::regex(R"re("([a-z]+(-[a-z]+)+)")re"));
    used.merge(Captures(sources, std::regex(R"re(GetString\("([a-z]+)")re")));
    // Skin IDs serve as keys too, and come from the catalogue instead of the source lines.
    for (const Skin& skin : Skins::catalog)
        used.insert(skin.ID);

    // Copied, because the language it comes from is a temporary that ends with this statement.
    const StringTables::Table table = Language("en").at("Default");
    for (const std::string& key : used)
        EXPECT_TRUE(table.contains(key)) << key << " has no text";
    for (const auto& [key, text] : table) {
        // Keys with this prefix need not appear whole in the sources. Any other key must be among
        // those used or stand somewhere as a complete quoted literal, which covers single words
        // that are not passed straight to GetString.
        const bool composed = key.starts_with("tutorial-");
        EXPECT_TRUE(composed || used.contains(key) || sources.find('"' + key + '"') != std::string::npos)
            << key << " is not used";
    }
}

} // namespace
} // namespace qv
