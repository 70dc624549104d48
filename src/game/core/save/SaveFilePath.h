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

} // namespace qv::SaveFilePath
