/*
 * Collects small helpers for the game: strict parsing of numbers and colours, padded time text,
 * rarity by drop weight, and pointer and collider tests. The parsers throw on text they cannot
 * read in full, and the two rarity functions share the same limits.
 */
#include "game/core/Utils.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/core/Locale.h"

#include <fmt/core.h>

#include <charconv>

namespace qv::Utils {
namespace {

// Both limits are inclusive: 0.2 is still rare and 0.5 still uncommon.
constexpr float HIGHEST_RARE_WEIGHT = 0.2f;
constexpr float HIGHEST_UNCOMMON_WEIGHT = 0.5f;

float ParseChannel(std::string_view digits)
{
    // `from_chars` skips no leading space and stops at a trailing one, so both are trimmed first.
    while (digits.starts_with(' '))
        digits.remove_prefix(1);
    while (digits.ends_with(' '))
        digits.remove_suffix(1);
    unsigned value = 0;
    // An error code alone is not enough: "1G" parses as 1 without error, and only `end` shows that
    // the G was left over.
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
    if (error != std::errc() || end != digits.end())
        throw std::invalid_argument(fmt::format("'{}' is not a hexadecimal number", digits));
    return static_cast<float>(value) / 255;
}

bool HasCornerInside(const Collider& collider, const Rect& bounds)
{
    return std::ranges::any_of(collider.points, [&](Vec2 corner) { return bounds.Contains(corner); });
}

} // namespace

std::string FormatTime(int totalSeconds)
{
    // 3725 seconds give 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5. 360000 seconds read
    // "100:00:00".
    return fmt::format("{}:{}:{}", Decimal(totalSeconds / 3600), Decimal(totalSeconds / 60 % 60),
                       Decimal(totalSeconds % 60));
}

std::string Decimal(int number)
{
    return fmt::format("{}{}", number < 10 ? "0" : "", number);
}

std::int64_t ParseInteger(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end())
        throw std::invalid_argument(fmt::format("'{}' is not an integer", text));
    return value;
}

Color ColorHex(std::string_view hex)
{
    if (hex.size() < 6)
        throw std::invalid_argument("Needs a string with a length of at least 6");
    return {ParseChannel(hex.substr(0, 2)), ParseChannel(hex.substr(2, 2)), ParseChannel(hex.substr(4, 2)),
            ParseChannel(hex.size() > 7 ? hex.substr(6, 2) : "FF")};
}

Color GetRarityColorByDropWeight(float dropWeight)
{
    if (dropWeight <= 0 || dropWeight > HIGHEST_UNCOMMON_WEIGHT)
        return commonBorder;
    return dropWeight <= HIGHEST_RARE_WEIGHT ? rareBorder : uncommonBorder;
}

std::string GetRarityStringByDropWeight(float dropWeight)
{
    if (dropWeight <= HIGHEST_RARE_WEIGHT)
        return Locale::GetString("rare");
    return Locale::GetString(dropWeight <= HIGHEST_UNCOMMON_WEIGHT ? "uncommon" : "common");
}

bool IsPointerOverUi()
{
    return !Input::RaycastCanvas(Input::Current().PointerPosition()).empty();
}

bool IsColliderInsideAnother(const Collider& collider1, const Collider& collider2)
{
    // Both directions are needed: when a small outline lies wholly within a large one, only the
    // small one has corners inside the other.
    return HasCornerInside(collider1, collider2.Bounds()) || HasCornerInside(collider2, collider1.Bounds());
}

} // namespace qv::Utils
