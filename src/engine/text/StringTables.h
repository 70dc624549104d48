#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Storage;

/// The texts of every language, by table and key. A language is the asset "/text/<code>.txt": lines of
/// "key = text" under "[Table]" headings. The first language stands in for entries that another lacks.
class StringTables {
public:
    using Table = std::map<std::string, std::string, std::less<>>;
    using Language = std::map<std::string, Table, std::less<>>;

    /// Selects the first preferred language that is available, else the first available one.
    void Initialize(const Storage& _assets, std::vector<std::string> _codes, std::span<const std::string> preferred);

    /// Throws `std::out_of_range` for an index that names no language.
    void Select(int index);
    int Selected() const { return selected; }
    /// Empty before `Initialize`.
    std::string_view SelectedCode() const { return codes.empty() ? std::string_view() : codes[selected]; }

    /// The key itself, with a warning in the log, when no language has the entry.
    std::string Find(std::string_view table, std::string_view key) const;

    static Language Parse(std::string_view text);
    /// Puts the arguments in for {0}, {1} and so on.
    static std::string Format(std::string text, std::span<const std::string> arguments);

private:
    Language Load(int index) const;

    const Storage* assets = nullptr;
    std::vector<std::string> codes;
    Language current;
    Language fallback;
    int selected = 0;
};

} // namespace qv
