#include "game/ui/common/DamagePopUpController.h"

#include "engine/async/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {
namespace {

constexpr float POP_SECONDS = 0.6f;
constexpr float FADE_DELAY = 0.5f;
constexpr float FADE_SECONDS = 1;

/// The room around a text on its plate, in ems. A popping text's plate is a tight tag.
constexpr Vec2 SPEECH_PLATE_MARGIN{0.55f, 0.32f};
constexpr Vec2 POP_PLATE_MARGIN{0.28f, 0.1f};
constexpr Color PLATE_COLOR = Color::Rgb(0x24182b).WithAlpha(0.62f);
constexpr Color POP_PLATE_COLOR = Color::Rgb(0x24182b).WithAlpha(0.55f);

/// The ease-out-back pop peaks about a tenth over its end, and the text must fit at its largest too.
constexpr float POP_OVERSHOOT = 1.12f;
/// Kept free between a popping text and the edge of the screen, and between two popping texts.
constexpr float SCREEN_MARGIN = 12;
constexpr float GAP = 6;
/// How many places above and below its own a popping text tries before it settles for the one that covers
/// the least.
constexpr int MOST_SHIFTS = 2;
/// A text older than this has faded far enough for a new one to cover it.
constexpr float IN_THE_WAY_SECONDS = FADE_DELAY + FADE_SECONDS / 2;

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
        MakeRoom({swerve, rise});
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

void DamagePopUpController::MakeRoom(Vec2 jump)
{
    const Vec2 size = fullExtent * POP_OVERSHOOT + 2.0f * POP_PLATE_MARGIN * fullFontSize * POP_OVERSHOOT;
    const Vec2 origin = Owner().WorldPosition() + jump;
    const Rect screen{Vec2(SCREEN_MARGIN), CanvasSize() - SCREEN_MARGIN};

    // Sideways it only has to stay on the screen; up and down it also gives way to the texts before it.
    Vec2 offset{0};
    const float halfWidth = std::min(size.x, screen.Size().x) / 2;
    offset.x = std::clamp(origin.x, screen.min.x + halfWidth, screen.max.x - halfWidth) - origin.x;
    const float halfHeight = size.y / 2;
    offset.y = std::clamp(origin.y, screen.min.y + halfHeight, screen.max.y - halfHeight) - origin.y;

    // How much of the texts before it a place would cover; none is to be had off the screen.
    const auto overlap = [&](const Rect& box) {
        if (box.min.y < screen.min.y || box.max.y > screen.max.y)
            return std::numeric_limits<float>::infinity();
        float covered = 0;
        for (const DamagePopUpController* other : FindAll<DamagePopUpController>())
            if (other != this && other->popping && other->timeElapsed < IN_THE_WAY_SECONDS &&
                other->landing.Intersects(box)) {
                const Vec2 common = other->landing.Intersection(box).Size();
                covered += common.x * common.y;
            }
        return covered;
    };
    // Above its own place first, away from the speaker, then below it.
    const float pitch = size.y + GAP;
    float leastCovered = overlap(Rect::Centered(origin + offset, size));
    float bestShift = 0;
    for (int step = 1; step <= 2 * MOST_SHIFTS && leastCovered > 0; ++step) {
        const float shift = step <= MOST_SHIFTS ? step * pitch : (MOST_SHIFTS - step) * pitch;
        if (const float covered = overlap(Rect::Centered(origin + offset + Vec2(0, shift), size));
            covered < leastCovered) {
            leastCovered = covered;
            bestShift = shift;
        }
    }
    offset.y += bestShift;
    landing = Rect::Centered(origin + offset, size);
    textHolder->position = offset;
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
