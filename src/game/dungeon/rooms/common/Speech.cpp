/*
 * Turns text keys into speech, either floating in the room or written into an open dialog along
 * with a refusal sound.
 */
#include "game/dungeon/rooms/common/Speech.h"

#include "engine/draw/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Locale.h"
#include "game/ui/common/DamagePopUpController.h"

namespace qv {

void Say(GameManager& gameManager, std::string_view key, Vec2 worldPosition, int fontSize)
{
    DamagePopUpController::Show(gameManager, Locale::GetString(key), worldPosition, WHITE, fontSize, false);
}

void Refuse(GameManager& gameManager, Voice voice, Text& dialogText, std::string_view reasonKey)
{
    gameManager.audioManager->PlayRandomManHoller(voice == Voice::woman);
    gameManager.audioManager->cannotEquip->Play();
    // Overwrites the dialog's text for good, so a caller that reuses the dialog must set its text
    // again.
    dialogText.SetText(Locale::GetString(reasonKey));
}

} // namespace qv
