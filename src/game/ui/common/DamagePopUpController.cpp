#include "game/ui/common/DamagePopUpController.h"

#include "engine/async/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"

#include <cmath>

namespace qv {
namespace {

constexpr float POP_SECONDS = 0.6f;
constexpr float FADE_DELAY = 0.5f;
constexpr float FADE_SECONDS = 1;

/// The room around a text on its plate, in ems. A popping text's plate is a tight tag around its letters, so
/// that texts popping at once over one figure overlap no more than their words do, and the newest reads on top.
constexpr Vec2 SPEECH_PLATE_MARGIN{0.55f, 0.32f};
constexpr Vec2 POP_PLATE_MARGIN{0.12f, 0.06f};
constexpr Color PLATE_COLOR = Color::Rgb(0x24182b).WithAlpha(0.62f);
constexpr Color POP_PLATE_COLOR = Color::Rgb(0x24182b).WithAlpha(0.55f);

} // namespace

void DamagePopUpController::Show(GameManager& gameManager, std::string_view text, Vec2 worldPosition, Color color,
                                 int fontSize, bool _popping)
{
    gameManager.ressources->DamagePopUp(*gameManager.effectsLayer)
        .Init(text, Camera::Main().WorldToScreen(worldPosition), color, fontSize, _popping);
}

void DamagePopUpController::Init(std::string_view text, Vec2 position, Color color, int fontSize, bool _popping)
{
    popping = _popping;
    fullFontSize = static_cast<float>(fontSize);
    fullColor = color;
    Text& label = *popUpUIText;
    label.color = color;
    label.SetText(text);
    label.style.fontSize = fullFontSize;
    fullExtent = label.Extent();
    Owner().SetWorldPosition(position);

    if (popping) {
        label.style.fontSize = 0;
        const auto rise = static_cast<float>(Random::Range(140, 180));
        const auto swerve = static_cast<float>(Random::Range(-100, 100));
        Tween::MoveY(label, rise, POP_SECONDS).SetEase(Ease::outExpo);
        Tween::MoveX(label, swerve, POP_SECONDS).SetEase(Ease::outExpo);
        const auto resize = [&label](float size) { label.style.fontSize = std::trunc(size); };
        Tween::Value(label, 0, fontSize, POP_SECONDS, resize).SetEase(Ease::outBack);
        FollowLabel();
    } else {
        SetUpPlate(fontSize);
    }
    Tween::Tint(label, color, color.WithAlpha(0), FADE_SECONDS).SetDelay(FADE_DELAY);
}

void DamagePopUpController::SetUpPlate(int fontSize)
{
    const Vec2 plateSize = fullExtent + 2.0f * SPEECH_PLATE_MARGIN * static_cast<float>(fontSize);

    // The line stands on its point, so that more lines grow upwards, away from the speaker's head. The popup
    // itself stays on that point; what it holds rises.
    textHolder->position.y = plateSize.y / 2;
    if (!speechPlate)
        return;
    Object& plate = speechPlate->Owner();
    plate.SetActive(true);
    plate.size = plateSize;
    speechPlate->color = PLATE_COLOR;
    Tween::Tint(*speechPlate, PLATE_COLOR, PLATE_COLOR.WithAlpha(0), FADE_SECONDS).SetDelay(FADE_DELAY);
}

void DamagePopUpController::FollowLabel()
{
    if (!speechPlate)
        return;
    const Text& label = *popUpUIText;
    Object& plate = speechPlate->Owner();
    const float share = fullFontSize > 0 ? label.style.fontSize / fullFontSize : 0;
    plate.SetActive(share > 0);
    plate.position = label.Owner().position;
    plate.size = (fullExtent + 2.0f * POP_PLATE_MARGIN * fullFontSize) * share;
    const float fade = fullColor.a > 0 ? label.color.a / fullColor.a : 0;
    speechPlate->color = POP_PLATE_COLOR.WithAlpha(POP_PLATE_COLOR.a * fade);
}

void DamagePopUpController::Update()
{
    if (popping)
        FollowLabel();
    timeElapsed += Time::Delta();
    if (timeElapsed > timeToLive)
        Owner().Destroy();
}

} // namespace qv
