#pragma once

#include <algorithm>
#include <string_view>

namespace qv {

/// Whether it is safe to hand to the system, which would just as well open a file or start a program.
inline bool IsWebAddress(std::string_view address)
{
    return (address.starts_with("https://") || address.starts_with("http://")) &&
           std::ranges::none_of(address, [](unsigned char each) { return each < ' '; });
}

} // namespace qv
