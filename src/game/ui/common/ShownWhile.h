#pragma once

#include "engine/scene/Object.h"

namespace qv {

/// Shows another object exactly while a condition holds. It sits on an object that stays shown.
class ShownWhile : public Component {
public:
    ShownWhile(Object& _target, std::function<bool()> _condition) : target(_target), condition(std::move(_condition)) {}

private:
    void Update() override { target->SetActive(condition()); }

    Handle<Object> target;
    std::function<bool()> condition;
};

} // namespace qv
