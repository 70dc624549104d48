/*
 * Stands in for the system in a game without a window. Requests are stored in public fields, where
 * they can be read back, and questions are answered from those fields or from the installation.
 */
#pragma once

#include "engine/ports/Shell.h"
#include "platform/Installation.h"
#include "platform/Links.h"

namespace qv {

/// A system that only notes what is asked of it, with a calendar that moves with the frames.
class RecordingShell : public Shell {
public:
    std::string Version() const override { return Installation::Version(); }
    std::vector<std::string> PreferredLanguages() const override { return languages; }
    std::int64_t UnixMilliseconds() const override { return static_cast<std::int64_t>(unixMilliseconds); }

    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    bool OpenLink(std::string_view address) override
    {
        // A refused address is not noted, so `links` holds just those that passed.
        if (!IsWebAddress(address))
            return false;
        links.emplace_back(address);
        return true;
    }
    bool Share(std::string_view /*chooserTitle*/, std::string_view /*subject*/, std::string_view text) override
    {
        sharedTexts.emplace_back(text);
        return true;
    }
    void Quit() override { quit = true; }

    std::vector<std::string> languages;
    // A double, so that it can keep the fraction of a 1/60 s frame of about 16.67 ms;
    // UnixMilliseconds cuts it off only in its answer.
    double unixMilliseconds = 1.7e12;
    int targetFrameRate = 0;
    std::vector<std::string> links;
    std::vector<std::string> sharedTexts;
    bool quit = false;
};

} // namespace qv
