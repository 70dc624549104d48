/*
 * Reads the enemy kinds from the data file into Ressources and registers the function that turns a
 * kind into an enemy in the scene. An enemy is an outer object with the controller and the special
 * attacks, and a figure below it with the picture, the animator and the colliders.
 */
#include "engine/Engine.h"
#include "engine/ports/Storage.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/enemies/EnemyData.h"
#include "game/combat/enemies/EnemyGFXController.h"
#include "game/combat/special/EnemySpecialAttack.h"
#include "scene/Builders.h"
#include "scene/combat/Poses.h"
#include "scene/kit/Props.h"

namespace qv {
namespace {

/// The body is smaller than its picture, so that eight enemies find room on the floor.
constexpr float BODY_SHARE = 0.62f;

AnimatorController AnimationsOf(Sprite still, bool isBoss)
{
    using enum AnimationClip::Mode;
    // Negative values lunge down the screen. Poses::Lunge moves by at most 0.2 times this value,
    // so a boss thrusts 0.1 units and the others 0.26.
    const float reach = isBoss ? -0.5f : -1.3f;
    return MakeAnimatorController({
        {"isDead", hold, 0.8f, {still}, Poses::Perish},
        {"attack",
         trigger,
         0.45f,
         {still.Frame("attack")},
         [reach](float share) { return Poses::Lunge(share, reach); }},
        {"hit", trigger, 0.3f, {still}, Poses::Flinch},
        Breathing({still}),
    });
}

Object& AddSelectionMarker(Object& enemy, Sprite figure)
{
    // Measured in canvas units, 10 more than the picture on each side, then scaled down because it
    // hangs on an object in the world.
    Image& marker = AddImage(enemy, "selectedBox", "fx/selection", {{0, 0}, figure.Size() + 20.0f});
    marker.Owner().scale = Vec2(1 / CANVAS_UNITS_PER_WORLD_UNIT);
    marker.sortingOrder = SortingOrders::OVERLAY;
    marker.SetActive(false);
    return marker.Owner();
}

EnemyController& AddEnemy(const EnemyTemplate& kind, Object& parent)
{
    Object& object = parent.AddChild(kind.name);
    auto& enemy = object.Add<EnemyController>(kind);
    for (const EnemyTemplate::SpecialAttack& attack : kind.specialAttacks)
        object.Add<EnemySpecialAttack>(attack);

    enemy.gfx = AddProp(object, "enemy", kind.sprite.Name());
    Object& figure = enemy.gfx->Owner();
    enemy.animator = figure.Add<Animator>(AnimationsOf(kind.sprite, kind.isBoss));
    // The trigger for the body covers 0.62 of the picture each way, apart from the tap collider
    // added next.
    figure.Add<Collider>(Collider::Ellipse(kind.sprite.WorldSize() * BODY_SHARE, 8)).isTrigger = true;
    // A finger may land anywhere on the picture.
    AddTapCollider(figure, kind.sprite);
    figure.Add<EnemyGFXController>();
    enemy.selectedBox = AddSelectionMarker(object, kind.sprite);
    return enemy;
}

} // namespace

void BuildEnemies(const Stage& stage)
{
    const auto kinds = ParseEnemyData(Engine::Current().ports.assets.Read(ENEMY_DATA_FILE));
    // Kinds are matched to names by position, so the file must follow the order of QV_ENEMIES and
    // hold no fewer entries.
    auto next = kinds.begin();
#define QV_ASSIGN_ENEMY(name) stage.ressources.name = *next++;
    QV_ENEMIES(QV_ASSIGN_ENEMY)
    stage.ressources.CreateEnemy = AddEnemy;
}

} // namespace qv
