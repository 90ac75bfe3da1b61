#pragma once
// The scraping screen: the fish of the bag in bag order along the bottom, one fish at a time as a scrape model
// in the scraping world, the knife under the pointer, the name and "scraped/full" read-out at the top with a
// zoom slider, and the next and close buttons. A fish that was touched (a tile popped or torn) becomes meat
// worth the scale value scraped (at least 5) when the player moves on; the bag loses it in the same save that
// adds the meat. An untouched fish stays in the bag. Popping every tile of a fish is a perfect scrape (banner,
// "Perfect", daily mission 2, the fish's id in the perfect records).
//
// Keys (through the screen stack): Enter presses the next button while it shows (completing on the last fish),
// Escape the close button (finishing the current fish first); none while a model is coming in. A fish whose model is
// missing is logged with its path and left in the bag; without a knife model the screen closes at once. Instance() is
// the scene's screen.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "src/scale/ScrapeHost.h"
#include "src/view/ViewBase.h"

namespace kl {
class Button;
class CanvasGroup;
class ScrollRect;
class Slider;
class Text;
class Transform;
}  // namespace kl

namespace kelpline {

class DuanWuScrapeOverlay;
class FishItemUI;
class KnifeMove;
class LongLinScrapeOverlay;
class ScrapeItem;
class ScrapeWord;

class ScrapeView : public ViewBase, public ScrapeHost {
public:
    static constexpr int MaxSpeed = 12000;  // the knife-sound threshold, px/s
    static constexpr int kMinMeatValue = 5;
    static constexpr float kCameraSeconds = 0.4f;
    static constexpr float kMinZoom = 0.5f;  // the slider's low end: twice as close
    static constexpr float kEntrySize = 200;

    static ScrapeView* Instance() { return instance_; }
    // Builds the screen (hidden) under a UI canvas; the scraping world goes under scrapeParent (a world object).
    static ScrapeView* Create(kl::Transform* canvas, kl::Transform* scrapeParent = nullptr);

    kl::Handle<KnifeMove> knifeMove;
    FishItemUI* nowFish = nullptr;
    double currentScaleValue = 0;
    float everyScaleValue = 0;
    int maxScaleCount = 0;
    bool actioned = false;
    kl::Slider* slider = nullptr;
    kl::GameObject* fishItem = nullptr;  // hidden entry template
    kl::Button* nextBtn = nullptr;
    kl::Text* nextBtnText = nullptr;
    kl::Text* textName = nullptr;
    kl::Text* textNameOld = nullptr;
    kl::Text* textScale = nullptr;
    kl::ScrollRect* scrollRect = nullptr;
    kl::GameObject* TipObj = nullptr;
    kl::Transform* scrapeParent = nullptr;
    kl::CanvasGroup* perfect = nullptr;
    kl::Text* perfectText = nullptr;
    kl::Text* hintText = nullptr;
    DuanWuScrapeOverlay* activityDuanWuScrape = nullptr;
    LongLinScrapeOverlay* activityLongLinScrape = nullptr;
    kl::Handle<ScrapeWord> scrapeWord;
    kl::Handle<ScrapeItem> nowFishObj;
    std::vector<FishItemUI*> fishItems;
    float cameraSize = 5;
    float screenBv = 1;
    kl::TweenHandle delayedCall;

    // Shows the main screen when the screen closes; empty: nothing.
    std::function<void()> showMain;
    // Where the screen's tips and its dialog go; empty: the shared overlay (Tips).
    std::function<void(const std::string&)> showTip;
    std::function<void(const std::string& mes, const std::string& title, const std::string& ok,
                       std::function<void()> okBack)>
        showDialog;

    void Show();
    void Hide();
    void Open() override { Show(); }
    void ClickFishItem(FishItemUI* item, bool first);
    void ClickNext();
    void ClickClose();
    void OnSliderChange(float value);
    // Finishes the current fish: true when it became meat.
    bool CheckActioned();
    bool IsWaiting() const override { return waiting; }
    bool IsOpen() const;
    int poppedTiles() const { return popped_; }
    int tileCount() const { return tiles_; }

    // ScrapeHost.
    void SetEveryScaleValue(int count) override;
    void IncrementTotalValue() override;
    void SetActioned() override { actioned = true; }
    void RefreshUI() override;
    void BrokenTip() override;
    KnifeMove* Knife() const override;
    std::optional<int> TileDurability() const override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Init();
    void CreateFish();
    void EntryClicked(FishItemUI* item);
    void PlayPerfect();
    // The fish could not be shown: it stays in the bag and leaves the list; the next one comes, or the screen
    // closes when none is left.
    void SkipFish(FishItemUI* item);
    void RemoveEntry(FishItemUI* item);
    void Tip(const std::string& text);
    // Releases cached assets nobody holds and the textures of the last model's pictures not in keep.
    void ReleaseUnusedAssets(const std::vector<std::string>& keep);
    void ReleasePictures(const std::vector<std::string>& paths);
    // Starts rasterising the pictures of the fish's model at the size they will have once framed, in the
    // background, while the list's selection settles: the model then shows with no rasterising in its frame.
    void PrepareModelPictures(const FishItemUI& item);
    // The pictures the fish's model has to itself (its body and scales), released when it goes.
    std::vector<std::string> ModelPictures(const FishItemUI& item) const;
    void Sound(std::string_view name);
    std::vector<std::string> modelSprites_;
    std::vector<std::string> prepared_;  // the own pictures of the model about to show
    int popped_ = 0, tiles_ = 0;
    bool perfectDone_ = false;
    static inline ScrapeView* instance_ = nullptr;
};

}  // namespace kelpline
