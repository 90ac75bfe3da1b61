#pragma once
// The knife tab: choose which of the knives already earned scrapes. One knife per tier (the table's `id`), in tier
// order: a passed tier at its top level, the current tier at the player's knife level, a tier still ahead at its
// first level. The chosen tier sits in the middle with its neighbours beside it; a tier above the knife level is
// locked: its picture black, its name "???", and the lock text in place of the use button. "Use" keeps the
// choice in the area record (SelectKnifeLevel) and writes it; the scraping and cleaning screens scrape with it.
#include <vector>

#include "engine/core/Component.h"
#include "src/csv/IKnifeConfig.h"
#include "src/modules/localization/LocalInit.h"

namespace kl {
class Button;
class GameObject;
class Text;
class UIImage;
}  // namespace kl

namespace kelpline {

class SkinKnife : public kl::Component {
public:
    static constexpr float kStageTop = 10, kStageHeight = 640, kDetailTop = 680;  // below the panel's top
    static SkinKnife* Build(kl::GameObject* panel);
    // The knife of each tier for a player at knifeLevel, walking `table` in level order (see the header comment).
    static std::vector<IKnifeConfig> TierKnives(const std::vector<IKnifeConfig>& table, int knifeLevel);

    kl::Button* btnUse = nullptr;
    kl::GameObject* usedNow = nullptr;
    kl::Button* btnLeft = nullptr;
    kl::Button* btnRight = nullptr;
    kl::UIImage* knifeNow = nullptr;
    kl::UIImage* KnifeLeft = nullptr;
    kl::UIImage* KnifeRight = nullptr;
    kl::Text* tValue = nullptr;
    kl::Text* tLock = nullptr;
    int nowIndex = -1;
    int nowLevel = 0;
    IKnifeConfig nowKnife;
    std::vector<IKnifeConfig> knifeList;

    void Init();
    void RefreshUI();
    void ClickLeft();
    void ClickRight();
    void ClickUse();

    // While shown, a change of language refreshes the knives' names, the power line and the count.
    void OnEnable() override;
    void OnDisable() override;

private:
    // Shows knife (or hides the frame when there is none) in one of the three places.
    void ShowKnife(kl::UIImage* image, const IKnifeConfig* knife);
    bool Locked(const IKnifeConfig& knife) const;
    // The strip of every tier under the chooser, the one on show raised, the locked ones black.
    void RefreshStrip();
    int knifeLevel_ = 0;
    kl::Transform* strip_ = nullptr;
    std::vector<kl::UIImage*> stripIcons_;
    kl::Text* tCount_ = nullptr;
    LocalInit::RefreshSubscription languageChanged_;
};

}  // namespace kelpline
