#pragma once

#include "balance/Trial.h"

/// The tables, in Markdown. A spread is the median, with the 10th and 90th percentiles in brackets.
namespace qv::Report {

struct Row {
    Trial trial;
    std::vector<Career> careers;
};

/// One line for each row, about the first run on each of its saves.
void PrintRuns(const std::vector<Row>& rows);
/// How many of those runs unlock each of the achievements for speed.
void PrintTimeAchievements(const std::vector<Row>& rows);
/// How the fights of a row went in each dungeon.
void PrintDungeons(const Row& row);
/// How far a player gets, run after run.
void PrintProgress(const Row& row);

} // namespace qv::Report
