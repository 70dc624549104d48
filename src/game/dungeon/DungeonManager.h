#pragma once

#include "engine/async/Wait.h"
#include "engine/draw/Sprite.h"
#include "game/core/GameComponent.h"
#include "game/core/save/Records.h"
#include "game/dungeon/Biomes.h"

#include <array>

namespace qv {

class Image;
class SpriteRenderer;

struct Dungeon {
    /// Its marker on the world map.
    Handle<Object> marker;
    int biome = Biomes::GREENLANDS_INTERIOR;
    int difficulty = 1;
};

/// Owns the world of a run: the thirteen dungeons, the room plan of the current one, and the moves from
/// one to the next with their scenes on the world map and the flying carpet.
class DungeonManager : public GameComponent {
public:
    // The location view. The hero figure is a child of the carpet.
    Handle<Object> wolrdContainer, world, flyingCarpet, hero;
    Handle<Object> defaultWorldLocation, greenLandsCityWorldLocation, greenLandsWorldLocation, snowWorldLocation,
        snowMountainWorldLocation, snowCityWorldLocation, snowVillageWorldLocation, desertWorldLocation,
        desertCityWorldLocation, desertMountainWorldLocation, desertVillageWorldLocation, swampWorldLocation,
        swampCityWorldLocation, volcanoWorldLocation;

    // The world map
    Handle<Object> worldMapContainer, worldMap, firstMarker;
    /// Holds the dots of the path and the dungeons' markers, "marker1" to "marker13", in the order in which
    /// they are reached.
    Handle<Object> heroPathContainer;
    std::vector<Handle<SpriteRenderer>> heroPathMarkers;
    Sprite markerFight, markerFightDefeated;
    float initialZoom = 1;
    float enterDungeonZoom = 7;
    Handle<Object> reviveEffect;
    Handle<Image> reviveEffectIcon;

    std::array<Dungeon, Biomes::COUNT> dungeons;
    int currentDungeonIndex = 0;
    Dungeon currentDungeon;
    RoomPlan currentDungeonRooms;
    /// The volcano's slots from this one on are its second part.
    static constexpr int nbRoomsNormalDungeon = 14;

    // Moves
    Task StartNewGame();
    /// Continues the saved run, straight in its room.
    void Load();
    Task EnterDungeon();
    /// After the last dungeon it wins the run.
    Task LoadNextDungeon(bool skipDeparture);
    /// The free revive: the current dungeon begins again with a new plan.
    Task Revive();
    void SetCurrentDungeon(int index);
    Sprite GetReviveIconFromReviveIndex(int dungeonIndex) const;

    // Plans
    static int PlanLength(int biome);
    static RoomPlan GenerateDungeon(int biome);
    /// The room types behind the doors of the current room; none in the last room of the plan.
    std::vector<int> GetNextRoomChoices() const;

    // Scenes. The player can skip each; they leave the game paused and the input blocked.
    Task WorldLocationDepartureAnimation();
    Task WorldLocationArrivalAnimation();
    Task WorldTravelAnimation(Handle<Object> from, Handle<Object> destination, bool newRun);
    Task WorldTravelAnimationFromRevive(int dungeonIndexBeforeRevive, Handle<Object> reviveDungeonMarker,
                                        Sprite reviveSprite);
    /// -1 stands for the biome of the current dungeon.
    void ShowCurrentWorldLocation(int _biome);

    // Debug
    Task TrailerCin();
    static void PrintCurrentDungeon(const RoomPlan& dungeonRooms);
    void GetEnemiesXPsByDungeon() const;

private:
    void Start() override;
    /// Shows the rooms, the location or the map, and hides the other two.
    void ShowView(const Handle<Object>& view);
    void StopTravelSounds();

    void BeginScene();
    Task CoverScreen();
    /// Fades the black screen and waits for it.
    Task FadeTo(float alpha);
    /// One wait in several parts, cut short between them when the player has skipped the scene.
    Task WaitUnlessSkipped(Milliseconds first, Milliseconds second, Milliseconds third = 0ms);

    void ShowLocationWithCarpet();
    void SetFigureWalking(bool walking);

    void HidePath();
    /// Shows the path as far as that dungeon's marker, with the dungeons before it cleared.
    void ShowPathUpTo(const Handle<Object>& marker);
    void ShowMapAt(const Object& marker);
    void StampMarker(Object& marker, Sprite sprite);
    Task ZoomInto(Handle<Object> marker);
};

} // namespace qv
