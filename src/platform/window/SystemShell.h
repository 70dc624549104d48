/*
 * Implements the engine's Shell; the frame rate is merely stored here, and the main loop reads it
 * anew for each frame it paces, so a change needs no further notice.
 */
#pragma once

#include "engine/ports/Shell.h"

namespace qv {

/// The real system, through SDL.
class SystemShell : public Shell {
public:
    std::string Version() const override;
    std::vector<std::string> PreferredLanguages() const override;
    std::int64_t UnixMilliseconds() const override;

    void SetTargetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    int TargetFrameRate() const { return frameRate; }
    bool OpenLink(std::string_view address) override;
    bool Share(std::string_view chooserTitle, std::string_view subject, std::string_view text) override;
    void Quit() override;

private:
    int frameRate = 60;
};

} // namespace qv
