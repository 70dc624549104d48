/*
 * Fills the skin catalogue from the game's art and finds skins by identifier. CreateCatalog has to
 * run before GetSkinByID, which falls back on the first entry.
 */
#include "game/combat/hero/Skins.h"

#include "engine/core/Lists.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"

namespace qv::Skins {

void CreateCatalog(GameManager& gameManager)
{
    const Ressources& art = *gameManager.ressources;
// The prefix is pasted into three member names, so each listed skin needs all three in Ressources.
#define QV_SKIN_ENTRY(prefix, id)                                                                                      \
    {id, art.prefix##Skin_animator, art.prefix##Skin_sprite, art.prefix##Skin_presentationSprite},
    catalog = {QV_SKINS(QV_SKIN_ENTRY)};
}

const Skin& GetSkinByID(std::string_view skinID)
{
    const Skin* found = FindEntry(catalog, skinID, &Skin::ID);
    return found ? *found : catalog.front();
}

} // namespace qv::Skins
