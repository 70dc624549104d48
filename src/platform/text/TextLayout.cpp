#include "platform/text/TextLayout.h"

#include "platform/text/Utf8.h"
#include "platform/text/WordBreaks.h"

#include <linebreak.h>

#include <algorithm>
#include <iterator>
#include <limits>

namespace qv {
namespace {

// In ems. A line's own box is one em high, with the capitals in its middle.
constexpr float LINE_PITCH = 1.2f;
constexpr float BASELINE = 0.86f;

constexpr float SHRINK_STEP = 0.97f;
/// Words are broken only in a text that would otherwise shrink further than this.
constexpr float SMALLEST_UNBROKEN_SCALE = 0.4f;
constexpr float SMALLEST_SCALE = 0.1f;
/// A paragraph's last line of this many characters or fewer looks stranded in Chinese and Japanese.
constexpr size_t SHORT_LAST_LINE = 3;
/// Halvings of the width in the search for the narrowest that keeps the lines; far finer than a pixel.
constexpr int BALANCING_STEPS = 16;

struct Letter {
    char32_t character;
    /// Towards the letter before, when that is on the same line.
    float kerning;
    float advance;
    /// Where the script lets a line end.
    bool breakable;
    /// Between two characters of one Chinese or Japanese word.
    bool insideWord;
    /// Where these lines may end: inside a word only when that word alone is wider than the line.
    bool mayBreakAfter;
};

struct Line {
    std::span<const Letter> letters;
    float width;
};

constexpr char32_t NO_BREAK_SPACE = U'\u00a0';
constexpr char32_t IDEOGRAPHIC_SPACE = U'\u3000';

/// Blanks have no ink, and a line that ends with them is measured without them.
bool IsBlank(char32_t character)
{
    return character <= U' ' || character == NO_BREAK_SPACE || character == IDEOGRAPHIC_SPACE;
}

bool IsHangul(char32_t character)
{
    return character >= U'가' && character <= U'힣';
}

/// Small kana and the long-vowel mark belong to the sound before them, and Japanese never starts a line
/// with one, though Unicode by default lets it.
bool IsJapaneseSmallSound(char32_t character)
{
    constexpr std::u32string_view SMALL = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーｧｨｩｪｫｬｭｮｯｰ";
    return SMALL.find(character) != std::u32string_view::npos || (character >= U'ㇰ' && character <= U'ㇿ');
}

std::vector<Letter> Measure(std::string_view text, Fonts& fonts)
{
    constexpr std::u32string_view BREAK_TAG = U"<br>";
    std::u32string characters = DecodeUtf8(text);
    for (size_t at = 0; (at = characters.find(BREAK_TAG, at)) != std::u32string::npos;)
        characters.replace(at, BREAK_TAG.size(), 1, U'\n');

    [[maybe_unused]] static const bool READY = (init_linebreak(), true);
    const std::vector<utf32_t> codes(characters.begin(), characters.end());
    std::vector<char> breaks(codes.size());
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
    const std::vector<bool> insideWords = BreaksInsideWords(characters);

    std::vector<Letter> letters;
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        const bool printed = character >= U' ';
        const bool kerned = printed && i > 0 && characters[i - 1] >= U' ';
        // Unicode allows a break between any two Korean syllables, but readers expect whole words.
        const bool inKoreanWord = !IsBlank(character) && (IsHangul(character) || IsHangul(characters[i + 1]));
        const bool breakable =
            breaks[i] == LINEBREAK_ALLOWBREAK && !inKoreanWord && !IsJapaneseSmallSound(characters[i + 1]);
        letters.push_back({.character = character,
                           .kerning = kerned ? fonts.Kerning(characters[i - 1], character) : 0,
                           .advance = printed ? fonts.Advance(character) : 0,
                           .breakable = breakable,
                           .insideWord = insideWords[i],
                           .mayBreakAfter = breakable});
    }
    return letters;
}

Line Trimmed(std::span<const Letter> letters)
{
    while (!letters.empty() && IsBlank(letters.back().character))
        letters = letters.first(letters.size() - 1);
    float width = letters.empty() ? 0 : -letters.front().kerning;
    for (const Letter& letter : letters)
        width += letter.kerning + letter.advance;
    return {letters, width};
}

/// How many of the letters go on the first line.
size_t FirstLineLength(std::span<const Letter> letters, float width, bool mayBreakWords)
{
    size_t lastBreak = 0;
    float pen = -letters.front().kerning;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].character == U'\n')
            return i + 1;
        pen += letters[i].kerning + letters[i].advance;
        if (pen > width && !IsBlank(letters[i].character)) {
            if (lastBreak > 0)
                return lastBreak;
            if (mayBreakWords && i > 0)
                return i;
        }
        if (letters[i].mayBreakAfter)
            lastBreak = i + 1;
    }
    return letters.size();
}

std::vector<Line> Wrap(std::span<const Letter> letters, float width, bool mayBreakWords)
{
    std::vector<Line> lines;
    while (!letters.empty()) {
        const size_t length = FirstLineLength(letters, width, mayBreakWords);
        lines.push_back(Trimmed(letters.first(length)));
        letters = letters.subspan(length);
    }
    return lines;
}

/// Ideographs and kana, which only Chinese and Japanese write.
bool IsHanOrKana(char32_t character)
{
    return (character >= U'\u3040' && character <= U'\u30ff') || (character >= U'\u3400' && character <= U'\u9fff') ||
           (character >= U'\uf900' && character <= U'\ufaff') ||
           (character >= U'\U00020000' && character <= U'\U0003ffff');
}

