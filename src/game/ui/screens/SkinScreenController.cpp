/*
 * Lets the player page through the skins and pick a difficulty, then starts the run. Init lists
 * the catalog and goes through the same methods as the buttons to show the initial choice. The
 * skin stays in this screen until ClickOnStart, while the difficulty is written to the game
 * manager at once.
 */
#include "game/ui/screens/SkinScreenController.h"

#include "engine/core/Lists.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "game/combat/hero/Skins.h"
#include "game/core/GameManager.h"
#include "game/core/Locale.h"
#include "game/core/save/Save.h"

#include <fmt/core.h>

namespace qv {
namespace {

constexpr float UNCHOSEN_ALPHA = 0.5f;

} // namespace

void SkinScreenController::Init()
{
    sortedSkins.clear();
    for (const Skin& skin : Skins::catalog)
        sortedSkins.push_back(&skin);
    // The search compares addresses, so it needs the catalog's own entry and not a copy.
    SetupSelectedSkin(IndexOf(sortedSkins, &Skins::GetSkinByID(Saved().miscData.lastSkinIDUsed.value_or(""))));
    ClickOnDifficultyMode(gameManager->IsEasy() ? Saved().currentGameData.difficultyMode : gameManager->difficultyMode);
}

void SkinScreenController::SetupSelectedSkin(int index)
{
    const int count = Count(sortedSkins);
    // With 5 skins, 5 becomes 0 and -1 becomes 4. The catalog must not be empty, as the next line
    // reads an entry.
    selectedSkinIndex = index >= count ? 0 : index < 0 ? count - 1 : index;
    selectedSkin = sortedSkins[selectedSkinIndex];
    skinSprite->sprite = selectedSkin->presentationSprite;
    skinName->SetText(Locale::GetString(selectedSkin->ID));
    skinPage->SetText(fmt::format("{} / {}", selectedSkinIndex + 1, count));
}

void SkinScreenController::ClickOnDifficultyMode(int difficulty)
{
    const bool normal = difficulty == Constants::DIFFICULTY_NORMAL;
    // Any value other than normal counts as easy.
    gameManager->difficultyMode = normal ? Constants::DIFFICULTY_NORMAL : Constants::DIFFICULTY_EASY;
    easyModeCG->alpha = normal ? UNCHOSEN_ALPHA : 1;
    normalModeCG->alpha = normal ? 1 : UNCHOSEN_ALPHA;
    easyModeCG->Get<Button>()->SetSelected(!normal);
    normalModeCG->Get<Button>()->SetSelected(normal);
}

void SkinScreenController::ClickOnStart()
{
    Saved().miscData.lastSkinIDUsed = selectedSkin->ID;
    Saved().SaveMisc();
    // The starter pack comes up only once a death is on record; before that the run starts
    // directly.
    if (Saved().statsData.nbDeath != 0)
        gameManager->AskForStarterPack(*selectedSkin);
    else
        gameManager->StartNewGame(*selectedSkin, nullptr);
}

} // namespace qv
