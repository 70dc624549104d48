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

template <class List> int Count(const List& list)
{
    return static_cast<int>(std::size(list));
}

} // namespace qv
