#include "engine/core/Lists.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/dungeon/Biomes.h"
#include "game/dungeon/RoomTypes.h"
#include "support/GameTest.h"

#include <algorithm>

namespace qv {
namespace {

/// The props that come in a dress for some regions, by the name of the green lands' picture, and those regions.
/// A dress adds the region's name to that picture's; the other regions show the plain one.
const std::vector<std::string> EVERY_REGION{"Snow", "Swamp", "Desert", "Volcano"};
const std::map<std::string, std::vector<std::string>> FAMILIES{
    {"villageHouse1", EVERY_REGION}, {"villageHouse2", EVERY_REGION}, {"signpost", EVERY_REGION},
    {"tent", EVERY_REGION},          {"pond", EVERY_REGION},          {"herbsBush1", EVERY_REGION},
    {"herbsBush2", EVERY_REGION},    {"metalRock1", {"Snow"}},        {"metalRock2", {"Snow"}},
    {"metalRock3", {"Snow"}},        {"metalRock4", {"Snow"}},        {"incomingHerb", EVERY_REGION},
    {"smallHerb1", EVERY_REGION},    {"smallHerb2", EVERY_REGION},
};

class RegionalPropsTest : public GameTest {
protected:
    /// The props on screen that belong to a family, as family and region.
    static std::vector<std::pair<std::string, std::string>> ShownDresses()
    {
        std::vector<std::pair<std::string, std::string>> dresses;
        for (const SpriteRenderer* picture : FindAll<SpriteRenderer>()) {
            if (!picture->sprite || !picture->Owner().IsActiveInHierarchy())
                continue;
            const std::string& name = picture->sprite.Name();
            for (const auto& [family, regions] : FAMILIES) {
                if (name == "props/" + family)
                    dresses.emplace_back(family, "");
                for (const std::string& region : regions)
                    if (name == "props/" + family + region)
                        dresses.emplace_back(family, region);
            }
        }
        return dresses;
    }
};

TEST_F(RegionalPropsTest, EveryRoomShowsTheDressOfItsRegionAndNoOther)
{
    struct Room {
        int type;
        std::vector<std::string> families;
        /// Of these the room shows at least one.
        std::vector<std::string> someOf = {};
    };
    // The gathering rooms draw their props by chance, so they only promise some.
    const std::vector<Room> rooms{
        {RoomTypes::STARTING, {"villageHouse1", "villageHouse2", "signpost"}},
        {RoomTypes::FIRECAMP, {"tent"}},
        {RoomTypes::FISHING, {"pond"}},
        {RoomTypes::HERBS, {}, {"incomingHerb", "smallHerb1", "smallHerb2"}},
        {RoomTypes::MINING, {}},
    };
    const std::vector<std::pair<int, std::string>> regions{
        {Biomes::GREENLANDS, ""},   {Biomes::SNOW_VILLAGE, "Snow"}, {Biomes::SWAMP_INTERIOR, "Swamp"},
        {Biomes::DESERT, "Desert"}, {Biomes::VOLCANO, "Volcano"},
    };
    for (const auto& [biome, region] : regions) {
        for (const Room& room : rooms) {
            SCOPED_TRACE(fmt::format("room {} in biome {}", room.type, biome));
            Enter(RunInRoom(room.type, biome));
            const auto dresses = ShownDresses();
            EXPECT_FALSE(dresses.empty());
            std::set<std::string> families;
            for (const auto& [family, dress] : dresses) {
                const bool hasDress = Contains(FAMILIES.at(family), region);
                EXPECT_EQ(dress, hasDress ? region : "") << family;
                families.insert(family);
            }
            for (const std::string& family : room.families)
                EXPECT_TRUE(families.contains(family)) << family;
            if (!room.someOf.empty()) {
                const auto shown = [&families](const std::string& family) { return families.contains(family); };
                EXPECT_TRUE(std::ranges::any_of(room.someOf, shown));
            }
        }
    }
}

} // namespace
} // namespace qv
