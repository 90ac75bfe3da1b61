#pragma once
// Our desktop stand-in for the mobile advertising SDK, with the same shape: initialise, a foreground
// notification, rewarded advertisements that load, show, report an earned reward and close. An "advertisement"
// is a short countdown panel over the game; it runs on real time, so it works while the game is paused.
//
// The countdown has a close button: closing it before the end is a failure, as on a phone. Its behaviour also
// comes from two settings: int "DesktopAdMode" (0 the reward is granted, 1 nothing to load,
// 2 the player closes it before the end, 3 it fails to show) and float "DesktopAdSeconds" (length, default 3).
// The app is in the foreground whenever frames run (the loop stops in the background), so the foreground
// notification comes on the first frame after subscribing — at once when headless.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kl {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace kl

namespace kelpline {

class DesktopAds : public kl::Component {
public:
    enum class Mode { Grant = 0, NoFill = 1, ClosedEarly = 2, ShowFails = 3 };

    class RewardedAd {
    public:
        std::string unitId;
        std::function<void()> onClosed;
        std::function<void(const std::string& error)> onFailedToShow;
        bool CanShow() const { return !shown_; }
        std::string ResponseInfo() const { return "desktop:" + unitId; }

    private:
        friend class DesktopAds;
        bool shown_ = false;
    };
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, const std::string& error)>;

    static constexpr const char* kModeKey = "DesktopAdMode";
    static constexpr const char* kSecondsKey = "DesktopAdSeconds";

    // Where the countdown panel is drawn (a canvas element over everything).
    kl::Handle<kl::GameObject> overlayParent;

    void Initialize(std::function<void()> completed);
    void SubscribeForeground(std::function<void()> onForeground);
    void LoadRewarded(const std::string& unitId, LoadCallback callback);
    // Shows a loaded advertisement; onEarned runs when the countdown reaches its end, then onClosed.
    void Show(const std::shared_ptr<RewardedAd>& ad, std::function<void()> onEarned);
    bool showing() const { return static_cast<bool>(current_); }
    // The player closes the advertisement before its end (its close button): it closes without a reward.
    void CloseEarly();
    // The close button of the showing advertisement, or nullptr (nothing showing, or no screen to draw on).
    kl::Button* closeButton() const { return current_ ? closeButton_.Get() : nullptr; }

    void Update() override;

private:
    Mode mode() const;
    void BuildPanel();
    void Finish(bool earned);

    std::function<void()> pendingInit_;
    std::function<void()> foreground_;
    bool foregroundPending_ = false;
    struct PendingLoad {
        std::string unitId;
        LoadCallback callback;
    };
    std::vector<PendingLoad> loads_;
    std::shared_ptr<RewardedAd> current_;
    std::function<void()> onEarned_;
    float left_ = 0, length_ = 0;
    kl::Handle<kl::GameObject> panel_;
    kl::Handle<kl::Text> count_;
    kl::Handle<kl::Button> closeButton_;
};

}  // namespace kelpline
