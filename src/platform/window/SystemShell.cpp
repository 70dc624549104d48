/*
 * Carries the engine's requests to the system, mostly as single SDL calls whose failure is
 * returned as false.
 */
#include "platform/window/SystemShell.h"

#include "platform/Installation.h"
#include "platform/Links.h"
#include "platform/Sdl.h"

#include <chrono>

namespace qv {

std::string SystemShell::Version() const
{
    return Installation::Version();
}

std::vector<std::string> SystemShell::PreferredLanguages() const
{
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    std::vector<std::string> codes;
    // The array ends with an entry without a language; a null array gives an empty list.
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale)
        codes.emplace_back(locale->language);
    return codes;
}

std::int64_t SystemShell::UnixMilliseconds() const
{
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

bool SystemShell::OpenLink(std::string_view address)
{
    return IsWebAddress(address) && SDL_OpenURL(std::string(address).c_str()) == 0;
}

bool SystemShell::Share(std::string_view /*chooserTitle*/, std::string_view /*subject*/, std::string_view text)
{
    // Sharing means copying the text to the clipboard; title and subject are not used.
    return SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

void SystemShell::Quit()
{
    // Only queues the event, so the caller returns first and the main loop stops when it handles
    // it.
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

} // namespace qv
