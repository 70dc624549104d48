#pragma once

#include "engine/scene/Object.h"

namespace qv {

class Text;

/// A label that takes what is typed. There is no focus: every field that is shown takes it.
class InputField : public Component {
public:
    Handle<Text> label;
    size_t longest = 8;

private:
    void Update() override;
};

} // namespace qv
