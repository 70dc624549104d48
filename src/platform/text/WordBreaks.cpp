#include "platform/text/WordBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <array>
#include <memory>

namespace qv {
namespace {

/// The marks that repeat or lengthen a sound (々, ー) count as letters of each script that uses them.
bool IsLetterOf(char32_t character, UScriptCode script)
{
    UErrorCode status = U_ZERO_ERROR;
    const auto code = static_cast<UChar32>(character);
    return uscript_getScript(code, &status) == script ||
           (u_hasBinaryProperty(code, UCHAR_EXTENDER) && uscript_hasScript(code, script));
}

/// With the punctuation that only these scripts use, which the dictionary keeps apart by itself.
bool IsHanOrKana(char32_t character)
{
    const auto code = static_cast<UChar32>(character);
    return uscript_hasScript(code, USCRIPT_HAN) || uscript_hasScript(code, USCRIPT_HIRAGANA) ||
           uscript_hasScript(code, USCRIPT_KATAKANA);
}

bool IsKana(char32_t character)
{
    return IsLetterOf(character, USCRIPT_HIRAGANA) || IsLetterOf(character, USCRIPT_KATAKANA);
}

std::unique_ptr<icu::BreakIterator> WordsIn(const char* language)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(icu::Locale(language), status));
    return U_SUCCESS(status) ? std::move(words) : nullptr;
}

/// Made once, as they load their dictionaries; one set for each thread, as they hold the text they read.
icu::BreakIterator* Words(bool japanese)
{
    thread_local const std::array iterators{WordsIn("zh"), WordsIn("ja")};
    return iterators[japanese ? 1 : 0].get();
}

/// Where the words of one run of these scripts begin and end, counted in characters of the run.
std::vector<size_t> WordEdges(std::u32string_view run, icu::BreakIterator& words)
{
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(run.data()), static_cast<int32_t>(run.size()));
    words.setText(text);
    std::vector<size_t> edges;
    int32_t last = 0;
    size_t characters = 0;
    for (int32_t at = words.first(); at != icu::BreakIterator::DONE; last = at, at = words.next()) {
        characters += static_cast<size_t>(text.countChar32(last, at - last));
        edges.push_back(characters);
    }
    return edges;
}

/// The dictionary cuts some loanwords into pieces that are words of their own, and it leaves endings,
/// particles and prefixes apart from the word they belong to, though a Japanese reader takes each of these
/// as one. Endings are the hiragana after a word written otherwise; a particle is a lone hiragana; a prefix
/// is a lone kanji before kanji (全回復). A longer word in hiragana after hiragana is a word of its own,
/// which keeps a text in hiragana breakable.
bool JoinsThePrevious(char32_t before, std::u32string_view previousWord, std::u32string_view word, bool japanese)
{
    const auto isHiragana = [](char32_t character) { return IsLetterOf(character, USCRIPT_HIRAGANA); };
    const auto isKanji = [](char32_t character) { return IsLetterOf(character, USCRIPT_HAN); };
    if (IsLetterOf(before, USCRIPT_KATAKANA) && IsLetterOf(word.front(), USCRIPT_KATAKANA))
        return true;
    if (japanese && previousWord.size() == 1 && isKanji(before) && isKanji(word.front()))
        return true;
    return u_isalnum(static_cast<UChar32>(before)) && std::ranges::all_of(word, isHiragana) &&
           (word.size() == 1 || !isHiragana(before));
}

/// A number reads as one word with the counter or unit written after it (4回, 2倍, 3分, 4座), and with the
/// 第 that makes it an ordinal.
bool HoldsToItsNumber(char32_t before, char32_t after)
{
    const bool isDigitBefore = u_isdigit(static_cast<UChar32>(before));
    const bool isDigitAfter = u_isdigit(static_cast<UChar32>(after));
    return (isDigitBefore && (IsLetterOf(after, USCRIPT_HAN) || IsKana(after))) || (before == U'第' && isDigitAfter);
}

} // namespace

std::vector<bool> BreaksInsideWords(std::u32string_view text)
{
    std::vector<bool> inside(text.size(), false);
    const bool japanese = std::ranges::any_of(text, IsKana);
    icu::BreakIterator* words = Words(japanese);
    if (words == nullptr)
        return inside;
    for (auto start = text.begin(); (start = std::find_if(start, text.end(), IsHanOrKana)) != text.end();) {
        const auto end = std::find_if_not(start, text.end(), IsHanOrKana);
        const size_t offset = static_cast<size_t>(start - text.begin());
        const std::vector<size_t> edges = WordEdges({start, end}, *words);
        for (size_t word = 0; word + 1 < edges.size(); ++word) {
            const size_t from = offset + edges[word];
            const size_t to = offset + edges[word + 1];
            std::fill(inside.begin() + static_cast<std::ptrdiff_t>(from),
                      inside.begin() + static_cast<std::ptrdiff_t>(to) - 1, true);
            const size_t previousFrom = word == 0 ? from : offset + edges[word - 1];
            const std::u32string_view previousWord = text.substr(previousFrom, from - previousFrom);
            if (from > 0 && JoinsThePrevious(text[from - 1], previousWord, text.substr(from, to - from), japanese))
                inside[from - 1] = true;
        }
        start = end;
    }
    for (size_t at = 0; at + 1 < text.size(); ++at)
        if (HoldsToItsNumber(text[at], text[at + 1]))
            inside[at] = true;
    return inside;
}

} // namespace qv
