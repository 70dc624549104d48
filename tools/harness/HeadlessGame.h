#pragma once

#include "engine/Engine.h"
#include "engine/async/Wait.h"
#include "harness/RecordingAudio.h"
#include "harness/RecordingShell.h"
#include "platform/DiskStorage.h"
#include "platform/services/LocalServices.h"
#include "platform/text/FontMeasure.h"

#include <filesystem>
#include <functional>

namespace qv {

/// The real game without a window, on a virtual clock, played through pointer events. Positions are screen
/// points: canvas units from the bottom left.
class HeadlessGame {
public:
    struct Options {
        std::filesystem::path dataDir{};
        std::uint64_t seed = 1;
        /// Of the imagined window and of screenshots, in pixels.
        Vec2 size{1080, 1920};
        bool debug = false;
        /// The system's languages.
        std::vector<std::string> languages{};
        DiskStorage::Flushing flushing = DiskStorage::Flushing::never;
        /// Each frame waits at its start and its end for the cloud folder's calls made so far, so that a test
        /// sees them end in the same frame every time. The game itself never waits for them.
        bool waitForCloud = true;
        /// Stands between the game and the account, as a test double that holds its calls does.
        std::function<Account&(Account& real)> account{};
        /// Takes the place of the recording device.
        AudioDevice* audio = nullptr;
        /// Builds another scene than the game's.
        std::function<void()> build{};
    };
    struct Label {
        Vec2 position;
        std::string text;
    };
    struct Tappable {
        Vec2 position;
        Handle<Object> object;
    };

    /// Builds the scene, but runs no frame.
    explicit HeadlessGame(Options options);
    virtual ~HeadlessGame();

    /// One frame of 1/60 s.
    virtual void Step();
    void Wait(Milliseconds duration);
    /// False when the limit is reached first.
    bool WaitUntil(const std::function<bool()>& condition, Milliseconds limit = 30s);

    /// Each of these takes one frame.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);

    void Tap(Vec2 point);
    /// These throw when the object is not on the screen or is covered.
    void Tap(const Object& object);
    void Tap(std::string_view name);
    void Drag(Vec2 from, Vec2 to);

    /// The labels that a player can see, from back to front.
    std::vector<Label> Texts();
    /// The things that a tap would reach.
    std::vector<Tappable> Objects();
    bool CanTap(std::string_view name);
    bool Shows(std::string_view textPart);
    /// Writes a PNG file, and warns in the log of labels that had to shrink badly.
    void Shot(const std::filesystem::path& file);

    Engine& GetEngine() { return engine; }
    RecordingShell& GetShell() { return shell; }
    RecordingAudio& GetAudio() { return audio; }
    /// The latest few thousand, oldest first, as "sounds/<name>" or "music/<name>".
    std::vector<std::string> PlayedClips() const;

private:
    struct Studio;

    std::optional<Vec2> TapPointOf(std::string_view name);
    std::vector<Object*> ShownObjects();

    Vec2 size;
    DiskStorage assets;
    DiskStorage data;
    RecordingAudio audio;
    RecordingShell shell;
    LocalServices services{data};
    OnlineServices online;
    bool waitForCloud;
    FontMeasure measure;
    Engine engine;
    std::unique_ptr<Studio> studio;
};

} // namespace qv
