#pragma once

#include "game/core/Constants.h"
#include "harness/HeadlessGame.h"

#include <random>

namespace qv {

class GameManager;
class ItemPickupController;
class PlayerController;
struct BoardView;
struct Power;

/// Plays the game as a sensible person would: it goes by what is on the screen and acts only through the
/// pointer. It keeps no plan from one decision to the next, so anything else may use the pointer in
/// between. Its methods are spread over the files beside this one, one for each of the headings below.
class AutoPlayer {
public:
    struct Options {
        /// The time from one slide to the next. Everything else it does takes a share of this.
        Milliseconds pace = 1500ms;
        /// Of the runs that it starts.
        int difficulty = Constants::DIFFICULTY_NORMAL;
        bool acceptsOffers = true;
        /// Plays against the clock: flies over dungeons when it can, and leaves the slower pastimes alone.
        bool hurries = false;
        /// Of its own whims. It never draws from the game's chance.
        unsigned seed = 1;
    };

    AutoPlayer(HeadlessGame& _game, Options _options) : game(_game), options(_options), whim(_options.seed) {}

    /// Makes one decision, which may be to wait. Some game time always passes, and the finger ends lifted.
    void Act();
    void PlayFor(Milliseconds duration);
    /// False when the limit of game time is reached first.
    bool PlayUntil(const std::function<bool()>& condition, Milliseconds limit);

private:
    // Every method that gives a bool tells whether it has used up the decision.

    // The hand
    GameManager& Game() const;
    PlayerController& Hero() const;
    /// Taps it if it can be reached now.
    bool Tap(ObjectRef target);
    /// The same for the first control of that name that is shown under `parent`.
    bool Tap(ObjectRef parent, std::string_view name);
    /// Gives a thing in the room a moment to come within reach, and does without it if it does not.
    bool WalkUpTo(ObjectRef thing);
    bool Idle();

    // Menus
    bool AnswerPopups();
    bool AnswerOffer(ObjectRef popup, std::string_view yes, std::string_view no);
    bool UseMenus();
    bool UseTitleScreen();
    bool LeaveGameOverScreen();
    bool SpendSkillPoint();
    bool HasSkillToBuy() const;
    bool CloseWhatIsOpen();

    // Fight
    bool Fight();
    bool SlideALine();
    BoardView LookAtBoard() const;
    bool Aim();
    void SweepForBestAim();

    // Rooms
    bool Explore();
    bool IsSprinting() const;
    bool OpenChests();
    bool Gather();
    bool Fish();
    bool Rest();
    bool Gamble();
    bool FlyOn();
    bool WantsToFly() const;
    bool HearOffer();
    bool PickDoor();

    // Goods
    bool TakePickups();
    bool UseItemPanel();
    ItemPickupController* MostWantedPickup() const;
    bool Wants(const ItemPickupController& pickup) const;
    float WorthToKeep(const Power& power) const;
    /// The slot to empty before that pickup can be taken, if any.
    std::optional<int> SlotToEmptyFor(const ItemPickupController& pickup) const;
    bool DrinkPotion();
    bool Trade();
    bool VisitVillage();
    /// Speaks to someone, and taps the button once the dialog is open.
    bool Deal(ObjectRef seller, ObjectRef dialog, std::string_view button);

    HeadlessGame& game;
    Options options;
    std::mt19937 whim;
    /// The real time before which it has not made up its mind about the next slide.
    double nextSlideTime = 0;
    std::vector<Handle<Object>> outOfReach;
};

} // namespace qv