size_t PrintedCount(const Line& line)
{
    return static_cast<size_t>(
        std::ranges::count_if(line.letters, [](const Letter& letter) { return !IsBlank(letter.character); }));
}

/// Filling each line in turn may leave a character or two alone at the end of a paragraph, which looks
/// stranded where nothing but the width decides the breaks. Such a paragraph takes the narrowest width
/// that keeps its number of lines. It still breaks only where the script allows, so closing marks stay
/// off the start of a line.
std::vector<Line> WrapEvenly(std::span<const Letter> paragraph, float width, bool mayBreakWords)
{
    std::vector<Line> lines = Wrap(paragraph, width, mayBreakWords);
    if (lines.size() < 2 || PrintedCount(lines.back()) > SHORT_LAST_LINE)
        return lines;
    // No narrower width gives fewer lines, so the search only has to keep their number.
    float narrow = 0;
    float wide = width;
    for (int step = 0; step < BALANCING_STEPS; ++step) {
        const float middle = (narrow + wide) / 2;
        (Wrap(paragraph, middle, mayBreakWords).size() <= lines.size() ? wide : narrow) = middle;
    }
    return Wrap(paragraph, wide, mayBreakWords);
}

bool IsChineseOrJapanese(std::span<const Letter> letters)
{
    const auto isHanOrKana = [](const Letter& letter) { return IsHanOrKana(letter.character); };
    const auto isHangul = [](const Letter& letter) { return IsHangul(letter.character); };
    return std::ranges::any_of(letters, isHanOrKana) && std::ranges::none_of(letters, isHangul);
}

/// Each paragraph on its own, as the lines of one never move into another.
std::vector<Line> WrapParagraphsEvenly(std::span<const Letter> letters, float width, bool mayBreakWords)
{
    std::vector<Line> lines;
    while (!letters.empty()) {
        const auto breakAt = std::ranges::find(letters, U'\n', &Letter::character);
        const size_t length = breakAt == letters.end() ? letters.size() : (breakAt - letters.begin()) + 1;
        std::ranges::move(WrapEvenly(letters.first(length), width, mayBreakWords), std::back_inserter(lines));
        letters = letters.subspan(length);
    }
    return lines;
}

float HeightOf(const std::vector<Line>& lines)
{
    return 1 + (static_cast<float>(lines.size()) - 1) * LINE_PITCH;
}

/// A word goes whole to a line where it fits, whatever that does to the evenness of the lines. Only a word
/// that is wider than a line by itself, with the marks that hold on to it, breaks inside, where its script
/// allows.
void OpenBreaks(std::span<Letter> letters, float width)
{
    const auto betweenWords = [](const Letter& letter) { return letter.breakable && !letter.insideWord; };
    for (auto start = letters.begin(); start != letters.end();) {
        const auto end = std::min(std::find_if(start, letters.end(), betweenWords) + 1, letters.end());
        const std::span<Letter> unbroken(start, end);
        const bool tooWide = Trimmed(unbroken).width > width;
        for (Letter& letter : unbroken)
            letter.mayBreakAfter = letter.breakable && (tooWide || !letter.insideWord);
        start = end;
    }
}

/// The lines and the scale at which the letters fit a box, given in ems of the full font size.
std::pair<std::vector<Line>, float> Fit(std::span<Letter> letters, Vec2 box)
{
    if (box.x <= 0)
        return {Wrap(letters, std::numeric_limits<float>::max(), false), 1};
    for (float scale = 1;; scale *= SHRINK_STEP) {
        const Vec2 room = box / scale;
        const bool mayBreakWords = scale < SMALLEST_UNBROKEN_SCALE;
        OpenBreaks(letters, room.x);
        auto lines = Wrap(letters, room.x, mayBreakWords);
        const bool fits = (room.y <= 0 || HeightOf(lines) <= room.y) &&
                          std::ranges::all_of(lines, [room](const Line& line) { return line.width <= room.x; });
        if (!fits && scale >= SMALLEST_SCALE)
            continue;
        // Only Chinese and Japanese are evened out; the other languages keep these breaks.
        if (IsChineseOrJapanese(letters))
            lines = WrapParagraphsEvenly(letters, room.x, mayBreakWords);
        return {std::move(lines), scale};
    }
}

/// How much of the spare room lies before the text.
float ShareBefore(Align align)
{
    if (align == Align::center)
        return 0.5f;
    return align == Align::start ? 0 : 1;
}

} // namespace

TextLayout TextLayout::Of(std::string_view text, const Rect& rect, const TextStyle& style, Fonts& fonts)
{
    TextLayout layout;
    if (text.empty())
        return layout;
    std::vector<Letter> letters = Measure(text, fonts);
    const auto [lines, scale] = Fit(letters, rect.Size() / style.fontSize);
    const float em = style.fontSize * scale;
    layout.scale = scale;
    const auto widest = std::ranges::max(lines, {}, &Line::width).width;
    layout.extent = Vec2(widest, HeightOf(lines)) * em;

    Vec2 pen(0, rect.max.y - (rect.Size().y - HeightOf(lines) * em) * ShareBefore(style.vertical) - BASELINE * em);
    for (const Line& line : lines) {
        pen.x = rect.min.x + (rect.Size().x - line.width * em) * ShareBefore(style.horizontal);
        for (const Letter& letter : line.letters) {
            if (&letter != &line.letters.front())
                pen.x += letter.kerning * em;
            if (!IsBlank(letter.character))
                layout.glyphs.push_back({letter.character, pen});
            pen.x += letter.advance * em;
        }
        pen.y -= LINE_PITCH * em;
    }
    return layout;
}

} // namespace qv
