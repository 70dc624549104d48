#pragma once

#include "game/combat/hero/Skin.h"

namespace qv {
class GameManager;
}

namespace qv::Skins {

/// In the order of the skin screen's pages.
inline std::vector<Skin> catalog;

void CreateCatalog(GameManager& gameManager);
/// The first skin when none has that identifier.
const Skin& GetSkinByID(std::string_view skinID);

} // namespace qv::Skins
