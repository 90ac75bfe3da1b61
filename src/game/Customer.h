#pragma once
// The customer in the scene, beside the boat's feeding spot: its body arrives along a curve from the water or the
// sky (OnCome, 1 s) with the rock it stands on rising under it, waits with its name and hunger shown, leans in and
// munches for every piece of food (GetFood), and leaves the way it came (OnLeave, 1.5 s, then the object is
// destroyed). While it moves the customer queue is busy (CustomerManager::isBusy). The name and the hunger bar are
// a label on the screen that follows the body; the customer only fills it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "src/csv/ICustomerConfig.h"
#include "src/modules/localization/LocalInit.h"

namespace kl {
class GameObject;
class SpriteRenderer;
class Text;
class Transform;
class UIImage;
}  // namespace kl

namespace kelpline {

class Customer : public kl::Component {
public:
    enum class CustomerFrom { sky = 0, water = 1 };

    static constexpr float kComeSeconds = 1.0f;
    static constexpr float kRockRiseSeconds = 0.6f;
    static constexpr float kLeaveSeconds = 1.5f;
    static constexpr float kRockSinkDelay = 0.8f, kRockSinkSeconds = 0.5f;
    static constexpr float kRockDown = -3.0f;  // local y of the sunken rock
    static constexpr float kLeanX = -0.4f;     // towards the boat, world units
    static constexpr float kLeanDegrees = 6.0f;
    static constexpr float kLeanSeconds = 0.1f;
    static constexpr float kEffectSeconds = 0.25f;
    static constexpr float kSinkDegrees = 70.0f;  // the turn of a body going under

    CustomerFrom cFrom = CustomerFrom::water;
    ICustomerConfig customerConfig;
    kl::Transform* feedPos = nullptr;   // where the food arrives (its mouth)
    kl::Transform* customer = nullptr;  // the moving body
    kl::Transform* rock = nullptr;      // rises with the customer; may be empty
    std::string autoCome = "cutomerCome";
    std::string autoEat = "customerEat";
    std::string autoLeave = "WalkAwaySplash";
    kl::Text* textName = nullptr;      // the label's name line (not owned; may be empty)
    kl::UIImage* progress = nullptr;   // the hunger bar's fill; its parent holds the bar (may be empty)
    kl::GameObject* effect = nullptr;  // crumbs shown while eating; may be empty
    kl::SpriteRenderer* bodySprite = nullptr;
    kl::Sprite eatSprite;  // the body's munching picture, shown with the effect

    bool needHelp() const { return customerConfig.type == 2; }

    void OnCome();
    void AppearImmediately();
    void OnLeave();
    void RefreshName();
    void RefreshProgree(float value);
    void GetFood();

    void Awake() override;

private:
    void ShowLabel(bool show);
    void SetBusy(bool busy);
    std::string Name() const;
    void Play(const std::string& sound);
    kl::Sprite idleSprite_;
    float shownHunger_ = -1;                          // the hunger on the label; negative: the full degree
    LocalInit::RefreshSubscription languageChanged_;  // the name in the language in use
};

}  // namespace kelpline
