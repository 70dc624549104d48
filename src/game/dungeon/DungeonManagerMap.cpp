/*
 * Plays the journeys on the world map: the path grows marker by marker to the next dungeon, or a
 * revive effect plays, and the view then zooms into the dungeon's marker. Both journeys cover the
 * screen, place the map and the path, uncover it, animate, and end in `ZoomInto`, which fades to
 * black. The order of `heroPathMarkers` is the order of the path, and an active marker is one that
 * the path has reached.
 */
#include "engine/async/Tween.h"
#include "engine/draw/Image.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/dungeon/DungeonManager.h"

namespace qv {

void DungeonManager::HidePath()
{
    for (const auto& marker : heroPathMarkers)
        marker->SetActive(false);
}

// `passed` turns false at the marker itself, after it was switched on: it is shown, but as a fight
// still to come. Those after it are hidden and reset to the fight sprite, which undoes an earlier
// run. Dots carry neither fight sprite and keep their own.
void DungeonManager::ShowPathUpTo(const Handle<Object>& marker)
{
    bool passed = true;
    for (const auto& each : heroPathMarkers) {
        each->SetActive(passed);
        passed = passed && &each->Owner() != marker.Get();
        if (each->sprite == markerFight || each->sprite == markerFightDefeated)
            each->sprite = passed ? markerFightDefeated : markerFight;
    }
}

void DungeonManager::ShowMapAt(const Object& marker)
{
    ShowView(worldMapContainer);
    Tween::Cancel(worldMap);
    worldMap->scale = Vec2(initialZoom);
    // Moving the map by the marker's scaled offset, reversed, centres the marker: one at (3, 2)
    // puts the map at (-3, -2) with a zoom of 1.
    worldMap->position = -marker.position * initialZoom;
}

void DungeonManager::StampMarker(Object& marker, Sprite sprite)
{
    Audio().mapMarkerFightAppear->Play();
    gameManager->ShakeCamera();
    marker.Get<SpriteRenderer>()->sprite = sprite;
}

Task DungeonManager::ZoomInto(Handle<Object> marker)
{
    Audio().mapZoomIn->Play();
    Tween::Scale(worldMap, enterDungeonZoom, 1).SetEase(Ease::inQuad);
    // Scale and position share duration and easing, so a marker that starts in the centre stays
    // there all the way in. With different ones it would drift during the zoom.
    Tween::Move(worldMap, -marker->position * enterDungeonZoom, 1).SetEase(Ease::inQuad);
    co_await Delay(400ms);
    if (gameManager->skipCinematic)
        co_return;
    co_await FadeTo(1);
}

Task DungeonManager::WorldTravelAnimation(Handle<Object> from, Handle<Object> destination, bool newRun)
{
    BeginScene();
    co_await CoverScreen();
    ShowMapAt(newRun ? *destination : *from);
    ShowPathUpTo(from);
    co_await FadeTo(0);
    if (gameManager->skipCinematic)
        co_return;

    if (!newRun) {
        co_await Delay(1000ms);
        if (gameManager->skipCinematic)
            co_return;
        StampMarker(*from, markerFightDefeated);
        co_await Delay(1000ms);
        if (gameManager->skipCinematic)
            co_return;
    }

    // `ShowPathUpTo` left everything up to `from` active, so skipping active markers starts the
    // walk right after it. The destination has to lie further along the path, as the loop breaks
    // off only there.
    for (const auto& marker : heroPathMarkers) {
        Object& place = marker->Owner();
        if (place.IsActive())
            continue;
        // On a new run the map is already centred on the destination and stays still while the
        // path grows.
        if (!newRun)
            Tween::Move(worldMap, -place.position * initialZoom, 0.3f);
        co_await Delay(300ms);
        if (gameManager->skipCinematic)
            co_return;
        place.SetActive(true);
        // Leaves before the sound of an ordinary dot, because `StampMarker` plays the
        // destination's own.
        if (&place == destination.Get())
            break;
        Audio().mapMarkerAppear->Play();
    }

    StampMarker(*destination, markerFight);
    co_await Delay(1000ms);
    if (gameManager->skipCinematic)
        co_return;
    co_await ZoomInto(destination);
}

Task DungeonManager::WorldTravelAnimationFromRevive(int dungeonIndexBeforeRevive, Handle<Object> reviveDungeonMarker,
                                                    Sprite reviveSprite)
{
    BeginScene();
    co_await CoverScreen();
    ShowMapAt(*dungeons.at(dungeonIndexBeforeRevive).marker);
    ShowPathUpTo(reviveDungeonMarker);
    co_await FadeTo(0);
    if (gameManager->skipCinematic)
        co_return;
    co_await Delay(500ms);

    reviveEffectIcon->sprite = reviveSprite;
    // The last revive left the effect enlarged and faded out, so both are reset before it is
    // shown.
    reviveEffect->scale = Vec2(1);
    reviveEffect->alpha = 1;
    reviveEffect->SetActive(true);
    gameManager->ShakeCamera();
    Audio().skillAcquire->Play();
    co_await Delay(700ms);

    Tween::Scale(reviveEffect, 3, 1);
    Tween::Fade(reviveEffect, 0, 0.7f);
    co_await Delay(500ms);
    if (gameManager->skipCinematic)
        co_return;

    StampMarker(*reviveDungeonMarker, markerFight);
    co_await Delay(1000ms);
    if (gameManager->skipCinematic)
        co_return;
    co_await ZoomInto(reviveDungeonMarker);
}

} // namespace qv
