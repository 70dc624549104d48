/*
 * Plays the scenes at a dungeon's place in the world: the hero boards the carpet and flies off, or
 * lands and walks away, and a trailer tours five places. Each scene sets its own start positions,
 * starts tweens that run by themselves, and waits alongside them. Skipping is a flag that the
 * departure and the arrival check between steps; they then return at once, with their tweens still
 * running. The place and the sound of the steps come from `currentDungeon`, so a departure has to
 * play before that changes and an arrival after it.
 */
#include "engine/async/Tween.h"
#include "engine/core/Lists.h"
#include "game/combat/hero/PlayerController.h"
#include "game/combat/hero/Skin.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"

namespace qv {
namespace {

/// The hero figure's height on the carpet when it rides.
constexpr float RIDING_HEIGHT = 0.224f;

} // namespace

void DungeonManager::ShowCurrentWorldLocation(int _biome)
{
    // Indexed by the biome's number, so the order here has to match the constants in `Biomes`.
    const std::array byBiome{greenLandsCityWorldLocation, greenLandsWorldLocation,     snowWorldLocation,
                             snowCityWorldLocation,       snowMountainWorldLocation,   snowVillageWorldLocation,
                             swampCityWorldLocation,      swampWorldLocation,          desertWorldLocation,
                             desertCityWorldLocation,     desertMountainWorldLocation, desertVillageWorldLocation,
                             volcanoWorldLocation};
    const int biome = _biome == -1 ? currentDungeon.biome : _biome;
    for (int i = 0; i < Count(byBiome); ++i)
        byBiome[i]->SetActive(i == biome);
    // A number outside 0 to 12 has hidden all thirteen places above, so the default one stands in.
    defaultWorldLocation->SetActive(biome < 0 || biome >= Count(byBiome));
}

void DungeonManager::ShowLocationWithCarpet()
{
    ShowView(wolrdContainer);
    ShowCurrentWorldLocation(-1);
    // The arrival and the trailer leave the hero hidden, and a skipped scene can leave tweens
    // running that would drag these objects away from the start positions the caller sets next.
    for (const auto& moving : {world, flyingCarpet, hero}) {
        moving->SetActive(true);
        Tween::Cancel(moving);
    }
    hero->Get<SpriteRenderer>()->sprite = Hero().skin->sprite;
    hero->Get<Animator>()->SetController(Hero().skin->animator);
}

void DungeonManager::SetFigureWalking(bool walking)
{
    hero->Get<Animator>()->SetBool("isWalking", walking);
    if (walking)
        Audio().PlayFootStep(AudioManager::WALKING_STEP_DELAY,
                             AudioManager::GetWorldStepTypeFromBiome(currentDungeon.biome));
    else
        Audio().StopFootStep();
}

Task DungeonManager::WorldLocationDepartureAnimation()
{
    BeginScene();
    gameManager->roomsManager->ClearSpawnedItems();
    ShowLocationWithCarpet();
    Audio().windNoise->Play();
    SetFigureWalking(true);
    world->position = {0, -18.97f};
    flyingCarpet->position = {0, -9.5f};
    flyingCarpet->scale = Vec2(1);
    hero->position = {0, -3};
    co_await Delay(10ms);
    if (gameManager->skipCinematic)
        co_return;

    // The hero's position is relative to the carpet, so it climbs from 3 units below to its seat.
    // The tween takes 1 second, which is what 600 and 400 ms add up to.
    Tween::MoveY(hero, RIDING_HEIGHT, 1);
    co_await WaitUnlessSkipped(600ms, 400ms);
    if (gameManager->skipCinematic)
        co_return;

    SetFigureWalking(false);
    Audio().carpetArrival->Play();
    co_await Delay(200ms);
    if (gameManager->skipCinematic)
        co_return;

    // The flight lasts 2 seconds but the wait only 1.5, so the screen starts to darken while the
    // carpet is still moving.
    Tween::MoveY(flyingCarpet, 11, 2);
    co_await WaitUnlessSkipped(750ms, 750ms);
    if (gameManager->skipCinematic)
        co_return;
    co_await FadeTo(1);
}

Task DungeonManager::WorldLocationArrivalAnimation()
{
    BeginScene();
    Audio().carpetArrival->Play();
    Audio().windNoise->Play();
    co_await CoverScreen();

    ShowLocationWithCarpet();
    SetFigureWalking(false);
    hero->position = {0, RIDING_HEIGHT};
    flyingCarpet->position = {0, -9};
    flyingCarpet->scale = Vec2(2);
    world->position = {0, 20};
    // Not awaited, so the picture clears while the world is already sliding in.
    gameManager->FadeBlackScreen(0);
    co_await Delay(10ms);

    Tween::MoveY(world, 0, 1.5f);
    Tween::Scale(flyingCarpet, 1, 1.5f);
    co_await WaitUnlessSkipped(300ms, 450ms, 750ms);
    if (gameManager->skipCinematic)
        co_return;

    Tween::MoveY(flyingCarpet, -0.5f, 0.85f);
    co_await WaitUnlessSkipped(425ms, 425ms);
    if (gameManager->skipCinematic)
        co_return;

    SetFigureWalking(true);
    Tween::MoveY(hero, 3.2f, 1);
    co_await WaitUnlessSkipped(500ms, 500ms);
    if (gameManager->skipCinematic)
        co_return;

    hero->SetActive(false);
    SetFigureWalking(false);
    co_await FadeTo(1);
}

Task DungeonManager::TrailerCin()
{
    BeginScene();
    // The tour never looks at the skip flag, so the button has to go.
    gameManager->skipCinematicButton->SetActive(false);
    ShowView(wolrdContainer);
    hero->SetActive(false);
    flyingCarpet->SetActive(false);
    gameManager->SetBlackScreen(0);

    static constexpr std::array TOUR{Biomes::GREENLANDS_INTERIOR, Biomes::SNOW, Biomes::SWAMP_INTERIOR,
                                     Biomes::DESERT_VILLAGE, Biomes::VOLCANO};
    for (const int biome : TOUR) {
        ShowCurrentWorldLocation(biome);
        Tween::Cancel(world);
        world->position = {0, 10};
        Tween::MoveY(world, 0, 1.25f);
        // As long as the slide, so the five places take 6.25 seconds in all.
        co_await Delay(1250ms);
    }
    gameManager->ReturnToTileScreen();
}

} // namespace qv
