#pragma once

#include "engine/draw/Text.h"
#include "engine/scene/Scene.h"
#include "game/core/Locale.h"

namespace qv {

/// Keeps the label on its object showing one text of the default table in the selected language. Code
/// that sets the label itself overrules it until the language changes.
class LocalizedText : public Component {
public:
    explicit LocalizedText(std::string _key) : key(std::move(_key)) {}

    static void RefreshAll()
    {
        for (LocalizedText* text : FindAll<LocalizedText>())
            text->Refresh();
    }

private:
    void OnCreated() override { Refresh(); }
    void Refresh() { Owner().Get<Text>()->SetText(Locale::GetString(key)); }

    std::string key;
};

} // namespace qv
