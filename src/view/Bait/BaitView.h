#pragma once
// The bait popup: rewarded advertisements for bait in three stages a day. The first advertisement of the day gives
// 10 bait, the second 20, the third makes bait unlimited until the end of the calendar day (and refills it to the
// default); the daily reset starts again at the first stage. The progress bar `fill` stands at 0, 0.25, 0.65 or 1
// for stages 0 to 3, each stage's pictures are in colour once reached and grey before, and the watch button hides
// on a day of unlimited bait. A failed or cancelled advertisement grants nothing and shows its error as a tip.
// Opened by the hub's bait counter and by a trip start without bait. Instance() is the scene's popup.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "src/view/ViewBase.h"

namespace kl {
class Button;
class GameObject;
class UIImage;
}  // namespace kl

namespace kelpline {

class BaitView : public ViewBase {
public:
    static constexpr float kFillSeconds = 0.5f;
    static constexpr std::array<float, 4> kFill{0.0f, 0.25f, 0.65f, 1.0f};  // by stage
    static constexpr std::array<int, 2> kStageBait{10, 20};                 // after the first and second ad

    // A picture that is shown in colour or greyed (a grey copy of the same drawing).
    struct GreyImage {
        kl::UIImage* image = nullptr;
        kl::Sprite colour, grey;
        void SetGrayscale(float value);  // 1 grey, 0 colour
    };

    static BaitView* Instance() { return instance_; }
    // Builds the popup (hidden) under a UI canvas.
    static BaitView* Create(kl::Transform* canvas);
    // Today's stage: the advertisements watched today (0–2), or 3 while bait is unlimited.
    static int Stage();

    kl::UIImage* fill = nullptr;
    kl::Button* btnConform = nullptr;
    kl::GameObject* unlimitedNote = nullptr;  // says bait is endless today, in the watch button's place
    std::vector<GreyImage> part1, part2, part3;
    bool watchedAds = false;
    // Where the popup's tips go; empty: the shared overlay (Tips).
    std::function<void(const std::string&)> showTip;

    void Show();
    void Init();
    void ClickConform();
    void ClickClose();
    void Hide();

    void Open() override { Show(); }
    void Awake() override;
    void OnDestroy() override;

private:
    static inline BaitView* instance_ = nullptr;
};

}  // namespace kelpline
