/*
 * Builds the pictures that stand in the world, and what makes them react to taps. The sprite
 * builders stack: a prop is a sprite with a foot level, and a character is a prop with a breathing
 * animator. Regional props and sprites create their pictures up front under one holder, and a
 * condition on the current dungeon then picks the one to show. Tapping needs a collider plus
 * something that handles the click, which is why the collider can also be added alone.
 */
#include "scene/kit/Props.h"

#include "engine/async/Tween.h"
#include "game/core/GameManager.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/rooms/common/RoomOffer.h"
#include "game/ui/common/ColliderClickHandler.h"
#include "game/ui/common/ShownWhile.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace qv {
namespace {

/// The rooms are built once for the whole run, so each region's dress is there from the start and the
/// fitting one shows while the room does.
Object& AddRegional(Object& parent, const GameManager& game, std::string name, const RegionalPictures& pictures,
                    Vec2 at, const std::function<Object&(Object&, std::string_view)>& add)
{
    Object& holder = parent.AddChild(std::move(name), at);
    for (std::size_t region = 0; region < pictures.size(); ++region) {
        const std::string_view picture = pictures[region];
        // Regions that share a picture share one dress. For pictures a, b, a, a, c only the first,
        // second and last get one, and the dress for a shows in three regions, because the
        // condition compares pictures and not region numbers.
        if (std::find(pictures.begin(), pictures.begin() + region, picture) != pictures.begin() + region)
            continue;
        Object& dress = add(holder, picture);
        // The condition copies the views but not their characters, so the names must outlive the
        // room, as string literals do. The game is held by reference and must outlive it too.
        holder.Add<ShownWhile>(dress, [&game, pictures, picture] { return PictureHere(game, pictures) == picture; });
    }
    return holder;
}

/// The part of a picture's name after its folder, which names the object that shows it.
std::string Leaf(std::string_view picture)
{
    // "props/signpost" gives "signpost". Without a slash, `rfind` returns npos, and adding 1 wraps
    // it to 0, so the whole name is kept.
    return std::string(picture.substr(picture.rfind('/') + 1));
}

} // namespace

std::string_view PictureHere(const GameManager& game, const RegionalPictures& pictures)
{
    // Reads the current dungeon anew at each call, so conditions built on this follow a change of
    // region.
    return InRegionOf(game.dungeonManager->currentDungeon.biome, pictures);
}

Object& AddRegionalProp(Object& parent, const GameManager& game, std::string name, const RegionalPictures& pictures,
                        Vec2 at)
{
    return AddRegional(parent, game, std::move(name), pictures, at,
                       [](Object& holder, std::string_view picture) -> Object& {
                           return AddProp(holder, Leaf(picture), picture).Owner();
                       });
}

Object& AddRegionalSprite(Object& parent, const GameManager& game, std::string name, const RegionalPictures& pictures,
                          Vec2 at, int sortingOrder)
{
    return AddRegional(parent, game, std::move(name), pictures, at,
                       [sortingOrder](Object& holder, std::string_view picture) -> Object& {
                           // Placed at the holder's origin, since the holder already stands at
                           // `at`; passing `at` again would shift the picture twice.
                           return AddSprite(holder, Leaf(picture), picture, Vec2(0), sortingOrder).Owner();
                       });
}

SpriteRenderer& AddSprite(Object& parent, std::string name, std::string_view picture, Vec2 at, int sortingOrder)
{
    return parent.AddChild(std::move(name), at).Add<SpriteRenderer>(Sprite(picture), sortingOrder);
}

void AddBackdropSides(SpriteRenderer& backdrop)
{
    const float halfWidth = backdrop.sprite.WorldSize().x / 2;
    for (const auto& [side, direction] : {std::pair{"Left", -1.0f}, std::pair{"Right", 1.0f}}) {
        const Sprite picture(backdrop.sprite.Name() + side);
        // Centres are half of each width apart: a backdrop 10 wide and a side 4 wide give 7, so
        // the side covers 5 to 9 and touches the edge.
        const Vec2 at(direction * (halfWidth + picture.WorldSize().x / 2), 0);
        AddSprite(backdrop.Owner(), std::string("past") + side, picture.Name(), at, backdrop.sortingOrder);
    }
}

