/*
 * Draws one weighted random act at a time and plays it on the running game. Misbehave picks the
 * trick, runs it, then has the frame drawn and the room noted, whichever trick it was. The tricks
 * take their targets from AnyPoint and AnyControl. Every choice comes from Roll, so adding,
 * dropping or reordering its calls changes what a given seed plays.
 */
#include "engine/core/Lists.h"
#include "game/core/GameManager.h"
#include "monkey/common/Monkey.h"

namespace qv {

void Monkey::Misbehave()
{
    struct Trick {
        int weight;
        void (Monkey::*play)();
    };
    static constexpr Trick TRICKS[] = {
        {100, &Monkey::TapAnywhere}, {250, &Monkey::TapControl},   {100, &Monkey::TapRepeatedly},
        {50, &Monkey::TapTwoAtOnce}, {100, &Monkey::DragAnywhere}, {30, &Monkey::HoldWhileTimePasses},
        {20, &Monkey::Pause},        {20, &Monkey::LoseFocus},     {100, &Monkey::Dawdle},
        {3, &Monkey::LeaveRun},      {3, &Monkey::QuitAndStart},
    };
    int total = 0;
    for (const Trick& trick : TRICKS)
        total += trick.weight;
    const Trick* trick = TRICKS;
    // Roll stays below its argument and the weights add up to 776, so the walk ends inside the
    // table. A roll of 120 loses 100 to TapAnywhere, and the 20 left is below 250, so TapControl
    // plays.
    for (int left = Roll(total); left >= trick->weight; ++trick)
        left -= trick->weight;

    (this->*trick->play)();
    game->GetEngine().Draw();
    NoteRoom();
    // Any trick may have made the game quit, and the next one needs a running game.
    if (game->GetShell().quit)
        QuitAndStart();
}

void Monkey::TapAnywhere()
{
    game->Tap(AnyPoint());
}

void Monkey::TapControl()
{
    game->Tap(AnyControl());
    game->Wait(Milliseconds(Roll(400)));
}

void Monkey::TapRepeatedly()
{
    const Vec2 point = AnyControl();
    for (int left = 2 + Roll(3); left > 0; --left) {
        game->Tap(point);
        // One factor is zero at least a third of the time, so some taps follow each other without
        // a pause; the longest is 238 ms.
        game->Wait(Milliseconds(Roll(3) * Roll(120)));
    }
}

/// After a stall, one frame is handed several taps.
void Monkey::TapTwoAtOnce()
{
    const Vec2 first = AnyControl();
    // Both points are chosen before the first press, and half the time they are the same. The
    // input goes straight to the engine, so the single Step below meets it all at once.
    for (const Vec2 point : {first, Roll(2) ? first : AnyControl()}) {
        game->GetEngine().input.Press(point);
        game->GetEngine().input.Release(point);
    }
    game->Step();
}

void Monkey::DragAnywhere()
{
    const Vec2 from = AnyPoint();
    // Stretches the end point to between -0.1 and 1.1 of the canvas, so a drag can finish outside
    // it.
    game->Drag(from, AnyPoint() * 1.2f - CanvasSize() * 0.1f);
}

/// What is under the finger may be gone by the time it lifts.
void Monkey::HoldWhileTimePasses()
{
    Vec2 point = Roll(2) ? AnyControl() : AnyPoint();
    game->Press(point);
    // The assignment keeps the new place, so that the finger lifts where it last was.
    if (Roll(2))
        game->Move(point = AnyPoint());
    Dawdle();
    if (Roll(4) == 0)
        LoseFocus();
    game->Release(point);
}

void Monkey::Pause()
{
    if (game->CanTap("pauseButton"))
        game->Tap("pauseButton");
    Dawdle();
}

void Monkey::LoseFocus()
{
    game->GetEngine().SetFocused(false);
    game->Wait(Milliseconds(Roll(100)));
    game->GetEngine().SetFocused(true);
}

void Monkey::Dawdle()
{
    game->Wait(Milliseconds(Roll(Roll(5) ? 600 : 5000)));
}

void Monkey::LeaveRun()
{
    // The order follows the way out through the menus. A button that can't be tapped is skipped,
    // so this also works from a screen further along.
    for (const char* name :
         {"pauseButton", "pauseSettingButton", "settingButton", Roll(3) ? "backToTitleButton" : "giveUpButton"}) {
        if (!game->CanTap(name))
            continue;
        game->Tap(name);
        game->Wait(Milliseconds(200 + Roll(400)));
    }
}

Vec2 Monkey::AnyPoint()
{
    return Vec2{Roll(1000), Roll(1000)} / 1000.0f * CanvasSize();
}

Vec2 Monkey::AnyControl()
{
    auto controls = game->Objects();
    // Left to itself, it would seldom get through a dungeon before giving up.
    if (Roll(8) > 0)
        std::erase_if(controls, [](const auto& control) {
            return control.object->name == "giveUpButton" || control.object->name == "backToTitleButton";
        });
    // Must come before the roll, since an empty list has no index to draw.
    if (controls.empty())
        return AnyPoint();
    const auto& [point, object] = controls[Roll(Count(controls))];
    namesTapped.insert(object->name);
    return point;
}

} // namespace qv
