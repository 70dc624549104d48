/*
 * Carries out script lines on a headless game. A line is split into a name and the rest, the name
 * is looked up in a table, and the function found there reads the rest in its own way. Points are
 * turned over on their way in and out, so a script can tap where a listing says something is.
 * Anything not understood is thrown as an exception, and the help text is made from the same
 * table.
 */
#include "drive/Commands.h"

#include "autoplay/AutoPlayer.h"
#include "harness/HeadlessGame.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <sstream>

namespace qv {
namespace {

/// Reads exactly that many numbers, or nothing.
template <size_t COUNT> std::optional<std::array<float, COUNT>> TryNumbers(const std::string& arguments)
{
    std::istringstream words(arguments);
    std::array<float, COUNT> numbers{};
    for (float& number : numbers)
        words >> number;
    std::string rest;
    // The reads must all have worked and no further word may follow: "10 20" is two numbers, but
    // "10 20 30" and "10 x" are not.
    return words && !(words >> rest) ? std::optional(numbers) : std::nullopt;
}

template <size_t COUNT> std::array<float, COUNT> Numbers(const std::string& arguments)
{
    if (const auto numbers = TryNumbers<COUNT>(arguments))
        return *numbers;
    throw std::runtime_error(fmt::format("expected {} number(s), not '{}'", COUNT, arguments));
}

/// Scripts count from the top, as pictures do; the game counts from the bottom.
Vec2 Flipped(Vec2 point)
{
    // Its own inverse, so it serves both input and output: on a canvas 1000 high, 100 becomes 900
    // and 900 becomes 100.
    return {point.x, CanvasSize().y - point.y};
}

void PrintAt(Vec2 point, std::string text)
{
    // A label of several lines would otherwise break the rule of one entry a line.
    std::ranges::replace(text, '\n', ' ');
    fmt::print("{:.0f} {:.0f} {}\n", Flipped(point).x, Flipped(point).y, text);
}

void WaitFor(HeadlessGame& game, const std::string& arguments)
{
    game.Wait(Milliseconds(std::lround(Numbers<1>(arguments)[0])));
}

void Tap(HeadlessGame& game, const std::string& arguments)
{
    // Anything but two numbers is taken whole as a name, spaces included. So "10 20 30" is looked
    // up as an object and not refused as a bad point.
    if (const auto point = TryNumbers<2>(arguments))
        game.Tap(Flipped({(*point)[0], (*point)[1]}));
    else
        game.Tap(arguments);
}

void Drag(HeadlessGame& game, const std::string& arguments)
{
    const auto [fromX, fromY, toX, toY] = Numbers<4>(arguments);
    game.Drag(Flipped({fromX, fromY}), Flipped({toX, toY}));
}

void Type(HeadlessGame& game, const std::string& text)
{
    game.GetEngine().input.Type(text);
    // Lets a frame pass, so that the game has had the text before the next command.
    game.Step();
}

void Autoplay(HeadlessGame& game, const std::string& arguments)
{
    // Seconds may have a fraction: 1.5 becomes 1500 ms. Each call makes a new player with default
    // options.
    AutoPlayer(game, {}).PlayFor(Milliseconds(std::lround(1000.0 * Numbers<1>(arguments)[0])));
}

void Shot(HeadlessGame& game, const std::string& file)
{
    game.Shot(file);
}

void ListTexts(HeadlessGame& game, const std::string& /*arguments*/)
{
    for (const auto& [position, text] : game.Texts())
        PrintAt(position, text);
}

void ListObjects(HeadlessGame& game, const std::string& /*arguments*/)
{
    for (const auto& [position, object] : game.Objects())
        PrintAt(position, object->name);
}

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view purpose;
    void (*run)(HeadlessGame&, const std::string& arguments);
};

// Every function here needs the same signature, which is why the listing commands accept arguments
// they ignore.
constexpr std::array COMMANDS{
    Command{"wait", "MS", "lets game time pass", WaitFor},
    Command{"tap", "X Y | NAME", "taps a point or an object", Tap},
    Command{"drag", "X1 Y1 X2 Y2", "slides the finger", Drag},
    Command{"type", "TEXT", "types on the keyboard", Type},
    Command{"autoplay", "SECONDS", "lets the automatic player play", Autoplay},
    Command{"shot", "FILE.png", "saves a picture of the screen", Shot},
    Command{"texts", "", "lists the visible labels", ListTexts},
    Command{"objects", "", "lists what takes a tap", ListObjects},
};

} // namespace

void RunCommand(HeadlessGame& game, const std::string& line)
{
    std::istringstream words(line);
    std::string name;
    std::string arguments;
    // Blank lines and lines that begin with # do nothing.
    if (!(words >> name) || name.starts_with('#'))
        return;
    std::getline(words >> std::ws, arguments);
    // Also removes the carriage return of Windows line ends. For an empty text the search returns
    // npos, and npos + 1 is 0, so the erase is still valid.
    arguments.erase(arguments.find_last_not_of(" \t\r") + 1);

    const auto command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command == COMMANDS.end())
        throw std::runtime_error(fmt::format("unknown command '{}'", name));
    command->run(game, arguments);
}

std::string DescribeCommands()
{
    std::string text;
    // The widths fit the longest entries, "autoplay" with 8 characters and "X1 Y1 X2 Y2" with 11;
    // longer ones would push the columns apart.
    for (const Command& command : COMMANDS)
        text += fmt::format("  {:8} {:12} {}\n", command.name, command.arguments, command.purpose);
    return text;
}

} // namespace qv
