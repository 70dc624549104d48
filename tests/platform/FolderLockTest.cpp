/*
 * Takes locks on temporary folders to check that a folder has one holder at a time, and that
 * something else standing under the lock file's name does not get in the way. A lock lasts as long
 * as its scope: checks in the inner block run while it is held, checks after the block once it is
 * let go. The second test runs the same steps over a table of obstacles.
 */
#include "platform/FolderLock.h"

#include "harness/TempFolder.h"
#include "support/DiskFaults.h"
#include "support/WatchedPipe.h"

#include <gmock/gmock.h>

#include <fstream>
#include <list>

namespace qv {
namespace {

namespace fs = std::filesystem;

TEST(FolderLock, KeepsASecondHolderOffUntilItIsReleased)
{
    const TempFolder folder;
    // Nothing here creates this folder, so taking the lock has to.
    const std::filesystem::path saves = folder.Path() / "saves";
    {
        const FolderLock first(saves);
        EXPECT_THAT([&] { FolderLock second(saves); },
                    testing::ThrowsMessage<FolderLock::Taken>(testing::HasSubstr(saves.string())));
        // A lock on another folder is another lock.
        const FolderLock elsewhere(folder.Path());
    }
    // Throws if the first lock outlived its block. The single entry counted below shows that the
    // old lock file was used again and not set aside.
    const FolderLock again(saves);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves), {}), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(saves / FolderLock::FILE_NAME));
}

TEST(FolderLock, WhateverStandsInPlaceOfItsFileIsKeptAsideAndTheLockStillHolds)
{
    const TempFolder folder;
    const fs::path outside = folder.Path() / "outside";
    // A list does not move its elements as it grows, and the pipes must last until the check after
    // the loop.
    std::list<WatchedPipe> pipes;
    const struct {
        const char* what;
        std::function<void(const fs::path&)> put;
        fs::file_type kept;
    } cases[] = {
        {"a pipe", [&](const fs::path& lock) { pipes.emplace_back(lock); }, fs::file_type::fifo},
        {"a folder", [](const fs::path& lock) { fs::create_directories(lock / "inside"); }, fs::file_type::directory},
        {"a link to a file", [&](const fs::path& lock) { fs::create_symlink(outside, lock); }, fs::file_type::symlink},
        {"a dangling link", [&](const fs::path& lock) { fs::create_symlink(folder.Path() / "nowhere", lock); },
         fs::file_type::symlink},
        {"a looping link", [](const fs::path& lock) { fs::create_symlink(lock, lock); }, fs::file_type::symlink},
        {"a socket", MakeSocket, fs::file_type::socket},
    };
    for (const auto& [what, put, kept] : cases) {
        SCOPED_TRACE(what);
        std::ofstream(outside) << "not a lock";
        const fs::path saves = folder.Path() / what;
        fs::create_directory(saves);
        put(saves / FolderLock::FILE_NAME);
        {
            const FolderLock first(saves);
            EXPECT_THROW(FolderLock second(saves), FolderLock::Taken);
            // symlink_status does not follow links, so a link left in place fails here even if it
            // leads to a regular file.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(saves / FolderLock::FILE_NAME)));
        }
        EXPECT_EQ(fs::symlink_status(saves / (FolderLock::FILE_NAME + std::string(".damaged-1"))).type(), kept);
        EXPECT_EQ(std::distance(fs::directory_iterator(saves), {}), 2);
        // "not a lock" is 10 bytes, so any other size means that the lock wrote through the link
        // or emptied its target.
        EXPECT_EQ(fs::file_size(outside), 10u);
        EXPECT_FALSE(fs::exists(folder.Path() / "nowhere"));
    }
    for (WatchedPipe& pipe : pipes)
        EXPECT_FALSE(pipe.WasWaitedFor());
}

} // namespace
} // namespace qv
