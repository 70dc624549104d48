/*
 * Reads and sets the clock of the current engine, and asks the shell port for Unix time; nothing
 * is kept here, so every answer follows Engine::Current().
 */
#include "engine/core/Time.h"

#include "engine/Engine.h"
#include "engine/ports/Shell.h"

namespace qv::Time {

double Now()
{
    return Engine::Current().clock.game;
}

float Delta()
{
    return Engine::Current().clock.delta;
}

double RealSinceStartup()
{
    return Engine::Current().clock.real;
}

std::int64_t UnixMilliseconds()
{
    return Engine::Current().ports.shell.UnixMilliseconds();
}

float Scale()
{
    return Engine::Current().clock.scale;
}

void SetScale(float scale)
{
    Engine::Current().clock.scale = scale;
}

} // namespace qv::Time
