/*
 * Plays through the item panel by tapping: a pickup or a carried thing is opened, its button
 * pressed, and the hero, the gold and the save are compared afterwards. Each test begins in a won
 * fight with a sword in the first slot and a bow in the second. The helpers contain the waits for
 * the panel to open and for a taken item to be put away; tests that press during those moments tap
 * directly instead. Restarting the game shows which changes reached the save.
 */
#include "engine/scene/Scene.h"
#include "game/abilities/AbilityTexts.h"
#include "game/abilities/PassiveItems.h"
#include "game/abilities/Powers.h"
#include "game/core/Locale.h"
#include "game/dungeon/DoorController.h"
#include "game/ui/ItemPanelController.h"
#include "support/GameTest.h"

namespace qv {
namespace {

using ::testing::ElementsAre;

// Indexes into Powers::catalog, which are also what the save and PowerIndexes hold; -1 there is an
// empty slot.
constexpr int SWORD = 0;
constexpr int BOW = 6;
constexpr int WAND = 18;

/// Starts in a room that has been cleared, with a sword and a bow.
class ItemPanelTest : public GameTest {
protected:
    void SetUp() override
    {
        CurrentGameData run = RunInFight({0});
        run.powersCatalogIndexes[1] = BOW;
        Enter(run);
        WinFight();
    }

    template <class Ware> Object& Offer(const Ware& ware, int price = ItemPickupController::FREE)
    {
        return ItemPickupController::Offer(Game(), ware, {0, 0}, price, true).Owner();
    }

    // The frame before the tap lets a pickup offered just now become tappable, and the wait lets
    // the panel arrive.
    template <class Target> void Open(const Target& target)
    {
        game->Step();
        game->Tap(target);
        game->Wait(400ms);
    }

    void Take(const PassiveItem& item)
    {
        Object& pickup = Offer(item);
        Open(pickup);
        game->Tap("itemActionButton");
        game->Wait(1400ms);
        // Every offer is made at the same place, so a pickup left behind would lie where the next
        // one is tapped.
        pickup.Destroy();
    }

    void ContinueInTheNextRoom()
    {
        game->Tap(FindFirst<DoorController>()->Owner());
        ASSERT_TRUE(game->WaitUntil([this] { return Game().IsFightOn(); }));
        QuitAndContinue();
    }

    // Gives the point of a button while it can still be tapped, so that a test can press the same
    // spot later, when tapping by name would no longer find it.
    Vec2 PlaceOf(std::string_view name)
    {
        for (const auto& tappable : game->Objects())
            if (tappable.object->name == name)
                return tappable.position;
        throw std::runtime_error("cannot be tapped: " + std::string(name));
    }

