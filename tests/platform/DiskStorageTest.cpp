#include "platform/DiskStorage.h"

#include "engine/core/Scoped.h"
#include "harness/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace qv {
namespace {

class DiskStorageTest : public testing::Test {
protected:
    TempFolder folder;
    DiskStorage storage{folder.Path() / "not" / "there"};
};

TEST_F(DiskStorageTest, CreatesItsFolderAndReplacesWholeFiles)
{
    EXPECT_FALSE(storage.Exists("/save"));
    storage.Write("/save", std::string(50'000, 'x'), Storage::Flush::yes);
    EXPECT_EQ(storage.Read("/save").size(), 50'000u);
    storage.Write("/save", "short", Storage::Flush::no);
    EXPECT_EQ(storage.Read("/save"), "short");
}

TEST_F(DiskStorageTest, AFullDiskLeavesTheOldFile)
{
    storage.Write("/save", "old", Storage::Flush::yes);
    bool failed = false;
    {
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit tiny{4, before.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
        const ScopeExit restore([&] { setrlimit(RLIMIT_FSIZE, &before); });
        try {
            storage.Write("/save", "far too long", Storage::Flush::yes);
        } catch (const std::system_error&) {
            failed = true;
        }
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(storage.Read("/save"), "old");
    EXPECT_FALSE(storage.Exists("/save.tmp"));
}

TEST_F(DiskStorageTest, WhatCannotBeReadStillExistsAndIsNamedInTheError)
{
    std::filesystem::create_directories(storage.PathOf("/save"));
    EXPECT_TRUE(storage.Exists("/save"));
    EXPECT_THAT([&] { storage.Read("/save"); },
                testing::ThrowsMessage<std::system_error>(testing::HasSubstr(storage.PathOf("/save"))));
}

TEST_F(DiskStorageTest, MovingAsideKeepsEveryCopy)
{
    storage.Write("/save", "first", Storage::Flush::no);
    const std::string first = storage.MoveAside("/save");
    storage.Write("/save", "second", Storage::Flush::no);
    const std::string second = storage.MoveAside("/save");

    EXPECT_EQ(storage.Read(first), "first");
    EXPECT_EQ(storage.Read(second), "second");
    EXPECT_FALSE(storage.Exists("/save"));
}

} // namespace
} // namespace qv
