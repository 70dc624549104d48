#pragma once

#include "engine/draw/Text.h"
#include "engine/scene/Object.h"

namespace qv {

/// A choice among options, of which the chosen one is shown until the list is opened.
class Dropdown : public Component {
public:
    std::vector<std::string> options;
    Handle<Text> caption;
    Handle<Object> list;

    int Selected() const { return selected; }
    void Toggle() { list->SetActive(!list->IsActive()); }
    void Select(int index)
    {
        caption->SetText(options.at(index));
        selected = index;
        list->SetActive(false);
    }

private:
    int selected = 0;
};

} // namespace qv
