/*
 * Visits the shop and the seller of powers, who share the pricing, the reroll through guy and a
 * round of spoken lines. Wares are turned into text so that a whole table can be compared before
 * and after a step. Purchases are made with exact sums, so a second or a wrong payment shows in
 * the gold that is left.
 */
#include "VisitTest.h"
#include "game/abilities/PassiveItem.h"
#include "game/abilities/Power.h"
#include "game/dungeon/loot/ItemPickupController.h"
#include "game/dungeon/rooms/PowersSellerContoller.h"
#include "game/dungeon/rooms/ShopRoomController.h"

namespace qv {
namespace {

using namespace RoomTypes;

class MerchantsTest : public VisitTest {
protected:
    // Name, price and place all go into the text, so a change in one of them makes two tables
    // differ. A ware holds either a power or an item, and the name is taken from the one that is
    // set.
    static std::vector<std::string> Wares()
    {
        std::vector<std::string> wares;
        for (const ItemPickupController* ware : FindAll<ItemPickupController>())
            wares.push_back(fmt::format("{} for {} at {}, {}", ware->power ? ware->power->name : ware->item->name,
                                        ware->price, ware->Owner().position.x, ware->Owner().position.y));
        return wares;
    }

    // Taps the object itself, since the wares on a table cannot be told apart by name.
    void Buy(const ItemPickupController& ware)
    {
        game->Tap(ware.Owner());
        game->Wait(400ms);
        Choose("itemActionButton", 1500ms);
    }
};

TEST_F(MerchantsTest, PricesGrowWithTheDungeonAndWithRarity)
{
    constexpr std::array SHOP_PRICES{10, 12, 13, 14, 16, 18, 19, 20, 22, 24, 25, 26, 28};
    Enter(RunInRoom(FIRECAMP));
    for (int dungeon = 0; dungeon < std::ssize(SHOP_PRICES); ++dungeon) {
        Dungeons().currentDungeonIndex = dungeon;
        EXPECT_EQ(Rooms().shopRoom->GenMarketPrice(), SHOP_PRICES[dungeon]);
        EXPECT_EQ(Rooms().powersSeller->GenMarketPrice(), 20 + 2 * dungeon);
    }
    // All four fit market * (1 + 2.5 * (1 - weight)), cut to a whole number. Weight 0.5 at market
    // 10 is 10 * 2.25 = 22.5, hence 22.
    for (const auto& [weight, market, price] :
         {std::tuple(1.0f, 20, 20), {0.5f, 20, 45}, {0.2f, 20, 60}, {0.5f, 10, 22}})
        EXPECT_EQ(Merchant::PriceOf(weight, market), price);
}

TEST_F(MerchantsTest, ARerollChangesTheWaresOnceKeepsTheMarketPriceAndIsRemembered)
{
    EditSave([](Save& save) {
        save.statsData.nbDeath = 1;
        save.skillsData.threeItemsShop = save.skillsData.twoPowersShop = 1;
    });
    for (const auto& [type, count] : {std::pair(SHOP, 3), std::pair(POWERS_SELLER, 2)}) {
        SCOPED_TRACE(type);
        CurrentGameData run = RunInRoom(type);
        // No dungeon tested above reaches a market price of 77, so a price drawn anew in the
        // reroll would be noticed.
        run.marketPrice = run.powersSellerPrice = 77;
        Enter(run);
        const auto first = Wares();
        Choose("guy");
        Choose("CloseButton");
        // Looking at the offer and closing it changes nothing and does not use it up.
        EXPECT_EQ(Wares(), first);

        Choose("guy");
        Choose("WatchAdButton", 500ms);
        const auto second = Wares();
        EXPECT_EQ(second.size(), count);
        EXPECT_NE(second, first);
        EXPECT_FALSE(game->CanTap("guy"));
        for (const ItemPickupController* ware : FindAll<ItemPickupController>())
            EXPECT_EQ(ware->price,
                      Merchant::PriceOf(ware->power ? ware->power->dropWeight : ware->item->dropWeight, 77));

        // With another seed, equal wares after loading can only have been saved.
        ++options.seed;
        QuitAndContinue();
        EXPECT_EQ(Wares(), second);
    }
}

TEST_F(MerchantsTest, MerchantsGoThroughTheirLinesAndGiveThanksWhenSoldOut)
{
    struct Case {
        int type;
        std::string_view merchant;
        std::vector<std::string_view> lines;
    };
    const std::vector<Case> cases{
        {SHOP, "shopRoom", {"hello-sir", "have-a-look", "authentic", "good-quality", "take-yout-time"}},
        {POWERS_SELLER,
         "powersSeller",
         {"hello-sir", "have-a-look", "friendly-price", "very-powerfull", "dont-touch-golds"}},
    };
    for (const auto& [type, merchant, lines] : cases) {
        Enter(RunInRoom(type));
        EXPECT_FALSE(game->CanTap("guy"));
        for (const std::string_view line : lines)
            ExpectAnswer(merchant, line);
        for (const ItemPickupController* ware : FindAll<ItemPickupController>()) {
            // Exactly the price: the purchase must succeed and leave nothing.
            Hero().gold = ware->price;
            Buy(*ware);
            EXPECT_EQ(Hero().gold, 0);
        }
        ExpectAnswer(merchant, "thank-you");
    }
}

TEST_F(MerchantsTest, TheEmptyTableIsBackWhenThereIsNoThirdWare)
{
    EditSave([](Save& save) { save.skillsData.threeItemsShop = 1; });
    CurrentGameData run = RunInRoom(SHOP);
    // Makes the next room a shop too, so the same shopRoom is set up twice in one run, first with
    // three wares and then with two. The table hidden by the first visit has to come back.
    run.dungeonRooms->at(run.roomCounter + 1) = {SHOP};
    Enter(run);
    EXPECT_FALSE(Rooms().shopRoom->emptyTable->IsActive());

    Saved().skillsData.threeItemsShop = 0;
    TakeDoor();
    EXPECT_EQ(Wares().size(), 2);
    EXPECT_TRUE(Rooms().shopRoom->emptyTable->IsActive());
}

TEST_F(MerchantsTest, ThePotionIsDrunkOnceAndSkillsMakeItFreeAndStronger)
{
    struct Case {
        int skills;
        float health, healed;
        int price;
    };
    // The plain potion heals 30 and stops at 100, so 90 does not become 120. With the skills it
    // heals 60 and costs nothing.
    for (const Case& potion : {Case{0, 10, 40, 12}, Case{0, 90, 100, 12}, Case{1, 10, 70, 0}}) {
        EditSave([&potion](Save& save) {
            save.skillsData.freePotionShop = save.skillsData.betterPotionShop = potion.skills;
        });
        CurrentGameData run = RunInRoom(SHOP);
        run.health = potion.health;
        run.gold = 30;
        Enter(run);
        Choose("lifePotion");
        EXPECT_EQ(Says("drink"), potion.price == 0);
        // Ten presses, one sale: 30 gold becomes 18, while a second sale would leave 6.
        Hammer("buyButton");
        game->Wait(300ms);
        EXPECT_EQ(Hero().health, potion.healed);
        EXPECT_EQ(Hero().gold, 30 - potion.price);
        Choose("lifePotion");
        EXPECT_FALSE(game->CanTap("buyButton"));
    }
}

TEST_F(MerchantsTest, ThePotionTakesItsFullPriceAndARerollRefillsIt)
{
    EditSave([](Save& save) { save.statsData.nbDeath = 1; });
    CurrentGameData run = RunInRoom(SHOP);
    run.health = 10;
    // One gold short of the price of 12.
    run.gold = 11;
    Enter(run);
    Choose("lifePotion");
    Choose("buyButton");
    EXPECT_EQ(Hero().health, 10);
    Choose("closeButton");

    // Two potions' worth. Drinking, rerolling and drinking again heals 10 + 30 + 30 = 70 and uses
    // up the gold.
    Hero().gold = 24;
    for (const std::string_view name : {"lifePotion", "buyButton", "guy", "WatchAdButton", "lifePotion", "buyButton"})
        Choose(name);
    EXPECT_EQ(Hero().health, 70);
    EXPECT_EQ(Hero().gold, 0);
}

} // namespace
} // namespace qv
