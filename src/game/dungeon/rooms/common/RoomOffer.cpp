/*
 * Runs the side character's offer from his appearance to his exit in smoke. `SetupAdDialog` has to
 * run on each visit, because it alone makes a spent offer stand again and it refills the shared
 * dialog. A tap then opens that dialog, and `adUsed` keeps a spent offer from being opened or
 * withdrawn.
 */
#include "game/dungeon/rooms/common/RoomOffer.h"

#include "engine/async/Tween.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "game/core/AudioManager.h"
#include "game/core/Locale.h"
#include "game/core/save/Save.h"
#include "game/dungeon/rooms/common/SmokePuff.h"
#include "game/dungeon/rooms/common/TapGuard.h"
#include "game/ui/common/SlidingPanel.h"

namespace qv {

bool RoomOffer::MayAppear() const
{
    return Saved().statsData.nbDeath > 0;
}

void RoomOffer::SetupAdDialog(AdType adType, std::string_view textKey, std::function<void()> reward)
{
    adUsed = false;
    SetActive(MayAppear());
    guy->SetActive(true);
    // Stops a puff left over from the last visit. The scale of 0 is where the next burst starts.
    Tween::Cancel(smoke);
    smoke->Owner().scale = Vec2(0);

    gameManager->adDialog->Park();
    const Object& dialog = gameManager->adDialog->Owner();
    dialog.Find("Text").Get<Text>()->SetText(Locale::GetString(textKey));
    Button& decline = *dialog.Find("CloseButton").Get<Button>();
    // Confirming only runs the reward, so the reward itself has to close the dialog and call
    // `Grant`, as `Merchant::Reroll` does.
    gameManager->rewardedAdsManager->SetupWatchAddButton(adType, *dialog.Find("WatchAdButton").Get<Button>(), decline,
                                                         std::move(reward));
    decline.onClick = [self = Handle<RoomOffer>(this)] { self->CloseAdDialog(); };
}

void RoomOffer::ClickOnAdGuy()
{
    if (!TapReachesIdleRoom(*gameManager) || adUsed || gameManager->adDialog->IsOpen())
        return;
    Audio().PlayRandomManHoller(false);
    gameManager->adDialog->Open();
}

void RoomOffer::CloseAdDialog()
{
    // Leaves `adUsed` alone, so after declining, a tap opens the same offer again.
    gameManager->adDialog->Close();
}

// Does not ask `MayAppear`, so that check is up to the caller.
void RoomOffer::Appear()
{
    SetActive(true);
    guy->SetActive(false);
    PlaySmokePuff(*smoke, {}, [this] { guy->SetActive(true); });
}

void RoomOffer::Grant()
{
    Audio().rockBreak->Play();
    Vanish();
}

void RoomOffer::Withdraw()
{
    if (!adUsed && Owner().IsActive())
        Vanish();
}

void RoomOffer::Vanish()
{
    // Set before the puff and not in its callback, so a tap while he is still visible opens
    // nothing.
    adUsed = true;
    PlaySmokePuff(*smoke, {}, [this] { guy->SetActive(false); });
}

} // namespace qv
