/*
 * Keeps the table of known pictures, filled by AddIndex, and lets each Sprite hold a pointer to
 * its entry.
 */
#include "engine/draw/Sprite.h"

#include <fmt/core.h>

#include <map>
#include <sstream>
#include <stdexcept>

namespace qv {
namespace {

// Map nodes do not move when others are added, so the pointers held by sprites stay good as long
// as no entry is erased.
std::map<std::string, Sprite::Entry, std::less<>> known;

} // namespace

Sprite::Sprite(std::string_view name)
{
    const auto found = known.find(name);
    if (found == known.end())
        throw std::runtime_error(fmt::format("the picture '{}' is missing", name));
    entry = &found->second;
}

void Sprite::AddIndex(std::string_view index)
{
    std::istringstream lines{std::string(index)};
    Entry read;
    while (lines >> read.name >> read.size.x >> read.size.y >> read.border) {
        // A repeated name keeps its first entry and adds nothing, so ids stay without gaps.
        read.id = static_cast<int>(known.size());
        known.try_emplace(read.name, read);
    }
}

Sprite Sprite::Frame(std::string_view frame) const
{
    return Sprite(fmt::format("{}@{}", Name(), frame));
}

const Sprite::Entry& Sprite::Info() const
{
    static const Entry NONE;
    return entry ? *entry : NONE;
}

} // namespace qv
