/*
 * Lets the hero swap one resource for another at fixed rates. The dialog opens on a menu; choosing
 * a resource there fills the rows with offers for the others, and Trade carries out the row that
 * was clicked. Display and trade compute their amounts with the same function from the same chosen
 * resource, so the hero pays what the row shows.
 */
#include "game/dungeon/rooms/TraderRoomController.h"

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/dungeon/rooms/common/TapGuard.h"
#include "game/ui/common/SlidingPanel.h"

#include <numeric>

namespace qv {
namespace {

struct Good {
    /// How many units of it are worth as much as those listed for each of the others.
    int tradeValue;
    // Points to the hero's counter for this resource, so one function can pay and receive every
    // kind.
    int PlayerController::*carried;
};

const Good& GoodOf(const TradeRessource& resource)
{
    // The order must follow the numeric values of the resource names, which serve as indexes.
    static constexpr std::array GOODS{Good{4, &PlayerController::gold}, Good{3, &PlayerController::metalShard},
                                      Good{1, &PlayerController::fish}, Good{2, &PlayerController::herbs}};
    return GOODS.at(static_cast<size_t>(resource.name));
}

void ShowAmount(Text& label, Image& icon, const TradeRessource& resource, int amount)
{
    label.SetText(std::to_string(amount));
    label.color = resource.color;
    icon.sprite = resource.sprite;
}

} // namespace

void TraderRoomController::OnTap()
{
    if (TapReachesIdleRoom(*gameManager))
        OpenDialog();
}

void TraderRoomController::OpenDialog()
{
    if (dialog->IsOpen())
        return;
    Audio().PlayRandomManHoller(false);
    // Returns to the menu first, so that the offers of an earlier trade do not reappear.
    BackToMenu();
    dialog->Open();
}

void TraderRoomController::CloseDialog()
{
    dialog->Close();
}

void TraderRoomController::BackToMenu()
{
    menuContainer->SetActive(true);
    tradingContainer->SetActive(false);
}

const TradeRessource& TraderRoomController::Offered(int index) const
{
    // Skips the chosen resource, since it cannot be traded for itself. If its number is 1, rows 0,
    // 1 and 2 give entries 0, 2 and 3. This needs the list to be in the order of the names'
    // values.
    return tradeRessources.at(index < static_cast<int>(currentTradeRessource.name) ? index : index + 1);
}

void TraderRoomController::SetupTrading(const TradeRessource& tradeRessource)
{
    menuContainer->SetActive(false);
    tradingContainer->SetActive(true);
    // Must be set before the loop, because Offered reads it to decide which entry to skip.
    currentTradeRessource = tradeRessource;
    for (int row = 0; row < OFFER_COUNT; ++row) {
        const auto [given, received] = CalculateTradeRatio(tradeRessource, Offered(row));
        ShowAmount(*tradeQtyFrom[row], *tradeIconFrom[row], tradeRessource, given);
        ShowAmount(*tradeQtyTo[row], *tradeIconTo[row], Offered(row), received);
    }
}

void TraderRoomController::Trade(int index)
{
    const auto [given, received] = CalculateTradeRatio(currentTradeRessource, Offered(index));
    // Payment comes first and changes nothing when it fails, so a refused trade leaves both
    // counters as they were.
    if (!UpdatePlayerRessource(currentTradeRessource, -given)) {
        Audio().cannotEquip->Play();
        return;
    }
    // The result needs no check, as adding a positive amount cannot bring the counter below zero.
    UpdatePlayerRessource(Offered(index), received);
    Audio().skillAcquire->Play();
}

TraderRoomController::TradeRatio TraderRoomController::CalculateTradeRatio(const TradeRessource& resource1,
                                                                           const TradeRessource& resource2)
{
    const int given = GoodOf(resource1).tradeValue;
    const int received = GoodOf(resource2).tradeValue;
    // Reduces the trade to its smallest whole amounts. Gold at 4 and herbs at 2 share the divisor
    // 2, so 2 gold buy 1 herb; metal at 3 and gold at 4 share only 1, so 3 metal buy 4 gold.
    const int divisor = std::gcd(given, received);
    return {given / divisor, received / divisor};
}

bool TraderRoomController::UpdatePlayerRessource(const TradeRessource& tradeRessource, int incr)
{
    int& carried = Hero().*GoodOf(tradeRessource).carried;
    // Spending down to exactly zero is allowed.
    if (carried + incr < 0)
        return false;
    carried += incr;
    return true;
}

} // namespace qv
