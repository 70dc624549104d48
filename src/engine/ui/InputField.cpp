/*
 * Applies the typed characters to the label on each update; the label's text is the field's only
 * storage.
 */
#include "engine/ui/InputField.h"

#include "engine/draw/Text.h"
#include "engine/input/Input.h"

namespace qv {

void InputField::Update()
{
    std::string text = label->GetText();
    for (const char typed : Input::Current().TypedText()) {
        // A backspace on an empty text fails both tests and is dropped.
        if (typed == '\b' && !text.empty())
            text.pop_back();
        else if (typed >= ' ' && typed <= '~' && text.size() < longest)
            text += typed;
    }
    label->SetText(text);
}

} // namespace qv
