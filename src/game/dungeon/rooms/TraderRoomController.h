#pragma once

#include "engine/core/Color.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Handlers.h"
#include "game/core/GameComponent.h"

#include <array>

namespace qv {

class Image;
class SlidingPanel;
class Text;

enum class TradeRessourceName { gold, metalShard, fish, herb };

struct TradeRessource {
    TradeRessourceName name;
    Color color;
    Sprite sprite;
};

/// A trader who exchanges the hero's four resources at fixed rates, as often as the hero can pay.
class TraderRoomController : public GameComponent, public TapHandler {
public:
    static constexpr int OFFER_COUNT = 3;

    /// Units given and units received.
    struct TradeRatio {
        int nbResource1;
        int nbResource2;
    };

    Handle<SlidingPanel> dialog;
    Handle<Object> menuContainer;
    Handle<Object> tradingContainer;
    std::array<Handle<Text>, OFFER_COUNT> tradeQtyFrom, tradeQtyTo;
    std::array<Handle<Image>, OFFER_COUNT> tradeIconFrom, tradeIconTo;
    /// In the order of `TradeRessourceName`.
    std::vector<TradeRessource> tradeRessources;

    void Init() { BackToMenu(); }
    void OpenDialog();
    void CloseDialog();
    void GoToTrading(int nameIndex) { SetupTrading(tradeRessources.at(nameIndex)); }
    void SetupTrading(const TradeRessource& tradeRessource);
    void BackToMenu();
    void Trade(int index);

    static TradeRatio CalculateTradeRatio(const TradeRessource& resource1, const TradeRessource& resource2);
    /// False, and nothing changes, when the hero would be left with less than none.
    bool UpdatePlayerRessource(const TradeRessource& tradeRessource, int incr);

private:
    void OnTap() override;
    const TradeRessource& Offered(int index) const;

    TradeRessource currentTradeRessource{};
};

} // namespace qv
