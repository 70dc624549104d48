#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace qv {

class GameManager;
class Image;
class Text;

/// A floating text: a damage number or a spoken line. It fades and removes itself.
class DamagePopUpController : public Component {
public:
    static constexpr int DAMAGE_FONT_SIZE = 100;

    /// Creates one over a point of the world.
    static void Show(GameManager& gameManager, std::string_view text, Vec2 worldPosition, Color color = WHITE,
                     int fontSize = DAMAGE_FONT_SIZE, bool popping = true);

    float timeToLive = 1;
    Handle<Text> popUpUIText;
    /// Behind a spoken line only, so that it reads over busy ground; damage numbers go without.
    Handle<Image> speechPlate;

    /// `position` is a screen point. A popping text grows from nothing while it jumps up and sideways; any
    /// other is a spoken line, which stands on that point, on a plate.
    void Init(std::string_view text, Vec2 position, Color color = WHITE, int fontSize = DAMAGE_FONT_SIZE,
              bool popping = true);

private:
    void Update() override;
    void SetUpPlate(std::string_view text, int fontSize);

    float timeElapsed = 0;
};

} // namespace qv
