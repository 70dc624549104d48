#pragma once

#include "engine/async/Failures.h"
#include "harness/HeadlessGame.h"
#include "harness/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qv {

using Notes = std::vector<std::string>;

/// Runs the engine on an empty scene, which each test fills with the few objects it is about. A test fails
/// when it leaves a reported failure in `failures`.
class SmallSceneTest : public ::testing::Test {
protected:
    SmallSceneTest()
    {
        game.emplace(HeadlessGame::Options{.dataDir = folder.Path(), .build = [] {}});
        Failures::SetHandler([this](const std::exception& failure) { failures.emplace_back(failure.what()); });
    }
    ~SmallSceneTest() override
    {
        game.reset();
        EXPECT_EQ(failures, Notes());
    }

    static Object& World() { return Scene::Current().World(); }
    static Object& Canvas() { return Scene::Current().Canvas(); }
    /// What was noted since the last call.
    Notes TakeNotes() { return std::exchange(notes, {}); }
    Notes TakeFailures() { return std::exchange(failures, {}); }

    Notes notes;
    Notes failures;
    TempFolder folder;
    std::optional<HeadlessGame> game;
};

} // namespace qv
