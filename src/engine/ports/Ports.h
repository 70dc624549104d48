#pragma once

#include <cstdint>

namespace qv {

class AudioDevice;
class Shell;
class Storage;
class TextMeasure;
struct OnlineServices;

/// All that the engine has of the world outside. Each part must outlive the engine.
struct Ports {
    /// The baked assets.
    Storage& assets;
    /// The player's data folder.
    Storage& data;
    AudioDevice& audio;
    Shell& shell;
    OnlineServices& online;
    TextMeasure& text;
    std::uint64_t seed;
};

} // namespace qv
