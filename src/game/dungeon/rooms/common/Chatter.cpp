/*
 * Speaks a character's lines in rotation and drops calls that come within `SPEECH_PAUSE` of the
 * last line.
 */
#include "game/dungeon/rooms/common/Chatter.h"

#include "engine/core/Time.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"

namespace qv {

void Chatter::Speak(GameManager& gameManager, Vec2 worldPosition, std::string_view instead)
{
    if (Time::Now() < speakingUntil)
        return;
    speakingUntil = Time::Now() + std::chrono::duration<double>(SPEECH_PAUSE).count();
    gameManager.audioManager->PlayRandomManHoller(false);
    // Saying `instead` leaves `next` alone, so the rotation later resumes where it stood.
    Say(gameManager, instead.empty() ? dialogs[next++ % dialogs.size()] : instead, worldPosition);
}

} // namespace qv
