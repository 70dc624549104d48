/*
 * Plays a blackout as one coroutine, with the caller's two actions hidden behind the black screen.
 */
#include "game/dungeon/rooms/common/Interlude.h"

#include "game/core/GameManager.h"

namespace qv {

Task PlayInterlude(Handle<GameManager> gameManager, Interlude interlude)
{
    gameManager->blockingPanelOpen = true;
    gameManager->FadeBlackScreen(1);
    co_await Delay(300ms);

    // Both callbacks must be set, since calling an empty `std::function` throws.
    interlude.begin();
    for (const std::string& line : interlude.lines) {
        gameManager->SetBlackScreenText(line);
        // The default four lines take 4 * 100 ms, about a second with both fades.
        co_await Delay(interlude.timePerLine);
    }
    interlude.finish();

    gameManager->FadeBlackScreen(0);
    co_await Delay(300ms);
    gameManager->SetBlackScreenText("");
    gameManager->blockingPanelOpen = false;
}

} // namespace qv
