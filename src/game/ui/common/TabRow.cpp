#include "game/ui/common/TabRow.h"

#include "engine/Engine.h"
#include "engine/ports/TextMeasure.h"

#include <numeric>

namespace qv {

void TabRow::Update()
{
    std::vector<std::string> names;
    for (const Tab& tab : tabs)
        names.push_back(tab.name->GetText());
    if (names == sizedFor)
        return;
    sizedFor = names;

    Engine& engine = Engine::Current();
    std::vector<float> needs;
    for (const Tab& tab : tabs) {
        // Measured in no box at all: on one line at the full size.
        const float nameWidth =
            engine.ports.text.Extent(tab.name->GetText(), Rect{}, tab.name->style, engine.strings.SelectedCode()).x;
        needs.push_back(nameWidth + 2 * padding);
    }
    const float room = width - gap * static_cast<float>(tabs.size() - 1);
    const float needed = std::accumulate(needs.begin(), needs.end(), 0.0f);
    // What is left over goes to every tab alike; when the names need more than the row, each gives up the same
    // share of its own, and the names shrink alike.
    const float spare = (room - needed) / static_cast<float>(tabs.size());
    float left = -width / 2;
    for (size_t i = 0; i < tabs.size(); ++i) {
        const float tabWidth = spare >= 0 ? needs[i] + spare : needs[i] * room / needed;
        Object& tab = *tabs[i].tab;
        tab.size.x = tabWidth;
        tab.position.x = left + tabWidth / 2;
        left += tabWidth + gap;
    }
}

} // namespace qv
