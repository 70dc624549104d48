/*
 * Measures a label through the text port in the selected language; empty text or a font size not
 * above 0 gives zero without asking.
 */
#include "engine/draw/Text.h"

#include "engine/Engine.h"
#include "engine/ports/TextMeasure.h"

namespace qv {

Vec2 Text::Extent() const
{
    if (text->empty() || style.fontSize <= 0)
        return Vec2(0);
    Engine& engine = Engine::Current();
    return engine.ports.text.Extent(*text, Owner().LocalRect(), style, engine.strings.SelectedCode());
}

} // namespace qv
