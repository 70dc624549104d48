#pragma once

/// The files of the save records, relative to the data folder.
namespace qv::SaveFilePath {

inline constexpr const char* STATS = "/stats.json";
inline constexpr const char* SETTINGS = "/settings.json";
inline constexpr const char* CURRENT_GAME = "/current-game.json";
inline constexpr const char* MISC = "/misc.json";
inline constexpr const char* SKILLS = "/skills.json";
inline constexpr const char* TIME = "/time.json";
inline constexpr const char* ACHIEVEMENTS = "/achievements.json";
/// The statistics as the run that is ending leaves them, while that run is being closed.
inline constexpr const char* FINISHED_RUN = "/finished-run.json";
/// The records that came back damaged and wait for the cloud copy, until a read of that copy has taken them.
inline constexpr const char* CLOUD_WAIT = "/cloud-wait.json";
/// What this machine knows of the cloud copy.
inline constexpr const char* CLOUD_COPY = "/cloud-copy.json";

} // namespace qv::SaveFilePath
