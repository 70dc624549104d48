#pragma once

#include <SDL.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>
#include <string_view>

namespace qv {

[[noreturn]] inline void ThrowSdlError(std::string_view action)
{
    throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

template <class T> using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Takes over what an SDL function returned, or throws its error.
template <class T> Owned<T> Own(T* made, void (*release)(T*), std::string_view action)
{
    if (!made)
        ThrowSdlError(action);
    return {made, release};
}

} // namespace qv
