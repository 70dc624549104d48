/*
 * Builds the views outside the rooms: the sceneries that the hero travels through on a carpet, the
 * world map with the path across it, and the revive effect. All of them are stored in the dungeon
 * manager, which BuildDungeon must have created. The sceneries and the effect start hidden. The
 * path's points come from a data file, so its course can change without changes to the code.
 */
#include "engine/Engine.h"
#include "engine/ports/Storage.h"
#include "game/dungeon/DungeonManager.h"
#include "scene/Builders.h"
#include "scene/kit/Props.h"

#include <nlohmann/json.hpp>

namespace qv {
namespace {

/// Keeps the waiting carpet in sight on the shortest screen.
constexpr float LOCATION_RISE = 1.3f;
constexpr float LANDMARK_HEIGHT = 5;
/// Where the landmark's entrance meets the ground, from the middle of its picture.
constexpr float THRESHOLD_LEVEL = -2.7f;
/// Enough ground for the tallest screen, from the start of the arrival to the departure.
constexpr int TILES_BELOW_LANDMARK = 3;
constexpr int TILES_ABOVE_LANDMARK = 2;

/// The colour along the edges of the map.
constexpr Color SEA = Color::Rgb(0x2f6f8f);
constexpr Vec2 SEA_SIZE{16, 28};

Object& AddScenery(Object& world, const std::string& place)
{
    Object& scenery = world.AddChild(place + "WorldLocation", {0, LANDMARK_HEIGHT});
    // Six copies of the ground are stacked, from tile -3 to tile 2, with tile 0 centred on the
    // landmark. If the picture is 10 units high, the centres run from -30 to 20 and the ground
    // covers -35 to 25, measured from the landmark.
    const Sprite ground("world/" + place + "Ground");
    for (int tile = -TILES_BELOW_LANDMARK; tile <= TILES_ABOVE_LANDMARK; ++tile)
        AddBackdropSides(
            AddSprite(scenery, "ground", ground.Name(), {0, tile * ground.WorldSize().y}, SortingOrders::BACKDROP));
    // The hero walks up to it on arriving and comes out from behind it on leaving.
    AddProp(scenery, "landmark", "world/" + place + "Landmark").Owner().footLevel = THRESHOLD_LEVEL;
    // All sceneries lie at the same spot, so each starts hidden.
    scenery.SetActive(false);
    return scenery;
}

void AddLocationView(const Stage& stage, DungeonManager& dungeon)
{
    dungeon.wolrdContainer = stage.world.AddChild("wolrdContainer", {0, LOCATION_RISE});
    // The world and the carpet are separate children of the container, so the scenery can move
    // while the carpet and its hero stay in place.
    Object& world = dungeon.wolrdContainer->AddChild("world");
    dungeon.world = world;
    dungeon.defaultWorldLocation = AddScenery(world, "default");
    dungeon.greenLandsCityWorldLocation = AddScenery(world, "greenLandsCity");
    dungeon.greenLandsWorldLocation = AddScenery(world, "greenLands");
    dungeon.snowWorldLocation = AddScenery(world, "snow");
    dungeon.snowCityWorldLocation = AddScenery(world, "snowCity");
    dungeon.snowMountainWorldLocation = AddScenery(world, "snowMountain");
    dungeon.snowVillageWorldLocation = AddScenery(world, "snowVillage");
    dungeon.swampCityWorldLocation = AddScenery(world, "swampCity");
    dungeon.swampWorldLocation = AddScenery(world, "swamp");
    dungeon.desertWorldLocation = AddScenery(world, "desert");
    dungeon.desertCityWorldLocation = AddScenery(world, "desertCity");
    dungeon.desertMountainWorldLocation = AddScenery(world, "desertMountain");
    dungeon.desertVillageWorldLocation = AddScenery(world, "desertVillage");
    dungeon.volcanoWorldLocation = AddScenery(world, "volcano");

    dungeon.flyingCarpet = dungeon.wolrdContainer->AddChild("flyingCarpet");
    AddSprite(*dungeon.flyingCarpet, "carpet", "world/carpet", {0, -0.3f}, SortingOrders::DECORATION);
    // This is a second figure for the travel view, apart from the player that BuildHero makes. It
    // starts with the paladin's picture, and its animator gets no controller here.
    dungeon.hero = AddProp(*dungeon.flyingCarpet, "hero", stage.ressources.paladinSkin_sprite.Name()).Owner();
    dungeon.hero->scale = Vec2(1.8f);
    dungeon.hero->Add<Animator>();
}

/// The path is given in the coordinates of the map's picture, from its top left corner.
void AddHeroPath(DungeonManager& dungeon, Sprite map)
{
    const auto add = [&](std::string name, Sprite sprite, const nlohmann::json& point) -> Object& {
        // Moves the origin to the middle of the picture, then flips y, which grows downward in the
        // picture and upward in the world. On a map of 1000 by 800 the point (600, 300) becomes
        // (100, -100), then (100, 100), before the division into world units.
        const Vec2 fromCenter = Vec2(point.at(0).get<float>(), point.at(1).get<float>()) - map.Size() / 2.0f;
        const Vec2 at = Vec2(fromCenter.x, -fromCenter.y) / CANVAS_UNITS_PER_WORLD_UNIT;
        return AddSprite(*dungeon.heroPathContainer, std::move(name), sprite.Name(), at, SortingOrders::DECORATION)
            .Owner();
    };
    // Missing keys and text that is not valid JSON throw here, so a bad file stops the building of
    // the scene.
    const auto path = nlohmann::json::parse(Engine::Current().ports.assets.Read("/data/world-map.json"));
    dungeon.firstMarker = add("firstMarker", Sprite("world/markerStart"), path.at("start"));
    int number = 0;
    for (const auto& leg : path.at("dungeons")) {
        for (const auto& dot : leg.at("dots"))
            add("pathDot", Sprite("world/pathDot"), dot);
        // Markers are numbered from 1 in the order of the file, so the first leg ends at marker1.
        // The dots of a leg are added before its marker, which keeps the container's children in
        // the order of the path.
        add("marker" + std::to_string(++number), dungeon.markerFight, leg.at("marker"));
    }
}

void AddWorldMap(const Stage& stage, DungeonManager& dungeon)
{
    dungeon.worldMapContainer = stage.world.AddChild("worldMapContainer");
    AddFill(*dungeon.worldMapContainer, "sea", SEA, {Vec2(0), SEA_SIZE}).sortingOrder = SortingOrders::BACKDROP;
    SpriteRenderer& map =
        AddSprite(*dungeon.worldMapContainer, "worldMap", "world/map", Vec2(0), SortingOrders::GROUND);
    dungeon.worldMap = map.Owner();
    // Hangs on the map itself, so the path moves and scales with it, and points measured from the
    // map's middle need no further shift.
    dungeon.heroPathContainer = map.Owner().AddChild("heroPathContainer");
    // Has to be set before AddHeroPath, which uses it for each dungeon's marker.
    dungeon.markerFight = Sprite("world/markerFight");
    dungeon.markerFightDefeated = Sprite("world/markerFightDefeated");
    AddHeroPath(dungeon, map.sprite);
}

void AddReviveEffect(const Stage& stage, DungeonManager& dungeon)
{
    Object& effect = AddBox(stage.effects, "reviveEffect", {});
    dungeon.reviveEffect = effect;
    // Added from back to front: a wide glow, the disc, a ring of the same size as the disc, and a
    // smaller icon inside them. The icon has no picture yet, so the dungeon manager keeps a
    // reference to it.
    AddImage(effect, "glow", "ui/glow", {{0, 0}, {760, 760}}, Palette::GOLD);
    AddImage(effect, "disc", "ui/skillNode", {{0, 0}, {330, 330}});
    AddImage(effect, "ring", "ui/skillRing", {{0, 0}, {330, 330}}, Palette::GOLD);
    dungeon.reviveEffectIcon = AddIcon(effect, "reviveEffectIcon", {{0, 0}, {210, 210}});
    effect.SetActive(false);
}

} // namespace

void BuildWorld(const Stage& stage)
{
    // The reference is taken once and passed on, so the field must already be filled when this
    // runs.
    DungeonManager& dungeon = *stage.game.dungeonManager;
    AddLocationView(stage, dungeon);
    AddWorldMap(stage, dungeon);
    AddReviveEffect(stage, dungeon);
}

} // namespace qv
