#include "platform/FolderLock.h"

#include "harness/TempFolder.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

TEST(FolderLock, KeepsASecondHolderOffUntilItIsReleased)
{
    const TempFolder folder;
    const std::filesystem::path saves = folder.Path() / "saves";
    {
        const FolderLock first(saves);
        EXPECT_THAT([&] { FolderLock second(saves); },
                    testing::ThrowsMessage<FolderLock::Taken>(testing::HasSubstr(saves.string())));
        // A lock on another folder is another lock.
        const FolderLock elsewhere(folder.Path());
    }
    const FolderLock again(saves);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves), {}), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(saves / FolderLock::FILE_NAME));
}

} // namespace
} // namespace qv
