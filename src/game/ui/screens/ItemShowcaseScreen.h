#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Object.h"

namespace qv {

/// A wall of item icons in tilted rows that drift sideways in alternating directions.
class ItemShowcaseScreen : public Component {
public:
    Handle<Object> linesContainer;
    int nbLines = 11;
    float iconPadding = 20;

    void Init();

private:
    void Update() override;
    void AddLine(int number, const std::vector<Sprite>& icons, size_t& nextIcon);

    float cellSize = 0;
    float minCellPos = 0;
    std::vector<std::vector<Handle<Object>>> rows;
};

} // namespace qv
