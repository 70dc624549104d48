#include "game/ui/common/BannerPlacement.h"

#include "engine/core/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "game/combat/board/GridController.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/core/GameManager.h"
#include "game/dungeon/DoorController.h"
#include "game/dungeon/RoomsManager.h"
#include "game/ui/common/Backdrop.h"
#include "game/ui/common/KeptInView.h"
#include "game/ui/screens/GameOverScreenController.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace qv {
namespace {

/// Canvas units a second: a move across half the screen takes about a slide's time.
constexpr float GLIDE_SPEED = 6000;

float Area(const Rect& rect)
{
    const Vec2 size = glm::max(rect.Size(), Vec2(0));
    return size.x * size.y;
}

Rect OnScreen(const SpriteRenderer& sprite)
{
    const Rect world = sprite.Owner().WorldTransform().BoundsOf(Rect::Centered(Vec2(0), sprite.sprite.WorldSize()));
    return Camera::Main().View().BoundsOf(world);
}

} // namespace

void BannerPlacement::Settle()
{
    Owner().position.y += OffsetToBest();
}

void BannerPlacement::Update()
{
    // Less than this is rounding, and moving for it would only draw the screen again.
    constexpr float STILL = 0.5f;
    // Out of sight there is nothing to keep clear of; `Settle` puts it in place before it comes in.
    if (!plate->WorldRect().Intersects({Vec2(0), CanvasSize()}))
        return;
    const float offset = OffsetToBest();
    if (std::abs(offset) < STILL)
        return;
    const float step = GLIDE_SPEED * Time::Delta();
    Owner().position.y += std::clamp(offset, -step, step);
}

float BannerPlacement::OffsetToBest() const
{
    const bool overARoom = gameManager->roomsManager->roomContainer->IsActiveInHierarchy() &&
                           !gameManager->gameOverScreen->IsActiveInHierarchy();
    const auto& places = overARoom ? overRooms : overMenus;
    const std::vector<Rect> keptClear = KeptClear();
    // Judged where the picture stands once it has slid in, which is where it is read; parked beside the screen or
    // on its way in, it would find every place clear.
    const Vec2 slidIn(-Owner().size.x - Owner().position.x, 0);
    const Rect here{plate->WorldRect().min + slidIn, plate->WorldRect().max + slidIn};

    float best = 0;
    float leastCovered = std::numeric_limits<float>::max();
    for (const Handle<Object>& place : places) {
        const float offset = place->WorldRect().Center().y - here.Center().y;
        const Rect there{here.min + Vec2(0, offset), here.max + Vec2(0, offset)};
        float covered = 0;
        for (const Rect& rect : keptClear)
            covered += Area(there.Intersection(rect));
        if (covered < leastCovered) {
            leastCovered = covered;
            best = offset;
        }
        if (covered == 0)
            break;
    }
    return best;
}

std::vector<Rect> BannerPlacement::KeptClear() const
{
    std::vector<Rect> keptClear = Backdrop::ShownPanels();
    std::ranges::copy(KeptInView::Shown(), std::back_inserter(keptClear));
    if (!gameManager->roomsManager->roomContainer->IsActiveInHierarchy())
        return keptClear;
    if (gameManager->currentRoomMode != Constants::MODE_COMBAT || !gameManager->IsFightOn()) {
        // What lies behind each door is shown on it.
        for (const DoorController* door : FindAll<DoorController>())
            if (door->iconSpriteRenderer && door->iconSpriteRenderer->IsActiveInHierarchy())
                keptClear.push_back(OnScreen(*door->iconSpriteRenderer));
        return keptClear;
    }
    for (const EnemyController* enemy : gameManager->GetActiveEnemies())
        if (enemy->gfx)
            keptClear.push_back(OnScreen(*enemy->gfx));
    if (const Object& board = *gameManager->gridController->gridInputZone; board.IsActiveInHierarchy())
        keptClear.push_back(board.WorldRect());
    return keptClear;
}

} // namespace qv
