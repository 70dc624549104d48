#pragma once

#include "scene/Stage.h"

// Each builder adds one part of the game to the stage, wires its controls and hands it to the game manager.
// `BuildScene` calls them in this order, so a builder may use what those above it have made.

namespace qv {

void BuildSoundBank(const Stage& stage);
void BuildServices(const Stage& stage);

void BuildDungeon(const Stage& stage);
void BuildWorld(const Stage& stage);
void BuildHero(const Stage& stage);
void BuildEnemies(const Stage& stage);
void BuildLoot(const Stage& stage);
void BuildItemPickup(const Stage& stage);
void BuildChest(const Stage& stage);

void BuildHud(const Stage& stage);
void BuildBoard(const Stage& stage);
void BuildAiming(const Stage& stage);
void BuildSpecialAttackEffects(const Stage& stage);
void BuildOverlays(const Stage& stage);

void BuildStartingRoom(const Stage& stage);
void BuildFirecampRoom(const Stage& stage);
void BuildShopRoom(const Stage& stage);
void BuildPowersSellerRoom(const Stage& stage);
void BuildTraderRoom(const Stage& stage);
void BuildBlacksmithRoom(const Stage& stage);
void BuildSkipRoom(const Stage& stage);
void BuildNothingRoom(const Stage& stage);
void BuildTreasureRoom(const Stage& stage);
void BuildBossRoom(const Stage& stage);
void BuildDevilWheelRoom(const Stage& stage);
void BuildFishingRoom(const Stage& stage);
void BuildGatheringRooms(const Stage& stage);

void BuildItemPanel(const Stage& stage);
void BuildRunPanels(const Stage& stage);
void BuildRunPopups(const Stage& stage);
void BuildLevelTransition(const Stage& stage);

void BuildTitleScreen(const Stage& stage);
void BuildSkinScreen(const Stage& stage);
void BuildSkillTreeScreen(const Stage& stage);
void BuildCollectionScreen(const Stage& stage);
void BuildAchievementsScreen(const Stage& stage);
void BuildStatsScreen(const Stage& stage);
void BuildCreditScreen(const Stage& stage);
void BuildItemShowcaseScreen(const Stage& stage);
void BuildSettingsScreen(const Stage& stage);
void BuildGameOverScreen(const Stage& stage);

/// Only with the debug option.
void BuildDebugControls(const Stage& stage);

} // namespace qv
