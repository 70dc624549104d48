/*
 * Counts play time as a base total plus the real seconds since, so replacing the time record calls
 * for a new base.
 */
#include "game/core/save/SaveManager.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace qv {

void SaveManager::Start()
{
    save = std::make_unique<Save>(Engine::Current().ports.data);
    RestartPlayClock();
}

void SaveManager::Update()
{
    if (!save)
        return;
    save->TakeLandings();
    const double seconds = timePlayedAtStart + (Time::RealSinceStartup() - timeAtLoad);
    // Converting a double beyond int's range is undefined, hence the cap.
    const int whole = static_cast<int>(std::min<double>(seconds, std::numeric_limits<int>::max()));
    if (whole > save->timeData.timePlayed) {
        save->timeData.timePlayed = whole;
        save->SaveTime();
    }
}

void SaveManager::OnFocusChanged(bool)
{
    if (save)
        RestartPlayClock();
}

void SaveManager::RestartPlayClock()
{
    timePlayedAtStart = save->timeData.timePlayed;
    timeAtLoad = Time::RealSinceStartup();
}

void SaveManager::ResetSave()
{
    save->Reset();
    // Without this the next Update would write the old total back.
    RestartPlayClock();
}

std::string SaveManager::GetMaxLevelReachedString() const
{
    // 305 gives "4 - 5": 305 / 100 + 1, then 305 % 100.
    const int best = save->statsData.maxRoomReached;
    return fmt::format("{} - {}", best / 100 + 1, best % 100);
}

} // namespace qv
