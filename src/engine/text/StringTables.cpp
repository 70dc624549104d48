/*
 * Reads language files into nested maps and answers text lookups from them. `Initialize` has to
 * run first, since it sets the assets and codes that `Load` reads through. `Load` hands the raw
 * file to `Parse`; language 0 goes to `fallback`, while `Select` swaps `current`. `Find` tries
 * `current` and then `fallback`, and `Format` works separately on a text that the caller already
 * has.
 */
#include "engine/text/StringTables.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/ports/Storage.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

namespace qv {
namespace {

std::string Trim(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r";
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

} // namespace

void StringTables::Initialize(const Storage& _assets, std::vector<std::string> _codes,
                              std::span<const std::string> preferred)
{
    assets = &_assets;
    codes = std::move(_codes);
    fallback = Load(0);
    // The order of `preferred` decides, not that of the codes: with {"fr", "en"} preferred and
    // {"en", "fr"} available, "fr" wins and index 1 is selected.
    const auto liked = std::ranges::find_first_of(preferred, codes);
    Select(liked == preferred.end() ? 0 : IndexOf(codes, *liked));
}

void StringTables::Select(int index)
{
    // Language 0 leaves `current` empty, so that `Find` falls through to `fallback`. `selected`
    // changes last, so a `Load` that throws leaves the old language in force.
    current = index == 0 ? Language() : Load(index);
    selected = index;
}

StringTables::Language StringTables::Load(int index) const
{
    return Parse(assets->Read(fmt::format("/text/{}.txt", codes.at(index))));
}

std::string StringTables::Find(std::string_view table, std::string_view key) const
{
    for (const Language* language : {&current, &fallback})
        if (const auto entries = language->find(table); entries != language->end())
            if (const auto entry = entries->second.find(key); entry != entries->second.end())
                return entry->second;
    Log::Warning(fmt::format("No text for '{}' in the table {}.", key, table));
    return std::string(key);
}

StringTables::Language StringTables::Parse(std::string_view text)
{
    Language language;
    Table* table = nullptr;
    std::istringstream lines{std::string(text)};
    for (std::string raw; std::getline(lines, raw);) {
        const std::string line = Trim(raw);
        if (line.empty() || line.starts_with('#'))
            continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            // A std::map does not move its nodes, so the pointer holds while more headings are
            // added. A repeated heading reopens its table.
            table = &language[line.substr(1, line.size() - 2)];
            continue;
        }
        // Only the first '=' splits, so "a = b = c" gives the key "a" and the text "b = c".
        const size_t equals = line.find('=');
        if (!table || equals == std::string::npos ||
            !table->emplace(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))).second)
            throw std::runtime_error(fmt::format("a text file has a stray or repeated line: {}", line));
    }
    return language;
}

std::string StringTables::Format(std::string text, std::span<const std::string> arguments)
{
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string placeholder = fmt::format("{{{}}}", i);
        // Stepping past the inserted text keeps an argument that contains its own placeholder from
        // being replaced forever.
        for (size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos; at += arguments[i].size())
            text.replace(at, placeholder.size(), arguments[i]);
    }
    return text;
}

} // namespace qv
