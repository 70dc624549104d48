#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/AudioManager.h"
#include "game/core/Locale.h"
#include "game/dungeon/DungeonTest.h"

namespace qv {

/// For tests in which the hero deals with the people of a room.
class VisitTest : public DungeonTest {
protected:
    /// Taps, and lets a dialog finish sliding.
    void Choose(std::string_view name, Milliseconds then = 300ms)
    {
        game->Tap(name);
        game->Wait(then);
    }

    /// Presses the same spot for as long as a dialog takes to leave or the screen to darken.
    void Hammer(std::string_view name)
    {
        const auto tappables = game->Objects();
        const auto target = std::ranges::find(tappables, name, [](const auto& found) { return found.object->name; });
        ASSERT_NE(target, tappables.end()) << name;
        for (int press = 0; press < 10; ++press)
            game->Tap(target->position);
    }

    bool Says(std::string_view key) { return game->Shows(Locale::GetString(key)); }

    /// Expects the line as the answer to a tap, and waits until it has faded.
    void ExpectAnswer(std::string_view speaker, std::string_view key)
    {
        Choose(speaker);
        EXPECT_TRUE(Says(key)) << speaker << " does not say " << key;
        EXPECT_FALSE(Game().blockingPanelOpen);
        game->Wait(1400ms);
    }

    void ExpectRefusal(std::string_view button, std::string_view key)
    {
        game->Tap(button);
        EXPECT_TRUE(Game().audioManager->cannotEquip->IsPlaying());
        game->Wait(300ms);
        EXPECT_TRUE(Says(key)) << key;
        EXPECT_TRUE(game->CanTap(button));
    }
};

} // namespace qv
