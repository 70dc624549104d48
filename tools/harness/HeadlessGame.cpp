/*
 * Drives the engine frame by frame without a window, at 60 frames for each second of game time.
 * Time passes only in Step: waiting repeats it, and each press, move or release hands over its
 * input and then steps once. Taps and drags are built from these. Questions about labels, objects
 * and pictures look at the present state and let no time pass.
 */
#include "harness/HeadlessGame.h"

#include "engine/core/Log.h"
#include "harness/Reach.h"
#include "harness/Sight.h"
#include "platform/draw/BitmapSurface.h"
#include "platform/draw/Renderer.h"
#include "scene/BuildScene.h"

#include <fmt/core.h>

#include <algorithm>

namespace qv {
namespace {

constexpr int FRAMES_PER_SECOND = 60;
constexpr int DRAG_FRAMES = 8;
constexpr float SMALLEST_GOOD_SCALE = 0.6f;

std::int64_t FramesIn(Milliseconds duration)
{
    // Rounds up, so that any wait above zero takes at least one frame: 1 ms gives 1 frame, 20 ms
    // gives 2, and 500 ms gives exactly 30.
    return (duration.count() * FRAMES_PER_SECOND + 999) / 1000;
}

} // namespace

/// All that only screenshots need.
struct HeadlessGame::Studio {
    explicit Studio(Pixels size) : surface(size) {}

    // Must stand before the renderer, which is constructed with it, since members are made in the
    // order they are declared.
    BitmapSurface surface;
    Renderer renderer{surface, Installation::AssetFolder()};
    Fonts fonts{Installation::AssetFolder()};
};

namespace {

// Passes all services on unchanged except the account, which the given function may replace or
// wrap. An empty function leaves that as it is too.
OnlineServices WithAccount(const OnlineServices& all, const std::function<Account&(Account&)>& account)
{
    return {all.configuration, all.games, account ? account(all.account) : all.account, all.consent, all.analytics,
            all.crashReporter, all.social};
}

} // namespace

HeadlessGame::HeadlessGame(Options options)
    : size(options.size), assets(Installation::AssetFolder()), data(options.dataDir, options.flushing),
      online(WithAccount(services.All(), options.account)), waitForCloud(options.waitForCloud),
      measure(Installation::AssetFolder()),
      engine({assets, data, options.audio ? *options.audio : audio, shell, online, measure, options.seed})
{
    // Languages and window size are set before the scene is built, so that building already finds
    // them.
    shell.languages = std::move(options.languages);
    engine.scene.FitWindow(size);
    if (options.build)
        options.build();
    else
        BuildScene({.debug = options.debug});
}

// Defined here because Studio is complete only in this file, and destroying the pointer to it
// needs the full type.
HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::Step()
{
    // Waits on both sides of the frame: for what was begun since the last one, and for what this
    // one begins.
    if (waitForCloud)
        services.WaitForCloud();
    // The clock of the shell moves by the same sixtieth of a second as the engine, so the two do
    // not drift apart.
    shell.unixMilliseconds += 1000.0 / FRAMES_PER_SECOND;
    engine.Step(1.0 / FRAMES_PER_SECOND);
    if (waitForCloud)
        services.WaitForCloud();
}

void HeadlessGame::Wait(Milliseconds duration)
{
    for (auto left = FramesIn(duration); left > 0; --left)
        Step();
}

bool HeadlessGame::WaitUntil(const std::function<bool()>& condition, Milliseconds limit)
{
    // The condition is tested before each frame and once more after the last. One that already
    // holds costs no frame, and a limit of 0 still tests it once.
    for (auto left = FramesIn(limit); !condition(); --left) {
        if (left <= 0)
            return false;
        Step();
    }
    return true;
}

void HeadlessGame::Press(Vec2 point)
{
    engine.input.Press(point);
    Step();
}

void HeadlessGame::Move(Vec2 point)
{
    engine.input.Move(point);
    Step();
}

void HeadlessGame::Release(Vec2 point)
{
    engine.input.Release(point);
    Step();
}

void HeadlessGame::Tap(Vec2 point)
{
    Press(point);
    Release(point);
}

void HeadlessGame::Tap(const Object& object)
{
    const auto point = FindTapPoint(object);
    if (!point)
        throw std::runtime_error(fmt::format("'{}' is not on the screen, or is covered", object.name));
    Tap(*point);
}

void HeadlessGame::Tap(std::string_view name)
{
    const auto point = TapPointOf(name);
    if (!point)
        throw std::runtime_error(fmt::format("nothing named '{}' can be tapped now", name));
    Tap(*point);
}

void HeadlessGame::Drag(Vec2 from, Vec2 to)
{
    Press(from);
    // Eight even moves, the last exactly on the target: over 80 units the finger advances 10 a
    // frame. With press and release, a drag takes ten frames.
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame)
        Move(glm::mix(from, to, static_cast<float>(frame) / DRAG_FRAMES));
    Release(to);
}

