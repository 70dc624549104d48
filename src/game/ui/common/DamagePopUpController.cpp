#include "game/ui/common/DamagePopUpController.h"

#include "engine/async/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/Text.h"
#include "engine/scene/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"

#include <cmath>

namespace qv {
namespace {

constexpr float POP_SECONDS = 0.6f;

} // namespace

void DamagePopUpController::Show(GameManager& gameManager, std::string_view text, Vec2 worldPosition, Color color,
                                 int fontSize, bool popping)
{
    gameManager.ressources->DamagePopUp(*gameManager.effectsLayer)
        .Init(text, Camera::Main().WorldToScreen(worldPosition), color, fontSize, popping);
}

void DamagePopUpController::Init(std::string_view text, Vec2 position, Color color, int fontSize, bool popping)
{
    Text& label = *popUpUIText;
    label.color = color;
    label.SetText(text);
    label.style.fontSize = popping ? 0 : fontSize;
    Owner().SetWorldPosition(position);

    if (popping) {
        Tween::MoveY(label, Random::Range(140, 180), POP_SECONDS).SetEase(Ease::outExpo);
        Tween::MoveX(label, Random::Range(-100, 100), POP_SECONDS).SetEase(Ease::outExpo);
        const auto resize = [&label](float size) { label.style.fontSize = std::trunc(size); };
        Tween::Value(label, 0, fontSize, POP_SECONDS, resize).SetEase(Ease::outBack);
    }
    Tween::Tint(label, color, color.WithAlpha(0), 1).SetDelay(0.5f);
}

void DamagePopUpController::Update()
{
    timeElapsed += Time::Delta();
    if (timeElapsed > timeToLive)
        Owner().Destroy();
}

} // namespace qv
