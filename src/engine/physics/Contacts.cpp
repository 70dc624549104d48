/*
 * Each step rebuilds the full list of touching pairs and compares it with the list of the step
 * before. Pairs that dropped out are told as exits first, then new pairs as enters; a pair in both
 * lists causes no call.
 */
#include "engine/physics/Contacts.h"

#include "engine/async/Failures.h"
#include "engine/core/Lists.h"
#include "engine/scene/Scene.h"

#include <utility>

namespace qv {

void Contacts::Step()
{
    std::vector<Contact> current;
    const auto colliders = FindAll<Collider>();
    for (Collider* visitor : colliders) {
        if (visitor->tag.empty() || !visitor->IsActiveInHierarchy())
            continue;
        for (Collider* trigger : colliders)
            if (trigger != visitor && trigger->isTrigger && trigger->IsActiveInHierarchy() &&
                trigger->Touches(*visitor))
                current.push_back({trigger, visitor});
    }

    // The member takes the new list before any handler runs.
    const auto previous = std::exchange(contacts, current);
    for (const Contact& contact : previous)
        if (!Contains(current, contact))
            Tell(contact, &Component::OnTriggerExit);
    for (const Contact& contact : current)
        if (!Contains(previous, contact))
            Tell(contact, &Component::OnTriggerEnter);
}

void Contacts::Tell(const Contact& contact, void (Component::*handler)(Collider&))
{
    // Exits can be due for colliders that have since expired, hence the handle checks. A hidden
    // trigger hears no exit.
    if (!contact.trigger || !contact.visitor || !contact.trigger->IsActiveInHierarchy())
        return;
    for (Component* component : contact.trigger->Owner().GetAll<Component>())
        Failures::Contain([&] { (component->*handler)(*contact.visitor); });
}

} // namespace qv
