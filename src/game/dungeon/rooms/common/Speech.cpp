#include "game/dungeon/rooms/common/Speech.h"

#include "game/core/Locale.h"
#include "game/ui/common/DamagePopUpController.h"

namespace qv {

void Say(GameManager& gameManager, std::string_view key, Vec2 worldPosition, int fontSize)
{
    DamagePopUpController::Show(gameManager, Locale::GetString(key), worldPosition, WHITE, fontSize, false);
}

} // namespace qv
