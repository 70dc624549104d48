/*
 * Answers text lookups from the string tables of the current Engine. LoadTables has to come first;
 * InitializationOperation may then replace the system's language with the saved one. The shorter
 * GetString forms pass through to the full ones with the default table.
 */
#include "game/core/Locale.h"

#include "engine/Engine.h"
#include "engine/core/Lists.h"
#include "engine/ports/Shell.h"
#include "game/ui/common/LocalizedText.h"

#include <fmt/core.h>

namespace qv::Locale {
namespace {

constexpr std::string_view DEFAULT_TABLE = "Default";

StringTables& Tables()
{
    return Engine::Current().strings;
}

} // namespace

Arguments::Arguments(std::initializer_list<int> numbers)
{
    for (const int number : numbers)
        texts.push_back(std::to_string(number));
}

Arguments::Arguments(const std::vector<float>& numbers)
{
    // Gives the shortest form, "2.5", where std::to_string would give "2.500000".
    for (const float number : numbers)
        texts.push_back(fmt::format("{}", number));
}

std::string GetString(std::string_view key)
{
    return GetString(DEFAULT_TABLE, key);
}

std::string GetString(std::string_view key, const Arguments& obj)
{
    return GetString(DEFAULT_TABLE, key, obj);
}

std::string GetString(std::string_view tableName, std::string_view key)
{
    return Tables().Find(tableName, key);
}

std::string GetString(std::string_view tableName, std::string_view key, const Arguments& obj)
{
    return StringTables::Format(GetString(tableName, key), obj.texts);
}

std::string ToUpper(std::string text)
{
    // Beyond ASCII, each of these letters and its capital take two bytes.
    constexpr std::string_view SMALL = "àáâãäçèéêìíîñòóôõöùúûüąćęłńśźżабвгдеёжзийклмнопрстуфхцчшщъыьэюя";
    // Must list the same letters in the same order as SMALL, since a byte offset in one is used in
    // the other: "é" is found at 14, and "É" is at 14 here.
    constexpr std::string_view CAPITAL = "ÀÁÂÃÄÇÈÉÊÌÍÎÑÒÓÔÕÖÙÚÛÜĄĆĘŁŃŚŹŻАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] >= 'a' && text[i] <= 'z')
            text[i] += 'A' - 'a';
        else if (const size_t at = SMALL.find(text.substr(i, 2)); at != std::string_view::npos && at % 2 == 0)
            text.replace(i++, 2, CAPITAL.substr(at, 2));
    }
    return text;
}

void LoadTables()
{
    const Ports& ports = Engine::Current().ports;
    Tables().Initialize(ports.assets, {Languages::CODES.begin(), Languages::CODES.end()},
                        ports.shell.PreferredLanguages());
}

void InitializationOperation(int savedLocaleId)
{
    if (savedLocaleId >= 0 && savedLocaleId < Count(Languages::CODES))
        SetLocale(savedLocaleId);
}

void SetLocale(int localeId)
{
    // Comes before the refresh so that the texts on screen read the new language; if it throws,
    // they are left alone.
    Tables().Select(localeId);
    LocalizedText::RefreshAll();
}

int SelectedLocale()
{
    return Tables().Selected();
}

} // namespace qv::Locale
