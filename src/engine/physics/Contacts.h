#pragma once

#include "engine/physics/Collider.h"

namespace qv {

/// Follows which tagged colliders touch which triggers. Hiding either one ends a contact.
class Contacts {
public:
    void Step();

private:
    struct Contact {
        Handle<Collider> trigger;
        Handle<Collider> visitor;

        bool operator==(const Contact&) const = default;
    };

    static void Tell(const Contact& contact, void (Component::*handler)(Collider&));

    std::vector<Contact> contacts;
};

} // namespace qv
