/*
 * Resolves a hit on the hero and what follows from it. A hit meets dodging first, then armour,
 * then defence, and a dodge or a point of armour ends it there. When the last health is lost, the
 * death sequence clears the board and leads to a free revive, an offered revive or the end of the
 * game.
 */
#include "engine/async/Wait.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/draw/Animator.h"
#include "game/combat/board/GridController.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Locale.h"
#include "game/core/save/Save.h"
#include "game/dungeon/DungeonManager.h"
#include "game/ui/common/DamagePopUpController.h"
#include "game/ui/popups/RevivePopupController.h"

namespace qv {
namespace {

constexpr Color DODGED_COLOR{0, 0.7f, 0, 1};
constexpr Color BLOCKED_COLOR{0.5058824f, 0.7411765f, 1, 1};
constexpr Color HURT_COLOR{1, 0, 0, 1};

} // namespace

void PlayerController::TakeDamage(float amount)
{
    if (isDead)
        return;
    // With a chance of 20 and a buff of 10, a draw of 30 or less dodges. The test for more than
    // zero keeps a draw of 0 from dodging for a hero who has no chance at all.
    if (const float dodge = dodgeChance + dodgeChanceBuff; dodge > 0 && dodge >= Random::Range(0, 100)) {
        DamagePopUpController::Show(*gameManager, Locale::GetString("dodged"), WorldPosition(), DODGED_COLOR);
        return;
    }
    // One point absorbs the whole hit, however large, so neither health nor hasTakenDamage
    // changes.
    if (armor >= 1) {
        UpdateArmor(armor - 1);
        DamagePopUpController::Show(*gameManager, Locale::ToUpper(Locale::GetString("blocked")), WorldPosition(),
                                    BLOCKED_COLOR);
        Audio().armorTing->Play();
        return;
    }

    // A hit of 20 against a defence of 25 costs 20 - 25 * 20 / 100 = 15. Even a defence of 100 or
    // more lets 1 point through.
    const int lost = std::max(RoundToInt(amount - (defense + defenseBuff) * amount / 100), 1);
    hasTakenDamage = true;
    health = std::max(health - lost, 0.0f);
    ShowHurt(lost);
    if (health > 0)
        animator->SetTrigger("hit");
    else
        Dead();
}

void PlayerController::ShowHurt(int amount)
{
    DamagePopUpController::Show(*gameManager, std::to_string(amount), WorldPosition());
    gameManager->FlashScreen(HURT_COLOR);
    Audio().playerHurt->Play();
}

void PlayerController::UpdateArmor(int newValue)
{
    armor = std::min(newValue, maxArmor);
}

void PlayerController::UpdateHealth(float newValue)
{
    health = std::min(newValue, maxHealth);
}

void PlayerController::UpdateDodgeChance(float newValue)
{
    dodgeChanceBuff = std::min(newValue, 100.0f);
}

Task PlayerController::RestoreArmor()
{
    // Armour is read again after each pause, so a point lost meanwhile is refilled too. Going from
    // 0 to 2 takes two steps and about 400 ms.
    while (armor < maxArmor) {
        UpdateArmor(armor + 1);
        Audio().armorRestore->Play();
        co_await Delay(200ms);
    }
}

int PlayerController::GetMaxUnlockedReviveIndexe() const
{
    // The highest tier wins. Dead compares with "less than", so 4 covers the dungeons 0 to 3, and
    // -1 covers none.
    const SkillsData& skills = Saved().skillsData;
    if (skills.revive_3_p3 > 0)
        return 12;
    if (skills.revive_2_p3 > 0)
        return 8;
    return skills.revive_1_p3 > 0 ? 4 : -1;
}

Task PlayerController::Dead()
{
    gameManager->RecordProgressEvent("PlayerDied");
    // Set before the first wait, so that hits arriving while the board explodes are ignored by
    // TakeDamage.
    isDead = true;
    animator->SetBool("isDead", true);
    Audio().ClearAllMusics();
    co_await gameManager->gridController->ExplodeAllPieces();
    co_await Delay(2000ms);

    if (!reviveUsed && gameManager->dungeonManager->currentDungeonIndex < GetMaxUnlockedReviveIndexe()) {
        reviveUsed = true;
        gameManager->dungeonManager->Revive();
    } else if (reviveWithAdUsed) {
        gameManager->GameOver(false);
    } else {
        OfferRevive();
    }
}

void PlayerController::OfferRevive()
{
    // Spent and saved before it is answered, so that closing the game does not win a second offer.
    reviveWithAdUsed = Saved().currentGameData.reviveWithAdUsed = true;
    Saved().SaveCurrentGame();
    Audio().nice->Play();
    gameManager->revivePopupController->SetActive(true);
    gameManager->revivePopupController->Init();
}

} // namespace qv
