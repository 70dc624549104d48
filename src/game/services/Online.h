/*
 * Gives game code a short way to the current engine's online services.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/ports/OnlineServices.h"

namespace qv {

inline OnlineServices& Online()
{
    return Engine::Current().ports.online;
}

} // namespace qv
