/*
 * Checks the file storage against a real temporary folder: whole files are replaced, failures
 * leave the old content, and odd things in the way are neither followed nor lost. Most tests write
 * through the fixture's storage, which flushes in the background, and read back through it. Others
 * plant links, folders or pipes at the paths that PathOf gives. Writes go by way of a draft beside
 * the target, named with .tmp, and several tests check that it is gone afterwards.
 */
#include "platform/DiskStorage.h"

#include "engine/core/Log.h"
#include "engine/core/Scoped.h"
#include "harness/TempFolder.h"
#include "support/DiskFaults.h"
#include "support/WatchedPipe.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace qv {
namespace {

class DiskStorageTest : public testing::Test {
protected:
    TempFolder folder;
    // Neither folder of this path exists yet, so the first write has to create both. The member
    // stands after the temporary folder because it needs its path, and is therefore destroyed
    // before it.
    DiskStorage storage{folder.Path() / "not" / "there", DiskStorage::Flushing::inBackground};
};

TEST_F(DiskStorageTest, CreatesItsFolderAndReplacesWholeFiles)
{
    EXPECT_FALSE(storage.Exists("/save"));
    storage.Write("/save", std::string(50'000, 'x'), Storage::Flush::yes);
    EXPECT_EQ(storage.Read("/save").size(), 50'000u);
    // Much shorter than what it replaces: if the file were written over in place without being
    // cut, the rest of the x's would show up in the read.
    storage.Write("/save", "short", Storage::Flush::no);
    EXPECT_EQ(storage.Read("/save"), "short");
}

TEST_F(DiskStorageTest, AFullDiskLeavesTheOldFile)
{
    storage.Write("/save", "old", Storage::Flush::yes);
    ASSERT_TRUE(storage.Exists("/save"));
    bool failed = false;
    {
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops, to 4 bytes: \"old\" would fit, the 12 bytes of the new text
        // do not. The hard limit stays as it was, so that the soft one can be raised again.
        const rlimit tiny{4, before.rlim_max};
        // Going over the limit raises this signal, which ends the process by default. Ignored, it
        // lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
        // The limit holds for the whole process, so it is put back on leaving the block, before
        // anything else has to write a file.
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

TEST_F(DiskStorageTest, OfABurstOfWritesTheLastHoldsOnceTheGameHasQuit)
{
    {
        // A second storage on the same folder, destroyed at the end of the block. Whatever it
        // still has to write must be on the disk by then, since the checks below read through the
        // other one.
        DiskStorage hurried(storage.PathOf("/"), DiskStorage::Flushing::inBackground);
        // Odd numbers ask for a flush and even ones do not, so the last write, 60, is an unflushed
        // one right behind a flushed 59. It must not be overtaken.
        for (int i = 1; i <= 60; ++i)
            hurried.Write("/save", std::to_string(i), i % 2 ? Storage::Flush::yes : Storage::Flush::no);
    }
    EXPECT_EQ(storage.Read("/save"), "60");
    // A single entry means that the save is there and no draft is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(storage.PathOf("/")), {}), 1);
}

TEST_F(DiskStorageTest, AFailureInTheBackgroundIsLoggedAndLaterWritesGoOn)
{
    // Declared before the guard that resets the sink, so the sink is gone before the string it
    // writes to.
    std::string log;
    Log::SetSink([&log](Log::Level, std::string_view line) { log += line; });
    const ScopeExit restore([] { Log::SetSink({}); });

    // A folder already has the name of the target, so the write cannot put its file there.
    std::filesystem::create_directories(storage.PathOf("/taken"));
    storage.Write("/taken", "lost", Storage::Flush::yes);
    storage.Write("/save", "kept", Storage::Flush::yes);
    // The save was written after the one that fails, so reading it back shows that the failure did
    // not hold up later writes.
    EXPECT_EQ(storage.Read("/save"), "kept");
    EXPECT_THAT(log, testing::HasSubstr(storage.PathOf("/taken")));
}

TEST_F(DiskStorageTest, WhatIsNotAFileStillExistsAndIsRefusedWithoutWaitingAndNamedInTheError)
{
    std::filesystem::create_directories(storage.PathOf("/folder"));
    const WatchedPipe pipe(storage.PathOf("/pipe"));
    // Reading this device would never come to an end, and a pipe without a writer would block, so
    // the storage has to refuse them before it reads.
    std::filesystem::create_symlink("/dev/zero", storage.PathOf("/device"));
    std::filesystem::create_symlink(storage.PathOf("/nowhere"), storage.PathOf("/dangling"));
    std::filesystem::create_symlink(storage.PathOf("/looping"), storage.PathOf("/looping"));
    MakeSocket(storage.PathOf("/socket"));
    for (const char* name : {"/folder", "/pipe", "/device", "/dangling", "/looping", "/socket"}) {
        SCOPED_TRACE(name);
        // The links that dangle or loop count as existing too, although following them leads to no
        // file: the name itself is taken.
        EXPECT_TRUE(storage.Exists(name));
        EXPECT_THAT([&] { storage.Read(name); },
                    testing::ThrowsMessage<Storage::NotAFile>(testing::HasSubstr(storage.PathOf(name))));
    }

    // A file's own failure, through a link or not, may pass and says nothing of what the file holds.
    storage.Write("/file", "kept", Storage::Flush::no);
    storage.TakeLandings(true);
    std::filesystem::create_symlink(storage.PathOf("/file"), storage.PathOf("/link"));
    RefuseReadsOf(storage.PathOf("/file"));
    for (const char* name : {"/file", "/link"}) {
        SCOPED_TRACE(name);
        try {
            storage.Read(name);
            // A read that succeeds is wrong here as well, as the file has just been made
            // unreadable.
            ADD_FAILURE() << "read";
        } catch (const Storage::NotAFile&) {
            ADD_FAILURE() << "taken for something else than a file";
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code(), std::errc::permission_denied);
        }
    }
    // Once reads are allowed again the content comes back through the link, so the refusal changed
    // nothing in the file.
    AcceptReadsOf(storage.PathOf("/file"));
    EXPECT_EQ(storage.Read("/link"), "kept");
}

TEST_F(DiskStorageTest, AWriteNeverGoesThroughALinkNorIsStoppedByWhatWasLeftInTheWay)
{
    const std::string outside = folder.Path() / "outside";
    // Each case puts something at the path of the draft, which the next write then finds in its
    // way.
    const struct {
        const char* what;
        std::function<void(const std::string& draft)> leave;
    } leftovers[] = {
        {"a link", [&](const std::string& draft) { std::filesystem::create_symlink(outside, draft); }},
        {"a hard link", [&](const std::string& draft) { std::filesystem::create_hard_link(outside, draft); }},
        {"a stale draft", [](const std::string& draft) { std::ofstream(draft) << "stale"; }},
        {"an empty folder", [](const std::string& draft) { std::filesystem::create_directory(draft); }},
        {"a folder",
         [](const std::string& draft) {
             std::filesystem::create_directory(draft);
             std::ofstream(draft + "/inside") << "kept";
         }},
    };
    for (const auto& [what, leave] : leftovers) {
        SCOPED_TRACE(what);
        // Written anew for each case, as the hard link needs an existing file. A write that went
        // through either kind of link would change this text.
        std::ofstream(outside) << "not a save";
        storage.Write("/save", "old", Storage::Flush::yes);
        ASSERT_EQ(storage.Read("/save"), "old");
        // Placed after the first write, so that an old save exists and the second write is the one
        // that meets the leftover.
        leave(storage.PathOf("/save.tmp"));
        storage.Write("/save", "new", Storage::Flush::yes);
        EXPECT_EQ(storage.Read("/save"), "new");
        // The file lies outside the storage's own folder, so a second storage on the parent folder
        // reads it.
        EXPECT_EQ(DiskStorage(folder.Path()).Read("/outside"), "not a save");
        EXPECT_FALSE(storage.Exists("/save.tmp"));
    }
    // The folder with something in it comes last and is moved aside, not deleted, with its content
    // intact.
    EXPECT_EQ(storage.Read("/save.tmp.damaged-1/inside"), "kept");
}

TEST_F(DiskStorageTest, MovingAsideKeepsEveryCopy)
{
    storage.Write("/save", "first", Storage::Flush::no);
    const std::string first = storage.MoveAside("/save");
    storage.Write("/save", "second", Storage::Flush::no);
    // The same name is moved aside a second time, so the storage has to choose a new one, or the
    // first copy would be lost.
    const std::string second = storage.MoveAside("/save");

    EXPECT_EQ(storage.Read(first), "first");
    EXPECT_EQ(storage.Read(second), "second");
    EXPECT_FALSE(storage.Exists("/save"));
}

} // namespace
} // namespace qv
