#pragma once

#include <cstdint>

/// The clocks, in seconds. They stand still during a frame. Keep their readings in a `double`: a
/// `float` no longer resolves a frame after a long evening.
namespace qv::Time {

/// Game time: it follows the time scale and never jumps.
double Now();
/// Game time since the previous frame.
float Delta();
double RealSinceStartup();
std::int64_t UnixMilliseconds();

float Scale();
void SetScale(float scale);

} // namespace qv::Time
