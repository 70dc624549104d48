#pragma once

#include <algorithm>
#include <iterator>

namespace qv {

template <class List, class Value> bool Contains(const List& list, const Value& value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The position of the first element equal to `value`, or -1.
template <class List, class Value> int IndexOf(const List& list, const Value& value)
{
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

/// The first entry of a catalogue whose field equals the key, or none.
template <class List, class Key, class Field> const auto* FindEntry(const List& catalog, const Key& key, Field field)
{
    const auto found = std::ranges::find(catalog, key, field);
    return found == std::end(catalog) ? nullptr : &*found;
}

/// The position of that very entry in a catalogue, or -1.
template <class List, class Entry> int IndexOfEntry(const List& catalog, const Entry* entry)
{
    const auto found = std::ranges::find(catalog, entry, [](const Entry& each) { return &each; });
    return found == std::end(catalog) ? -1 : static_cast<int>(found - std::begin(catalog));
}

template <class List> int Count(const List& list)
{
    return static_cast<int>(std::size(list));
}

} // namespace qv
