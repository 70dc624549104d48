#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Object.h"

namespace qv {

class Image;
class Text;

struct Achievement {
    Sprite icon;
    std::string title;
    std::string description;
    bool unlocked;
    bool isSecret;
};

/// One row of the achievements screen. A secret one keeps its placeholder look until it is unlocked.
class AchievementController : public Component {
public:
    Handle<Image> icon;
    Handle<Object> checkMark;
    Handle<Text> title, description, number;
    float fadedAlpha = 0.6f;

    void Init(const Achievement& achievement, int _number);
};

} // namespace qv
