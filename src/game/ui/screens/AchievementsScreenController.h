#pragma once

#include "engine/draw/Sprite.h"
#include "game/core/GameComponent.h"

namespace qv {

class InertialScroll;
class Text;

struct AchievementKeyAndSprite {
    Sprite icon;
    std::string key;
    bool isSecret;
};

/// The list of all achievements. Opening it first unlocks those that the save already proves.
class AchievementsScreenController : public GameComponent {
public:
    AchievementsScreenController();

    /// In the order of the screen.
    std::vector<AchievementKeyAndSprite> achievementsKeyAndSprite;
    Handle<Object> achievementsRT;
    Handle<InertialScroll> scroll;
    Handle<Text> unlockCounter;
    /// Its button shows only while the player is signed in.
    Handle<Text> storeButtonText;

    void Init();
    void CheckNonRecordedAchievemnts();
    int CountUnlocked() const;
    /// "none" for a key that is no achievement.
    std::string GetGamesPlatformIdFromKey(const std::string& key) const;
    void ShowStoreList();
};

} // namespace qv
