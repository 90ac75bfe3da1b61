#pragma once
// The Dragon Gate on the scraping screen of the dragon sea: dragon scales lie on each fish (linMin to linMax − 1
// of them, each worth the fish's linWorth) and fly to the screen's scale counter when the fish is scraped clean.
// Scales lying on a fish that is left unfinished are lost. The scales of a clean fish are owned from that moment
// (saved with the fish when the player moves on), so closing the screen while they fly loses none; the counter
// rolls up as each lands.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "src/csv/IFishConfig.h"
#include "src/view/Scrape/ScrapeOverlays.h"

namespace kl {
class Camera;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace kl

namespace kelpline {

struct ActivityLongMen;
class ScrapeView;

class ActivityLongLinScrape : public kl::Component, public LongLinScrapeOverlay {
public:
    struct LinItem {
        kl::Handle<kl::GameObject> trans;
        int value = 0;
    };

    static constexpr float kPlaceDelay = 0.5f;
    static constexpr float kFlySeconds = 0.8f;
    static constexpr float kFlyStagger = 0.03f;
    static constexpr float kCountSeconds = 0.5f;
    static constexpr float kLinSize = 0.55f;  // world units

    // Builds the counter on the screen (top right, shown in the dragon sea while the activity runs) and links it.
    static ActivityLongLinScrape* Attach(ScrapeView& view);

    kl::Text* tLonglin = nullptr;
    kl::GameObject* tAdd = nullptr;  // template of "+n"
    kl::RectTransform* linIcon = nullptr;
    ActivityLongMen* longMen = nullptr;
    kl::Camera* scrapeCamera = nullptr;
    int number = 0;  // what the counter shows
    kl::Sprite ling{"Image/activity/longmen/lin"};
    kl::Transform* linParent = nullptr;
    std::vector<LinItem> items;       // lying on the current fish
    std::vector<LinItem> cacheItems;  // in flight
    IFishConfig fishConfig;
    kl::Handle<kl::GameObject> scrapeItem;

    // LongLinScrapeOverlay.
    void Refresh() override;
    void Clear() override;
    void Init(ScrapeItem& model, const IFishConfig& fish) override;
    void GetLin() override;
    void Close() override;

    int lyingCount() const;
    int flyingCount() const;

    void Start() override;

private:
    void Place();
    void RefreshCounter();
    void Land(kl::GameObject* go, int value);
    // Scales owned but still in flight: the counter does not show them yet.
    int pending_ = 0;
    kl::TweenHandle placeCall_, countTween_;
    kl::GameObject* counter_ = nullptr;
    ScrapeView* view_ = nullptr;
};

}  // namespace kelpline
