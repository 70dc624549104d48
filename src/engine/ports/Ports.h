#pragma once

#include <cstdint>

namespace qv {

class AudioDevice;
class Shell;
class Storage;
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
    std::uint64_t seed;
};

} // namespace qv
