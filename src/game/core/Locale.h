#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// The values of the settings record's `language`.
namespace Languages {

inline constexpr int EN = 0;
inline constexpr int FR = 1;
inline constexpr int ES = 2;
inline constexpr int DE = 3;
inline constexpr int PT = 4;
inline constexpr int IT = 5;
inline constexpr int PL = 6;
inline constexpr int ZH = 7;
inline constexpr int JA = 8;
inline constexpr int KO = 9;
inline constexpr int RU = 10;

/// The names of the files under assets/text, in the order above.
inline constexpr std::array CODES{"en", "fr", "es", "de", "pt", "it", "pl", "zh", "ja", "ko", "ru"};

} // namespace Languages

/// Every text that the player reads, by key, in the selected language.
namespace Locale {

/// The numbers that stand in for {0}, {1} and so on.
struct Arguments {
    Arguments(std::initializer_list<int> numbers);
    Arguments(const std::vector<float>& numbers);

    std::vector<std::string> texts;
};

std::string GetString(std::string_view key);
std::string GetString(std::string_view key, const Arguments& obj);
std::string GetString(std::string_view tableName, std::string_view key);
std::string GetString(std::string_view tableName, std::string_view key, const Arguments& obj);

/// For the Latin and Cyrillic letters of our languages.
std::string ToUpper(std::string text);

/// Loads the texts and selects the system's language when it is one of ours, else English.
void LoadTables();
/// Selects the saved language, unless none or an unknown one is saved.
void InitializationOperation(int savedLocaleId);
/// Throws `std::out_of_range` for a value that is not one of `Languages`.
void SetLocale(int localeId);
int SelectedLocale();

} // namespace Locale
} // namespace qv
