#pragma once

#include "engine/draw/Image.h"
#include "game/abilities/skills/SkillController.h"

namespace qv {

/// The line from a skill to one that requires it. It lights up once the first is acquired.
class SkillLinkController : public Component {
public:
    /// One unit long.
    Handle<Image> background;
    Color defaultColor;
    Color takenColor;

    void Init(SkillController& skillA, SkillController& skillB)
    {
        skillFrom = skillA;
        const Vec2 span = skillB.Owner().position - skillA.Owner().position;
        Owner().position = skillA.Owner().position + span / 2.0f;
        Owner().scale.x = glm::length(span);
        Owner().rotation = DegreesOf(span);
        Update();
    }

private:
    void Update() override { background->color = skillFrom->acquired ? takenColor : defaultColor; }

    Handle<SkillController> skillFrom;
};

} // namespace qv
