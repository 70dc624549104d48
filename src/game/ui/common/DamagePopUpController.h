#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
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
    /// Behind the text, so that it reads over busy ground: it stands under a spoken line, and grows and jumps
    /// with a popping text, hugging its letters.
    Handle<Image> speechPlate;
    /// Holds the label and its plate. It raises a spoken line above its point; a popping text's stays on the
    /// popup's origin, so that the label's jump is measured from the point it was given.
    Handle<Object> textHolder;

    /// `position` is a screen point. A popping text grows from nothing while it jumps up and sideways; any
    /// other is a spoken line, which stands on that point, on a plate.
    void Init(std::string_view text, Vec2 position, Color color = WHITE, int fontSize = DAMAGE_FONT_SIZE,
              bool popping = true);

private:
    void Update() override;
    void SetUpPlate(int fontSize);
    void FollowLabel();

    float timeElapsed = 0;
    bool popping = false;
    float fullFontSize = 0;
    Color fullColor;
    /// The text's box at its full size, in canvas units.
    Vec2 fullExtent{0};
};

} // namespace qv
