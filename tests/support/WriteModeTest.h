#pragma once

#include "platform/DiskStorage.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace qv {

/// The real game in each of the two ways it can write: every write in place when its save operation returns, and
/// every commit in the background afterwards, as the game writes for players.
class WriteModeTest : public GameTest, public testing::WithParamInterface<DiskStorage::Flushing> {
protected:
    WriteModeTest() { options.flushing = GetParam(); }
};

inline void PrintTo(DiskStorage::Flushing mode, std::ostream* out)
{
    *out << (mode == DiskStorage::Flushing::inBackground ? "commits in the background" : "writes at once");
}

inline std::string WriteModeName(const testing::TestParamInfo<DiskStorage::Flushing>& mode)
{
    return mode.param == DiskStorage::Flushing::inBackground ? "InTheBackground" : "AtOnce";
}

} // namespace qv

/// Runs each test of the suite in both ways of writing.
#define QV_IN_BOTH_WRITE_MODES(Suite)                                                                                  \
    INSTANTIATE_TEST_SUITE_P(                                                                                          \
        WriteModes, Suite, testing::Values(qv::DiskStorage::Flushing::never, qv::DiskStorage::Flushing::inBackground), \
        qv::WriteModeName)
