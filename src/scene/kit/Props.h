#pragma once

#include "engine/draw/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/dungeon/Regions.h"
#include "game/dungeon/SortingOrders.h"
#include "scene/kit/Widgets.h"

#include <string_view>

// The building blocks of the world. Positions are the centres of the pictures, in world units.

namespace qv {

class GameManager;
class RoomOffer;

/// A prop's picture in each region. Regions may share one.
using RegionalPictures = Regional<std::string_view>;

/// The one picture for every region.
constexpr RegionalPictures Everywhere(std::string_view picture)
{
    return {picture, picture, picture, picture, picture};
}
/// The picture that fits the dungeon being played.
std::string_view PictureHere(const GameManager& game, const RegionalPictures& pictures);
/// Stands in the village and by the elf's carpet.
inline constexpr RegionalPictures SIGNPOST{"props/signpost", "props/signpostSnow", "props/signpostSwamp",
                                           "props/signpostDesert", "props/signpostVolcano"};

SpriteRenderer& AddSprite(Object& parent, std::string name, std::string_view picture, Vec2 at, int sortingOrder);
/// Puts the backdrop's pictures for past its left and right edges beside it, named like it with "Left" and
/// "Right" after. Only a screen wider than the canvas shows them.
void AddBackdropSides(SpriteRenderer& backdrop);
/// Something that stands on the floor, in front of what stands further up.
SpriteRenderer& AddProp(Object& parent, std::string name, std::string_view picture, Vec2 at = Vec2(0));
/// A prop in the dress of the region being played. Each of its pictures is a child of the returned holder, and
/// only the one that fits is shown; the holder stays shown and takes no picture itself.
Object& AddRegionalProp(Object& parent, const GameManager& game, std::string name, const RegionalPictures& pictures,
                        Vec2 at = Vec2(0));
/// The same, for a picture that lies flat under everything else.
Object& AddRegionalSprite(Object& parent, const GameManager& game, std::string name, const RegionalPictures& pictures,
                          Vec2 at, int sortingOrder);
/// A prop that breathes.
SpriteRenderer& AddCharacter(Object& parent, std::string name, std::string_view picture, Vec2 at = Vec2(0));
/// A puff named "smoke", too small to see until it is played.
SpriteRenderer& AddSmoke(Object& parent, Vec2 at = Vec2(0));
/// A label in the world. Its size and font size are in canvas units, as on the canvas.
Text& AddWorldLabel(Object& parent, std::string name, Vec2 at, Vec2 size, const Font& font);

/// A box of the picture's size, but never too small for a finger.
Collider& AddTapCollider(Object& object, Sprite sprite);
void MakeTappable(SpriteRenderer& picture, std::function<void()> onTap);
/// A bobbing marker that tells a new player what to tap. It shows while `wanted` says so, or always.
void AddTapHint(Object& parent, Vec2 at, std::function<bool()> wanted = {});

/// The side character with his offer. A tap on him opens it.
RoomOffer& AddRoomOffer(Object& room, Vec2 at);

template <class Controller> struct HostedRoom {
    Controller& controller;
    /// For the furniture. Its origin is the middle of the room.
    Object& floor;
};

/// A room whose component sits on its host, a character, and takes the taps on them.
template <class Controller>
HostedRoom<Controller> AddHostedRoom(Object& roomContainer, std::string name, const std::string& host, Vec2 at)
{
    SpriteRenderer& figure = AddCharacter(roomContainer, std::move(name), "characters/" + host, at);
    AddTapCollider(figure.Owner(), figure.sprite);
    return {figure.Owner().Add<Controller>(), figure.Owner().AddChild("floor", -at)};
}

/// The resting clip of every living thing.
AnimationClip Breathing(std::vector<Sprite> frames = {});

} // namespace qv
