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

/// The width that a spoken line wraps at, in canvas units. The room around it on its plate and the pitch of its
/// lines are in ems.
constexpr float SPEECH_WIDTH = 760;
constexpr Vec2 PLATE_MARGIN{0.55f, 0.32f};
constexpr float LINE_PITCH = 1.2f;
constexpr Color PLATE_COLOR = Color::Rgb(0x24182b).WithAlpha(0.62f);

/// About how wide a text is, in ems, erring on the wide side so that the plate takes it in. Chinese and
/// Japanese characters and full-width forms are an em each, Cyrillic letters a little wider than Latin ones.
float EstimatedEms(std::string_view text)
{
    float ems = 0;
    for (const char byte : text) {
        const auto lead = static_cast<unsigned char>(byte);
        if ((lead & 0xC0) == 0x80)
            continue;
        if (lead >= 0xE3 && lead <= 0xEF)
            ems += 1;
        else if (lead >= 0xD0 && lead <= 0xD3)
            ems += 0.66f;
        else
            ems += lead == ' ' ? 0.26f : 0.57f;
    }
    return ems;
}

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
    if (!popping)
        SetUpPlate(text, fontSize);
    else if (speechPlate)
        speechPlate->Owner().SetActive(false);
    Tween::Tint(label, color, color.WithAlpha(0), FADE_SECONDS).SetDelay(FADE_DELAY);
}

void DamagePopUpController::SetUpPlate(std::string_view text, int fontSize)
{
    const auto size = static_cast<float>(fontSize);
    const float width = EstimatedEms(text) * size;
    const float lines = std::max(1.0f, std::ceil(width / SPEECH_WIDTH));
    const Vec2 textSize{std::min(width, SPEECH_WIDTH), (1 + (lines - 1) * LINE_PITCH) * size};
    const Vec2 plateSize = textSize + 2.0f * PLATE_MARGIN * size;

    // The line stands on its point, so that more lines grow upwards, away from the speaker's head.
    Owner().position.y += plateSize.y / 2;
    if (!speechPlate)
        return;
    Object& plate = speechPlate->Owner();
    plate.SetActive(true);
    plate.size = plateSize;
    speechPlate->color = PLATE_COLOR;
    Tween::Tint(*speechPlate, PLATE_COLOR, PLATE_COLOR.WithAlpha(0), FADE_SECONDS).SetDelay(FADE_DELAY);
}

void DamagePopUpController::Update()
{
    timeElapsed += Time::Delta();
    if (timeElapsed > timeToLive)
        Owner().Destroy();
}

} // namespace qv
