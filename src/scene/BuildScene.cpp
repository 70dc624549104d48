/*
 * Lays out the empty scene in one pass: the text tables first, then the root objects and canvas
 * layers, then the builders one after another. BuildStage creates the game manager and gathers
 * references to it and to the layers in a Stage, which each builder takes. Builders pass results
 * on through fields of the game manager and of Ressources, so the order of the calls matters.
 */
#include "scene/BuildScene.h"

#include "game/core/Locale.h"
#include "game/core/MatchWidth.h"
#include "game/core/RoomStand.h"
#include "game/core/save/SaveManager.h"
#include "scene/Builders.h"
#include "scene/kit/Widgets.h"

namespace qv {
namespace {

Stage BuildStage(bool debug)
{
    Object& world = Scene::Current().World();
    Object& canvas = Scene::Current().Canvas();
    Object& systems = world.AddChild("systems");

    // First of all, since every other component looks for it as it is created.
    auto& game = systems.AddChild("gameManager").Add<GameManager>();
    game.saveManager = systems.AddChild("saveManager").Add<SaveManager>();
    game.ressources = systems.AddChild("ressources").Add<Ressources>();

    Object& roomStand = world.AddChild("roomStand");
    roomStand.Add<RoomStand>();
    // Members are initialised in the order written, so the canvas layers are created from back to
    // front. The ressources field is dereferenced here and has to be filled above.
    const Stage stage{
        .game = game,
        .ressources = *game.ressources,
        .debug = debug,
        .systems = systems,
        .world = world,
        .roomContainer = roomStand.AddChild("roomContainer", {0, Constants::ROOM_POS_CHILL}),
        .hud = AddBox(canvas, "hud"),
        .effects = AddBox(canvas, "effects"),
        .dialogs = AddBox(canvas, "dialogs"),
        .screens = AddBox(canvas, "screens"),
        .popups = AddBox(canvas, "popups"),
        .curtains = AddBox(canvas, "curtains"),
        .notices = AddBox(canvas, "notices"),
    };
    game.canvas = canvas;
    game.effectsLayer = AddBox(stage.effects, "effectsLayer");

    // With these a world unit is the same number of canvas units on every screen.
    auto& fit = Camera::Main().Owner().Add<MatchWidth>();
    // Both canvas sizes are turned into world units, but only the height is halved as well.
    fit.sceneWidth = CANVAS_WIDTH / CANVAS_UNITS_PER_WORLD_UNIT;
    fit.sceneHeight = MIN_CANVAS_HEIGHT / CANVAS_UNITS_PER_WORLD_UNIT / 2;
    return stage;
}

} // namespace

void BuildScene(const SceneOptions& options)
{
    Locale::LoadTables();
    const Stage stage = BuildStage(options.debug);

    BuildSoundBank(stage);
    BuildServices(stage);

    // BuildWorld dereferences the dungeon manager that BuildDungeon stores, so these two cannot be
    // swapped.
    BuildDungeon(stage);
    BuildWorld(stage);
    BuildHero(stage);
    BuildEnemies(stage);
    BuildLoot(stage);
    BuildItemPickup(stage);
    BuildChest(stage);

    BuildHud(stage);
    // The board and the aiming area hang in the dock of the combat mode container, which has to
    // exist by now. Aiming also needs the player from BuildHero.
    BuildBoard(stage);
    BuildAiming(stage);
    BuildSpecialAttackEffects(stage);
    BuildOverlays(stage);

    BuildStartingRoom(stage);
    BuildFirecampRoom(stage);
    BuildShopRoom(stage);
    BuildPowersSellerRoom(stage);
    BuildTraderRoom(stage);
    BuildBlacksmithRoom(stage);
    BuildSkipRoom(stage);
    BuildNothingRoom(stage);
    BuildTreasureRoom(stage);
    BuildBossRoom(stage);
    BuildDevilWheelRoom(stage);
    BuildFishingRoom(stage);
    BuildGatheringRooms(stage);

    BuildItemPanel(stage);
    BuildRunPanels(stage);
    BuildRunPopups(stage);
    BuildLevelTransition(stage);

    BuildTitleScreen(stage);
    BuildSkinScreen(stage);
    BuildSkillTreeScreen(stage);
    BuildCollectionScreen(stage);
    BuildAchievementsScreen(stage);
    BuildStatsScreen(stage);
    BuildCreditScreen(stage);
    BuildItemShowcaseScreen(stage);
    BuildSettingsScreen(stage);
    BuildGameOverScreen(stage);

    if (options.debug)
        BuildDebugControls(stage);
}

} // namespace qv
