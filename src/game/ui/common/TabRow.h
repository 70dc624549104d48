#pragma once

#include "engine/draw/Text.h"
#include "engine/scene/Object.h"

#include <vector>

namespace qv {

/// Shares a row among its tabs by the length of their names, in the selected language: a long name gets the
/// room that the short ones leave, and keeps its full size clear of its tab's sides.
class TabRow : public Component {
public:
    struct Tab {
        Handle<Object> tab;
        Handle<Text> name;
    };

    /// `padding` is the least room on either side of a name.
    TabRow(std::vector<Tab> _tabs, float _width, float _gap, float _padding)
        : tabs(std::move(_tabs)), width(_width), gap(_gap), padding(_padding)
    {
    }

private:
    void Update() override;

    std::vector<Tab> tabs;
    float width;
    float gap;
    float padding;
    /// The names that the tabs were last sized for.
    std::vector<std::string> sizedFor;
};

} // namespace qv