    // The order matters: the lists of nine numbers in the tests follow it from health to effect
    // duration.
    std::array<float, 9> Stats() const
    {
        const PlayerController& hero = Hero();
        return {hero.health,
                hero.maxHealth,
                static_cast<float>(hero.armor),
                static_cast<float>(hero.maxArmor),
                hero.dodgeChance,
                hero.damage,
                hero.defense,
                hero.goldLootChance,
                hero.effectDuration};
    }
};

TEST_F(ItemPanelTest, AnItemIsPaidForOnceAndOnlyWithEnoughGold)
{
    Hero().gold = 11;
    const Object& pickup = Offer(*PassiveItems::FindPassiveItemByName("GodsHalo"), 12);
    Open(pickup);
    EXPECT_TRUE(game->Shows(Locale::GetString("not-enought-gold")));
    game->Tap("itemActionButton");
    EXPECT_TRUE(Hero().passiveItemsTaken.empty());

    Hero().gold = 12;
    const Vec2 button = PlaceOf("itemActionButton");
    game->Tap(button);
    EXPECT_EQ(Hero().gold, 0);
    // The first press paid 12 and left 0. The purse is filled again so that a second payment, at
    // once or 1.1 seconds later, would show.
    Hero().gold = 12;
    game->Tap(button);
    game->Wait(1100ms);
    game->Tap(button);
    EXPECT_EQ(Hero().gold, 12);
    EXPECT_THAT(Stats(), ElementsAre(130, 130, 1, 1, 4, 15, 4, 20, 10));
    EXPECT_THAT(Saved().statsData.passiveItemsFoundCatalogIndex, ElementsAre(30));

    game->Wait(400ms);
    Open(pickup);
    EXPECT_FALSE(Game().blockingPanelOpen);
}

TEST_F(ItemPanelTest, AThirdPowerNeedsOneToBeRemovedFirst)
{
    Hero().gold = 5;
    const Object& pickup = Offer(Powers::catalog[WAND], 5);
    Open(pickup);
    EXPECT_TRUE(game->Shows(Locale::GetString("too-many-powers")));
    game->Tap("itemActionButton");
    EXPECT_EQ(Hero().gold, 5);

    Open("power1");
    Open("removeButton");
    Open(pickup);
    game->Tap("itemActionButton");
    // The removal freed the first slot, and the new power goes there.
    EXPECT_THAT(Hero().PowerIndexes(), ElementsAre(WAND, BOW, -1, -1, -1));
    EXPECT_EQ(Hero().gold, 0);
}

TEST_F(ItemPanelTest, ALeavingPanelIgnoresPressesAndTheLastPowerStays)
{
    Open("power1");
    game->Tap("removeButton");
    // The panel is already on its way out, so its buttons are pressed by place and not by name.
    // Neither press may touch the bow.
    for (const char* button : {"removeButton", "moveButton"})
        game->Tap(Game().itemPanel->specialButtons->Find(button).WorldPosition());
    game->Wait(400ms);
    EXPECT_THAT(Hero().PowerIndexes(), ElementsAre(-1, BOW, -1, -1, -1));

    Open("power2");
    game->Tap(Game().itemPanel->specialButtons->Find("removeButton").WorldPosition());
    EXPECT_EQ(Hero().PowerCount(), 1);
}

TEST_F(ItemPanelTest, MovingAPowerWrapsAtTheLastUsableSlotAndIsSaved)
{
    // One more slot makes the first three usable. The bow goes from the second to the third, and
    // the next move wraps to the first, where it changes places with the sword.
    Saved().skillsData.gridPowerSlot5 = 1;
    Open("power2");
    game->Tap("moveButton");
    EXPECT_THAT(Hero().PowerIndexes(), ElementsAre(SWORD, -1, BOW, -1, -1));
    game->Tap("moveButton");
    Boot();
    EXPECT_THAT(Saved().currentGameData.powersCatalogIndexes, ElementsAre(BOW, -1, SWORD, -1, -1));
}

TEST_F(ItemPanelTest, MovingABoughtPowerBeforeQuittingDoesNotKeepItForFree)
{
    Saved().skillsData.gridPowerSlot3 = 1;
    const int savedGold = Saved().currentGameData.gold;
    // The extra 5 gold goes to the hero alone and not into the save, so the purchase is undone
    // when the run is continued.
    Hero().gold = savedGold + 5;
    Open(Offer(Powers::catalog[WAND], 5));
    game->Tap("itemActionButton");
    game->Wait(1400ms);
    ASSERT_THAT(Hero().PowerIndexes(), ElementsAre(SWORD, BOW, WAND, -1, -1));

    Open("power3");
    game->Tap("moveButton");
    ASSERT_THAT(Hero().PowerIndexes(), ElementsAre(WAND, BOW, SWORD, -1, -1));
    QuitAndContinue();
    // The move itself was saved, so the sword stays in the third slot, while the unpaid wand
    // leaves the first one empty.
    EXPECT_THAT(Hero().PowerIndexes(), ElementsAre(-1, BOW, SWORD, -1, -1));
    EXPECT_EQ(Hero().gold, savedGold);
}

TEST_F(ItemPanelTest, ACarriedItemOffersNoActionAndALockOpensNothing)
{
    Open("power5");
    EXPECT_FALSE(Game().blockingPanelOpen);

    Take(PassiveItems::catalog[0]);
    Open("item1");
    EXPECT_TRUE(game->Shows(AbilityTexts::Of(PassiveItems::catalog[0]).name));
    for (const char* button : {"itemActionButton", "removeButton", "moveButton"})
        EXPECT_FALSE(game->CanTap(button)) << button;
}

TEST_F(ItemPanelTest, TakingOneThingLeavesThePanelOpenOnTheNext)
{
    Open(Offer(PassiveItems::catalog[0]));
    game->Tap("itemActionButton");
    Open("power1");
    // Longer than taking the first item lasts, so if its ending closed the panel, that would have
    // happened by now.
    game->Wait(1500ms);
    EXPECT_TRUE(game->CanTap("moveButton"));
}

TEST_F(ItemPanelTest, DrawbacksNeverKillAndTheRunCanStillBeContinued)
{
    for (const char* name : {"Bone", "GreenTablet", "WoodenLog", "RawMeat", "Honey", "Fish"})
        Take(*PassiveItems::FindPassiveItemByName(name));
    // Health and its maximum stop at 1, however much the drawbacks take.
    EXPECT_THAT(Stats(), ElementsAre(1, 1, -1, 0, 3, 25, 15, 0, 0));

    const auto before = Stats();
    ContinueInTheNextRoom();
    EXPECT_EQ(Stats(), before);
}

TEST_F(ItemPanelTest, EveryItemChangesTheHeroAndAllComeBackWithTheRun)
{
    ASSERT_EQ(PassiveItems::catalog.size(), 51u);
    for (const PassiveItem& item : PassiveItems::catalog) {
        const auto before = Stats();
        Take(item);
        // An item without any effect on the nine values would fail here. The lookup below also
        // requires that no two items share a sprite.
        EXPECT_NE(Stats(), before) << item.name;
        EXPECT_EQ(PassiveItems::FindPassiveItemBySprite(item.sprite), &item);
    }
    EXPECT_THAT(Stats(), ElementsAre(315, 315, 9, 9, 23, 123, 46, 160, 120));

    const auto before = Stats();
    ContinueInTheNextRoom();
    EXPECT_EQ(Stats(), before);
}

} // namespace
} // namespace qv
