#pragma once

#include "game/core/GameComponent.h"

namespace qv {

class Image;
class Text;
struct Skin;

/// The screen before a new run, where the player picks the hero's look and the difficulty.
class SkinScreenController : public GameComponent {
public:
    Handle<Image> skinSprite;
    Handle<Text> skinName;
    Handle<Text> skinPage;
    Handle<Object> easyModeCG;
    Handle<Object> normalModeCG;

    void Init();
    /// The pages wrap around at both ends.
    void SetupSelectedSkin(int index);
    void ClickOnNextSkin() { SetupSelectedSkin(selectedSkinIndex + 1); }
    void ClickOnPreviousSkin() { SetupSelectedSkin(selectedSkinIndex - 1); }
    void ClickOnDifficultyMode(int difficulty);
    void ClickOnStart();

private:
    int selectedSkinIndex = 0;
    const Skin* selectedSkin = nullptr;
    std::vector<const Skin*> sortedSkins;
};

} // namespace qv
