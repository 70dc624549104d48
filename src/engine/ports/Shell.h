#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// The system that the application runs in.
class Shell {
public:
    virtual ~Shell() = default;

    virtual std::string Version() const = 0;
    /// Two-letter codes, the player's favourite first.
    virtual std::vector<std::string> PreferredLanguages() const = 0;
    virtual std::int64_t UnixMilliseconds() const = 0;

    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    /// Opens an http or https address in the browser. False for any other address, and on failure.
    virtual bool OpenLink(std::string_view address) = 0;
    /// Hands a text to the system's way of sharing, which on a desktop is the clipboard. False on failure.
    virtual bool Share(std::string_view chooserTitle, std::string_view subject, std::string_view text) = 0;
    virtual void Quit() = 0;
};

} // namespace qv