std::vector<HeadlessGame::Label> HeadlessGame::Texts()
{
    const DrawList& list = engine.Draw();
    std::vector<Label> labels;
    // Whether an item is in sight depends on its place in the whole list, so the index is passed
    // and not just the item.
    for (size_t i = 0; i < list.items.size(); ++i)
        if (const DrawItem& item = list.items[i]; item.text && IsInSight(list, i))
            labels.push_back({item.transform * item.rect.Center(), *item.text});
    return labels;
}

std::vector<HeadlessGame::Tappable> HeadlessGame::Objects()
{
    std::vector<Tappable> tappables;
    for (Object* object : ShownObjects())
        if (const auto point = TakesTaps(*object) ? FindTapPoint(*object) : std::nullopt)
            tappables.push_back({*point, object});
    return tappables;
}

bool HeadlessGame::CanTap(std::string_view name)
{
    return TapPointOf(name).has_value();
}

bool HeadlessGame::Shows(std::string_view textPart)
{
    // A part of a single label is enough, but text spread over two labels is not found, and case
    // matters.
    return std::ranges::any_of(Texts(),
                               [&](const Label& label) { return label.text.find(textPart) != std::string::npos; });
}

void HeadlessGame::Shot(const std::filesystem::path& file)
{
    // Created at the first picture and kept for later ones, so a game without pictures never pays
    // for it.
    if (!studio)
        studio = std::make_unique<Studio>(Pixels(size));
    const DrawList& list = engine.Draw();
    studio->renderer.Draw(list);
    studio->surface.Picture().Save(file);

    // The fonts must follow the language of the drawn list before any label is measured.
    studio->fonts.SetLanguage(list.language);
    for (size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        // Items without text count as scale 1 and never pass the test below, which is what allows
        // *item.text there. A label at 0.55 is reported as shrunk to 55 %.
        const float scale = item.text ? TextLayout::Of(*item.text, item.rect, item.style, studio->fonts).scale : 1;
        if (scale < SMALLEST_GOOD_SCALE && IsInSight(list, i))
            Log::Warning(fmt::format("The label '{}' is shrunk to {:.0f} %.", *item.text, scale * 100));
    }
}

std::vector<std::string> HeadlessGame::PlayedClips() const
{
    // Reads the game's own audio device, which the engine uses only when the options give no
    // other.
    std::vector<std::string> clips;
    std::ranges::transform(audio.played, std::back_inserter(clips), &AudioDevice::Playback::clip);
    return clips;
}

std::optional<Vec2> HeadlessGame::TapPointOf(std::string_view name)
{
    // Several objects may share a name; those without a free point are passed over, and the first
    // that has one is taken.
    for (const Object* object : ShownObjects())
        if (const auto point = object->name == name ? FindTapPoint(*object) : std::nullopt)
            return point;
    return std::nullopt;
}

std::vector<Object*> HeadlessGame::ShownObjects()
{
    return ShownFrom(*engine.scene.Canvas().Parent());
}

} // namespace qv
