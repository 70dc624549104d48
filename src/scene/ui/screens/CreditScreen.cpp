/*
 * Builds the credits as one long page inside a clipped body, from a table of sections. The page
 * starts with no height and grows as each box is requested, so the order of the calls is the order
 * on the screen. Each credit becomes a button that passes its link to the controller.
 */
#include "game/ui/screens/CredtitScreenController.h"
#include "scene/Builders.h"
#include "scene/kit/Frames.h"

namespace qv {
namespace {

struct Credit {
    const char* name;
    const char* licence;
    const char* link;
};

struct Section {
    const char* headingKey;
    std::vector<Credit> credits;
};

// Headings are text keys, while names and licences are set on their labels as they stand.
const std::vector<Section> SECTIONS{
    {"credits-libraries",
     {{"SDL, SDL_image, SDL_ttf", "zlib", "https://www.libsdl.org/"},
      {"OpenAL Soft", "LGPL 2+", "https://openal-soft.org/"},
      {"Ogg Vorbis", "BSD 3-Clause", "https://xiph.org/vorbis/"},
      {"libunibreak", "zlib", "https://github.com/adah1972/libunibreak"},
      {"Zstandard", "BSD 3-Clause", "https://github.com/facebook/zstd"},
      {"JSON for Modern C++", "MIT", "https://github.com/nlohmann/json"},
      {"{fmt}", "MIT", "https://fmt.dev/"},
      {"GLM", "MIT", "https://github.com/g-truc/glm"},
      {"CLI11", "BSD 3-Clause", "https://github.com/CLIUtils/CLI11"}}},
    {"credits-fonts",
     {{"Roboto Slab", "Apache 2.0", "https://github.com/googlefonts/robotoslab"},
      {"Noto Sans CJK", "SIL Open Font License 1.1", "https://github.com/notofonts/noto-cjk"}}},
    {"credits-instruments", {{"MuseScore General SoundFont", "MIT", "https://musescore.org/"}}},
};

} // namespace

void BuildCreditScreen(const Stage& stage)
{
    const auto [root, body] = AddMenuScreen(stage, "CreditScreen", "credits");
    auto& screen = root.Add<CredtitScreenController>();
    stage.game.CreditScreen = root;
    body.clipsChildren = true;

    Object& page = AddBox(body, "scrollingContainer", {{0, 0}, {0, 0}, Anchor::TOP});
    page.pivot = Anchor::TOP;
    screen.scrollingContainer = page;
    // Reserves the next strip of the page and returns its box, with a gap of 16 above it. The
    // first call, for 300, grows the page to 316 and centres the box at 150 - 316 = -166, so it
    // spans -16 to -316. The next, for 190, spans -332 to -522.
    const auto nextBox = [&page](float height) {
        page.size.y += height + 16;
        return Box{{0, height / 2 - page.size.y}, {920, height}, Anchor::TOP};
    };

    AddImage(page, "logo", "ui/logo", nextBox(300));
    AddText(page, "credits-text", nextBox(190));
    for (const Section& section : SECTIONS) {
        AddText(page, section.headingKey, nextBox(120), {56, Palette::GOLD, Align::center, Align::end});
        for (const Credit& credit : section.credits) {
            // The link is copied as a pointer to a string literal, so it stays valid for as long
            // as the button exists.
            Button& button = AddButton(page, "linkButton", nextBox(150), {},
                                       [&screen, link = credit.link] { screen.OpenLink(link); });
            AddLabel(*button.face, "name", {{0, 30}, {840, 60}}, {46}).SetText(credit.name);
            AddLabel(*button.face, "licence", {{0, -28}, {840, 52}}, {40, Palette::LIGHT_CREAM})
                .SetText(credit.licence);
        }
    }
    // Leaves a margin under the last button once every box has been placed.
    page.size.y += 60;
}

} // namespace qv
