/*
 * Builds what the player aims a power with: line, cone and zone controls in the room, and an area
 * in the combat dock with a panel and a confirm button. The controls start hidden, each with a
 * tagged collider shaped after its picture. The player must exist first, since the line and the
 * cone are attached to it.
 */
#include "engine/scene/Scene.h"
#include "game/combat/enemies/EnemyGFXController.h"
#include "game/ui/common/SlidingPanel.h"
#include "game/ui/hud/LocationSelectionAreaController.h"
#include "scene/Builders.h"
#include "scene/kit/Props.h"

namespace qv {
namespace {

/// An aim control with a collider of that outline. Its picture is centred at `middle`.
Object& AddControl(Object& parent, std::string name, std::string_view picture, Vec2 middle, std::vector<Vec2> outline)
{
    Object& control = parent.AddChild(std::move(name));
    AddSprite(control, "picture", picture, middle, SortingOrders::AIM);
    control.Add<Collider>(std::move(outline)).tag = ATTACK_LOCATION_TAG;
    control.SetActive(false);
    return control;
}

Object& AddLine(Object& hero)
{
    const Vec2 size = Sprite("fx/aimLine").WorldSize();
    // Raised by half its height, the picture has its lower edge on the hero's origin, so the line
    // starts there.
    const Vec2 middle(0, size.y / 2);
    return AddControl(hero, "lineAttackControl", "fx/aimLine", middle, Collider(size, middle).points);
}

Object& AddCone(Object& hero)
{
    const Vec2 size = Sprite("fx/aimCone").WorldSize();
    // Puts the upper corners as far from the tip as the top of the arc. A picture 6 wide and 5
    // high gives the corner (3, 4), at a distance of 5. The height must be at least half the
    // width, or the root is not a real number.
    const Vec2 corner(size.x / 2, std::sqrt(size.y * size.y - size.x * size.x / 4));
    return AddControl(hero, "coneAttackControl", "fx/aimCone", {0, size.y / 2},
                      {{0, 0}, corner, {0, size.y}, {-corner.x, corner.y}});
}

} // namespace

void BuildAiming(const Stage& stage)
{
    GameManager& game = stage.game;
    game.lineAttackControl = AddLine(game.player->Owner());
    game.coneAttackControl = AddCone(game.player->Owner());
    // Belongs to the room container and not to the hero, so it does not move along with the hero.
    game.zoneAttackControl = AddControl(stage.roomContainer, "zoneAttackControl", "fx/aimZone", {0, 0},
                                        Collider::Ellipse(Sprite("fx/aimZone").WorldSize(), 16));

    Object& area = AddBox(game.combatModeContainer->Owner().Find("dock"), "resolvePowerArea");
    game.resolvePowerArea = area;
    game.locationSelectionArea =
        AddPointerArea(area, "locationSelectionArea", {{0, 77}, {CANVAS_WIDTH, MAX_CANVAS_HEIGHT}});
    // This area grows upward from the level 77 and the cover hangs down from the same level, so
    // the two meet without overlapping.
    game.locationSelectionArea->pivot = Anchor::BOTTOM;
    game.locationSelectionArea->Add<LocationSelectionAreaController>();

    // The cover reaches over the power slots, so that the power cannot be put away while it is aimed.
    Object& cover = AddPointerArea(area, "cover", {{0, 77}, {CANVAS_WIDTH, MAX_CANVAS_HEIGHT}});
    cover.pivot = Anchor::TOP;
    cover.reachesScreenSides = true;
    AddFill(cover, "shade", Palette::INK.WithAlpha(0.55f), Box::Fill({0, 140}));
    Object& panel = AddPanel(area, "panel", {{0, -450}, {860, 420}});
    game.powerIndicationText = AddLabel(panel, "powerIndicationText", {{0, 95}, {760, 150}}, {48});
    AddButton(panel, "confirmButton", {{0, -90}, {720, 170}}, {"confirm", ButtonColor::gold},
              [&game] { game.ApplyPower(); });
}

} // namespace qv
