/*
 * Lets the hero sleep by the fire, which refills health the first time and afterwards only brings
 * a remark. UseFirecamp holds `isUsing` throughout, so taps during the sleep or the remark do
 * nothing.
 */
#include "game/dungeon/rooms/FirecampController.h"

#include "engine/core/Scoped.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/dungeon/rooms/common/Interlude.h"
#include "game/dungeon/rooms/common/Speech.h"
#include "game/dungeon/rooms/common/TapGuard.h"

namespace qv {
namespace {

constexpr int CAMP_FONT_SIZE = 60;

} // namespace

void FirecampController::OnTap()
{
    if (TapReachesIdleRoom(*gameManager))
        UseFirecamp();
}

Task FirecampController::UseFirecamp()
{
    if (isUsing)
        co_return;
    const ScopedFlag busy(isUsing);

    if (firecampUsed) {
        Say(*gameManager, "not-tired", WorldPosition(), CAMP_FONT_SIZE);
        // Keeps the flag up while the remark shows, so that quick taps do not pile up speech.
        co_await Delay(SPEECH_PAUSE);
        co_return;
    }
    firecampUsed = true;
    co_await Sleep();
}

Task FirecampController::Sleep()
{
    const Interlude night{
        .lines = {"Z", "Z Z", "Z Z Z", "Z Z Z .", "Z Z Z ..", "Z Z Z ..."},
        .timePerLine = 300ms,
        .begin = [this] { Audio().sleep->Play(); },
        .finish = [this] { Hero().health = Hero().maxHealth; },
    };
    co_await PlayInterlude(gameManager, night);
}

} // namespace qv
