/*
 * Writes a bitmap to a picture file and reads it back, checking the stored levels, the solid part
 * and what happens to a file cut short. The fixture writes the file before each test, so a test
 * that changes the bitmap must write it again.
 */
#include "platform/draw/PictureFile.h"
#include "harness/TempFolder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class PictureFileTest : public ::testing::Test {
protected:
    PictureFileTest()
    {
        // A gradient, which must be stored exactly or it would show bands.
        for (int y = 0; y < bitmap.size.y; ++y)
            for (int x = 0; x < bitmap.size.x; ++x)
                bitmap.At(x, y) = {static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 2 / 3), 9, 255};
        PictureFile::Write(path, bitmap);
    }

    TempFolder folder;
    std::filesystem::path path = folder.Path() / "test.picture";
    // Both sides are odd, so halving has to round: 37 becomes 19, the size asked for below.
    Bitmap bitmap{{37, 301}};
};

TEST_F(PictureFileTest, EachLevelOfAnOddSizedPictureComesBackAsItWas)
{
    const PictureFile file(path);
    EXPECT_EQ(file.SolidPartOf(1), (Rect{Vec2(0), Vec2(1)}));
    EXPECT_EQ(file.Read(file.LevelFor(1000)).pixels, bitmap.pixels);
    EXPECT_EQ(file.Read(file.LevelFor(19)).pixels, bitmap.Halved().pixels);
    EXPECT_EQ(file.Read(file.LevelFor(0)).pixels, bitmap.Halved().Halved().pixels);
}

TEST_F(PictureFileTest, TheSolidPartKeepsClearOfAHole)
{
    // One step below 255 already counts as a hole. Row 100 ends at 101 / 301, and the solid part
    // must start beyond that.
    bitmap.At(20, 100).a = 254;
    PictureFile::Write(path, bitmap);
    const Rect solid = PictureFile(path).SolidPartOf(0);
    EXPECT_GT(solid.min.y, 101.5f / 301);
    EXPECT_LT(solid.min.y, 0.4f);
    EXPECT_EQ(solid.max, Vec2(1));
}

TEST_F(PictureFileTest, AFileThatIsCutShortThrows)
{
    for (const int length : {120, 5}) {
        std::filesystem::resize_file(path, length);
        EXPECT_THROW(PictureFile(path).Read(0), std::runtime_error) << length;
    }
}

} // namespace
} // namespace qv
