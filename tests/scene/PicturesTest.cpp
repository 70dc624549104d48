/*
 * Searches the scene sources for quoted picture names and makes a sprite of each, so a wrong name
 * fails with its file.
 */
#include "support/GameTest.h"

#include <fstream>
#include <regex>

namespace qv {
namespace {

using PicturesTest = GameTest;

/// Starting the game finds most broken references, but not those of templates that are built later.
TEST_F(PicturesTest, EveryPictureThatTheSourcesNameExists)
{
    Boot();
    // A name followed by a plus is only the start of a longer one, so it is skipped.
    const std::regex picture(
        R"re("((ui|fx|props|doors|rooms|world|icons|skills|characters|achievements)/\w+)"(?! ?\+))re");
    int named = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(QUORVANE_SOURCE_DIR "/src/scene")) {
        if (!file.is_regular_file())
            continue;
        std::ifstream source(file.path());
        for (std::string line; std::getline(source, line);) {
            if (line.find('/') == std::string::npos)
                continue;
            for (std::sregex_iterator match(line.begin(), line.end(), picture), end; match != end; ++match, ++named)
                EXPECT_NO_THROW(Sprite((*match)[1].str())) << (*match)[1] << " in " << file.path();
        }
    }
    // Without this, a pattern that matches nothing would pass.
    EXPECT_GT(named, 0);
}

} // namespace
} // namespace qv