SpriteRenderer& AddProp(Object& parent, std::string name, std::string_view picture, Vec2 at)
{
    SpriteRenderer& prop = AddSprite(parent, std::move(name), picture, at, SortingOrders::FIGURE);
    // A position is the picture's centre, so the feet are half its height below: -1 for a picture
    // 2 high.
    prop.Owner().footLevel = -prop.sprite.WorldSize().y / 2;
    return prop;
}

SpriteRenderer& AddCharacter(Object& parent, std::string name, std::string_view picture, Vec2 at)
{
    SpriteRenderer& character = AddProp(parent, std::move(name), picture, at);
    character.Owner().Add<Animator>(MakeAnimatorController({Breathing()}));
    return character;
}

SpriteRenderer& AddSmoke(Object& parent, Vec2 at)
{
    SpriteRenderer& smoke = AddSprite(parent, "smoke", "fx/smoke", at, SortingOrders::SMOKE);
    smoke.Owner().scale = Vec2(0);
    return smoke;
}

Text& AddWorldLabel(Object& parent, std::string name, Vec2 at, Vec2 size, const Font& font)
{
    Text& label = AddLabel(parent, std::move(name), {at, size}, font);
    // This scales the label and not its position, so `at` stays in world units while the size and
    // font are in canvas units.
    label.Owner().scale = Vec2(1 / CANVAS_UNITS_PER_WORLD_UNIT);
    label.sortingOrder = SortingOrders::OVERLAY;
    return label;
}

Collider& AddTapCollider(Object& object, Sprite sprite)
{
    constexpr Vec2 FINGER(1.1f);
    // The larger value is taken for each axis on its own: a picture of 0.5 by 2 gets a box of 1.1
    // by 2.
    return object.Add<Collider>(glm::max(sprite.WorldSize(), FINGER));
}

void MakeTappable(SpriteRenderer& picture, std::function<void()> onTap)
{
    // The box is measured from the sprite the picture has now, so set the right sprite before
    // calling this.
    AddTapCollider(picture.Owner(), picture.sprite);
    picture.Owner().Add<ColliderClickHandler>(std::move(onTap));
}

void AddTapHint(Object& parent, Vec2 at, std::function<bool()> wanted)
{
    Object& hand = AddSprite(parent, "hint", "ui/hand", at, SortingOrders::OVERLAY).Owner();
    hand.scale = Vec2(0.55f);
    hand.rotation = 180;
    // The target is a height and not a distance, hence the added `at.y`; the hand swings between
    // there and 0.18 above.
    Tween::MoveY(hand, at.y + 0.18f, 0.5f).SetEase(Ease::outSine).SetPingPong();
    // An empty function would throw when called, so without a condition no ShownWhile is added and
    // the hand stays shown.
    if (wanted)
        parent.Add<ShownWhile>(hand, std::move(wanted));
}

RoomOffer& AddRoomOffer(Object& room, Vec2 at)
{
    auto& offer = room.AddChild("adGuy", at).Add<RoomOffer>();
    SpriteRenderer& guy = AddCharacter(offer.Owner(), "guy", "characters/adGuy");
    MakeTappable(guy, [&offer] { offer.ClickOnAdGuy(); });
    // The offer exists before its guy and smoke do, so its constructor can't use either of them.
    offer.guy = guy.Owner();
    offer.smoke = AddSmoke(offer.Owner());
    return offer;
}

AnimationClip Breathing(std::vector<Sprite> frames)
{
    const auto breathe = [](float share) {
        // One full sine wave per clip, so the pose at the end equals that at the start and a
        // repeat shows no jump. At a quarter the figure is 0.985 wide and 1.03 high, at three
        // quarters 1.015 and 0.97.
        const float swell = std::sin(share * 2 * std::numbers::pi_v<float>);
        return Pose{.scale = {1 - 0.015f * swell, 1 + 0.03f * swell}};
    };
    return {.seconds = 1.7f, .frames = std::move(frames), .pose = breathe};
}

} // namespace qv
