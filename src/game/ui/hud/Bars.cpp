/*
 * Redraws the hero's health and armour from the hero's current values on each Update. Health
 * becomes the horizontal scale of a fill plus a rounded number. Armour becomes a row of shields,
 * whose spacing and count are worked out anew each time.
 */
#include "game/ui/hud/Bars.h"

#include "engine/core/Lists.h"
#include "engine/core/Math.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "game/combat/hero/PlayerController.h"

#include <fmt/core.h>

namespace qv {

void ShowHealthShare(Object& fill, float health, float maxHealth)
{
    if (health <= 0)
        fill.scale.x = 0;
    else if (std::abs(health / maxHealth - fill.scale.x) > 0.001f)
        fill.scale.x = health / maxHealth;
}

void HealthBarController::Update()
{
    ShowHealthShare(*healthBarGUISprite, Hero().health, Hero().maxHealth);
    healthUIText->SetText(fmt::format("{} / {}", RoundHalfEven(Hero().health * 100) / 100, Hero().maxHealth));
}

void ArmorBarController::Update()
{
    const PlayerController& hero = Hero();
    container->SetActive(hero.maxArmor > 0);

    const bool exceeds = hero.armor > Count(shields);
    // With 5 shields and 7 armour, 4 shields show and the text reads +3.
    const int shown = exceeds ? Count(shields) - 1 : hero.maxArmor;
    // The shields close ranks as they grow in number. The last one marks the end of the row and never moves.
    const Object& last = shields.back()->Owner();
    // At least one gap keeps the division below away from zero when the maximum is 0 or 1.
    const int gaps = std::clamp(hero.maxArmor - 1, 1, Count(shields) - 1);
    // With 5 shields, the last 80 wide at x 200, a maximum of 9 gives 200 / 4 = 50, while 3 gives
    // 100, cut to 80.
    const float pitch = std::min(last.size.x, last.position.x / static_cast<float>(gaps));
    for (int i = 0; i < Count(shields) - 1; ++i)
        shields[i]->Owner().position.x = static_cast<float>(i) * pitch;

    for (int i = 0; i < Count(shields); ++i) {
        shields[i]->SetActive(i < shown);
        shields[i]->color = i < hero.armor ? WHITE : fadeoutColor;
    }
    armorExceedText->SetActive(exceeds);
    if (exceeds)
        armorExceedText->SetText(fmt::format("+{}", hero.armor - shown));
}

} // namespace qv
