/*
 * Converts records to compact JSON text and back by walking each record's own field list, so
 * neither direction names a field. `ToJson` builds the text by recursion through `Write`;
 * `FromJson` parses the whole text first, then lets `Read` fill a fresh record, throwing at the
 * first value that does not fit. The branch for a value is chosen at compile time by its type, and
 * both functions need matching branches for a file to read back.
 */
#include "game/core/save/RecordJson.h"

#include "game/core/save/Records.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace qv {
namespace {

using Json = nlohmann::json;

// True when `T` is an instance of the template `Kind`: `IS<std::optional<int>, std::optional>`
// holds, `IS<int, std::optional>` does not.
template <class T, template <class...> class Kind> constexpr bool IS = false;
template <template <class...> class Kind, class... Args> constexpr bool IS<Kind<Args...>, Kind> = true;

/// The shortest digits that read back to the same single-precision value, never looking like an integer.
std::string RealText(float value)
{
    // NaN and infinity have no JSON form, so they are stored as 0.
    std::string text = fmt::format("{}", std::isfinite(value) ? value : 0.0f);
    std::ranges::replace(text, 'e', 'E');
    // 3.0f is formatted as "3" and gets ".0", while "1E+20" stays. The search is for a capital E,
    // so the replacement must come first.
    return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

template <class T> std::string Write(const T& value)
{
    if constexpr (std::is_same_v<T, float>) {
        return RealText(value);
    } else if constexpr (std::is_integral_v<T>) {
        // A `bool` lands here too, and fmt prints it as true or false, which is what JSON wants.
        return fmt::format("{}", value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value).dump();
    } else if constexpr (IS<T, std::optional>) {
        return value ? Write(*value) : "null";
    } else if constexpr (IS<T, std::vector>) {
        std::vector<std::string> elements;
        for (const auto& element : value)
            elements.push_back(Write(element));
        return fmt::format("[{}]", fmt::join(elements, ","));
    } else {
        std::vector<std::string> fields;
        T::ForEachField(value, [&](const char* key, const auto& field) {
            // Keys are C++ identifiers, so they need no escaping.
            fields.push_back(fmt::format("\"{}\":{}", key, Write(field)));
        });
        return fmt::format("{{{}}}", fmt::join(fields, ","));
    }
}

template <class Integer> bool FitsInteger(const Json& json)
{
    // The parser stores non-negative integers as unsigned; one above the signed range would wrap
    // if it were read as signed.
    if (json.is_number_unsigned())
        return std::in_range<Integer>(json.get<std::uint64_t>());
    return json.is_number_integer() && std::in_range<Integer>(json.get<std::int64_t>());
}

template <class T> void Read(const Json& json, const char* key, T& value)
{
    const auto expect = [key](bool fits, const char* kind) {
        if (!fits)
            throw std::runtime_error(fmt::format("{} is not {}", key, kind));
    };
    // `bool` is an integral type, so it must be tested before the integers.
    if constexpr (std::is_same_v<T, bool>) {
        expect(json.is_boolean(), "a boolean");
        json.get_to(value);
    } else if constexpr (std::is_same_v<T, float>) {
        // Whole numbers pass too. The bound is checked as a double, before narrowing, so 1E39
        // throws.
        expect(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max(), "a real");
        json.get_to(value);
    } else if constexpr (std::is_integral_v<T>) {
        expect(FitsInteger<T>(json), "an integer in range");
        json.get_to(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        expect(json.is_string(), "a string");
        json.get_to(value);
    } else if constexpr (IS<T, std::optional>) {
        if (!json.is_null())
            Read(json, key, value.emplace());
    } else if constexpr (IS<T, std::vector>) {
        // Iterating over a null visits nothing, which leaves the list empty.
        expect(json.is_array() || json.is_null(), "a list");
        for (const Json& element : json)
            Read(element, key, value.emplace_back());
    } else {
        expect(json.is_object(), "an object");
        T::ForEachField(value, [&](const char* fieldKey, auto& field) {
            if (const auto found = json.find(fieldKey); found != json.end())
                Read(*found, fieldKey, field);
        });
    }
}

} // namespace

template <class Record> std::string ToJson(const Record& record)
{
    return Write(record);
}

template <class Record> Record FromJson(std::string_view text)
{
    Record record;
    Read(Json::parse(text), "the record", record);
    return record;
}

// The templates are defined in this source file, so a record type without a line below fails to
// link.
#define QV_INSTANTIATE(Record)                                                                                         \
    template std::string ToJson(const Record&);                                                                        \
    template Record FromJson(std::string_view)

QV_INSTANTIATE(StatsData);
QV_INSTANTIATE(SettingsData);
QV_INSTANTIATE(CurrentGameData);
QV_INSTANTIATE(MiscData);
QV_INSTANTIATE(SkillsData);
QV_INSTANTIATE(TimeData);
QV_INSTANTIATE(AchievementsData);
QV_INSTANTIATE(CloudWaitData);
QV_INSTANTIATE(FinishedRunData);
QV_INSTANTIATE(CloudCopyData);

} // namespace qv
