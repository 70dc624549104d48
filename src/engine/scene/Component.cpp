/*
 * Forwards to the owning object, so hiding through one component also hides its sibling components
 * and all children.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Object.h"

namespace qv {

void Component::SetActive(bool active)
{
    owner->SetActive(active);
}

bool Component::IsActiveInHierarchy() const
{
    return owner->IsActiveInHierarchy();
}

Vec2 Component::WorldPosition() const
{
    return owner->WorldPosition();
}

} // namespace qv
