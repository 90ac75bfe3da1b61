#pragma once
// The cleaning screen of a customer who asks for help: the customer's barnacle-covered model lies in the scraping
// world (the deck backdrop), the player scrapes the barnacles off with the chosen knife, the read-out shows how
// clean it is, and at 99.9 % the perfect badge flies up. Closing it pays the customer the cleaned share of its
// price (CustomerManager::HelpBack) and brings the hub back. A screen on the stack: Escape and Enter close it.
// HelpView::Instance() is the scene's screen; the first visit shows a hint for 3 s (setting "HelpTip").
#include <string>

#include "engine/core/Object.h"
#include "src/csv/ICustomerConfig.h"
#include "src/scale/ScrapeHost.h"
#include "src/view/ViewBase.h"

namespace kl {
class Camera;
class Slider;
class Text;
class Transform;
}  // namespace kl

namespace kelpline {

class KnifeMove;
class ScrapeItem;
class ScrapeWord;

class HelpView : public ViewBase, public ScrapeHost {
public:
    static constexpr float kPerfectPercent = 99.9f;
    static constexpr float kZoomSeconds = 0.2f;
    static constexpr float kHintSeconds = 3.0f;  // real time
    static constexpr float kMinZoom = 0.3f;      // of the framing: the camera never shrinks to nothing
    static constexpr const char* kHintKey = "HelpTip";

    static HelpView* Instance() { return instance_; }
    // Builds the screen (hidden) under a UI canvas.
    static HelpView* Create(kl::Transform* canvas);
    // The cleaning model of a help customer: "prefab/barnacle/{area}/barnacle_{id}".
    static std::string ModelPath(int area, int customerId);

    KnifeMove* knifeMove = nullptr;
    float currentBarnacleValue = 0;
    float everyBarnacleValue = 0;
    kl::Slider* slider = nullptr;
    kl::Text* textName = nullptr;
    kl::Text* textBarnacle = nullptr;
    kl::GameObject* TipObj = nullptr;
    kl::Transform* scrapeParent = nullptr;  // nullptr: the world lies at its own place far from the sea
    kl::GameObject* perfect = nullptr;      // optional badge
    kl::Handle<ScrapeWord> scrapeWord;
    bool showKnife = false;
    kl::Handle<kl::GameObject> nowCustomerObj;
    ICustomerConfig customer;
    float cameraSize = 5;
    float screenBv = 1;

    void Show();
    void Init();
    void Hide();
    void ClickClose();
    void PointDown();
    void PointUp();
    void OnSliderChange(float v);
    void SetEveryBarnacleValue(int count);
    void RefreshUI() override;
    // The read-out: "barnaclecleaning" and the cleaned share with one decimal ("…:50.0%").
    std::string BarnacleText() const;

    // What the barnacles ask of the screen.
    void SetEveryScaleValue(int count) override { SetEveryBarnacleValue(count); }
    void IncrementTotalValue() override;
    bool IsWaiting() const override { return waiting; }
    KnifeMove* Knife() const override { return knifeMove; }
    std::optional<int> TileDurability() const override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayPerfect();
    static inline HelpView* instance_ = nullptr;
};

}  // namespace kelpline
