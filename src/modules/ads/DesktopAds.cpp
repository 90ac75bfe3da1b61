/*
 * Imitates an advertising SDK by queueing requests and answering them from Update, so callers get
 * their callbacks later, as from a real one. Update works in a fixed order: initialisation,
 * foreground notice, loads, then the countdown of the showing advertisement. Show starts that
 * countdown, and Finish ends it, whether it ran out or was closed by the player. A failure to open
 * is the exception and is reported from within Show.
 */
#include "src/modules/ads/DesktopAds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "src/tools/Platform/DataCenter.h"

namespace kelpline {

DesktopAds::Mode DesktopAds::mode() const {
    int m = kelpline::DataCenter::instance().GetInt(kModeKey, 0);
    // A setting outside 0 to 3, such as 7, falls back to Grant. It is read on every call, so a
    // change takes effect at once.
    return m >= 0 && m <= 3 ? static_cast<Mode>(m) : Mode::Grant;
}

void DesktopAds::Initialize(std::function<void()> completed) { pendingInit_ = std::move(completed); }

void DesktopAds::SubscribeForeground(std::function<void()> onForeground) {
    foreground_ = std::move(onForeground);
    foregroundPending_ = true;
}

void DesktopAds::LoadRewarded(const std::string& unitId, LoadCallback callback) {
    // Only queued, so the callback never runs inside LoadRewarded.
    loads_.push_back({unitId, std::move(callback)});
}

void DesktopAds::Show(const std::shared_ptr<RewardedAd>& ad, std::function<void()> onEarned) {
    if (!ad || !ad->CanShow() || current_) return;
    // Set before the failure case, so an advertisement that fails to open is used up as well.
    ad->shown_ = true;
    if (mode() == Mode::ShowFails) {
        if (ad->onFailedToShow) ad->onFailedToShow("desktop advertisement could not be opened");
        return;
    }
    current_ = ad;
    onEarned_ = std::move(onEarned);
    length_ = std::max(0.1f, kelpline::DataCenter::instance().GetFloat(kSecondsKey, 3.0f));
    // With the default 3 seconds, ClosedEarly ends after 1.5. The length is at least 0.1, even for
    // a setting of 0.
    left_ = mode() == Mode::ClosedEarly ? length_ * 0.5f : length_;
    BuildPanel();
}

void DesktopAds::BuildPanel() {
    kl::GameObject* parent = overlayParent.Get();
    if (!parent) return;  // no screen to draw on: the countdown still runs
    auto* panel = kl::CreateStretched("DesktopAd", &parent->transform());
    kl::AddImage(panel, kl::Sprite(), kl::Color::Hex(0x0B1A2E));
    auto* box = kl::CreateUIObject("Box", &panel->transform(), {0.5f, 0.5f}, {0, 0}, {860, 620});
    // Sliced, so the corners keep their size and the picture is not rasterised at the whole box's size.
    kl::UIImage* back = kl::AddImage(box, kl::Sprite("ui/panel_glass"));
    back->type = kl::UIImage::Type::Sliced;
    for (int side = 0; side < 4; ++side) back->border[side] = side % 2 == 0 ? 48.0f : 52.0f;
    auto* title = kl::CreateUIObject("Title", &box->transform(), {0.5f, 1.0f}, {0, -130}, {760, 120});
    kl::AddText(title, "Advertisement", 64, kl::Color::Hex(0x1B2A41));
    auto* count = kl::CreateUIObject("Count", &box->transform(), {0.5f, 0.5f}, {0, -40}, {760, 240});
    count_ = kl::AddText(count, "", 150, kl::Color::Hex(0x1B2A41));
    // The player may close it before the end, as on a phone: no reward then.
    auto* close = kl::CreateUIObject("Close", &box->transform(), {1.0f, 1.0f}, {-70, -70}, {120, 120});
    kl::Handle<DesktopAds> self(this);
    closeButton_ = kl::AddButton(close, kl::Sprite("ui/icons/close"), [self] {
        if (DesktopAds* me = self.Get()) me->CloseEarly();
    });
    panel_ = panel;
}

void DesktopAds::CloseEarly() {
    if (current_) Finish(false);
}

void DesktopAds::Finish(bool earned) {
    // State is moved out before the callbacks run, so they find nothing showing and may start
    // another advertisement. The local pointer also keeps this one alive while onClosed drops the
    // owner's copy.
    auto ad = std::move(current_);
    current_.reset();
    if (auto* p = panel_.Get()) kl::Destroy(p);
    panel_.Reset();
    auto earnedCb = std::move(onEarned_);
    onEarned_ = nullptr;
    // Earned must come before closed: AdmobSplash stops waiting on closed and then looks at
    // whether the reward was earned.
    if (earned && earnedCb) earnedCb();
    if (ad && ad->onClosed) ad->onClosed();
}

void DesktopAds::Update() {
    if (pendingInit_) {
        auto cb = std::move(pendingInit_);
        pendingInit_ = nullptr;
        cb();
    }
    if (foregroundPending_ && foreground_) {
        foregroundPending_ = false;
        foreground_();
    }
    if (!loads_.empty()) {
        // A callback may request another load; taking the list out first keeps this loop valid and
        // leaves the new request for the next Update.
        auto loads = std::move(loads_);
        loads_.clear();
        for (auto& l : loads) {
            if (mode() == Mode::NoFill) {
                l.callback(nullptr, "No fill");
                continue;
            }
            auto ad = std::make_shared<RewardedAd>();
            ad->unitId = l.unitId;
            l.callback(ad, "");
        }
    }
    if (current_) {
        // Unscaled, as the game's time scale is 0 during a showing.
        left_ -= kl::Time::unscaledDeltaTime();
        // Rounded up, so 2.4 seconds left reads 3, and 0 appears only at the end.
        if (auto* c = count_.Get()) c->SetText(kl::Format("{0}", static_cast<int>(std::ceil(std::max(0.0f, left_)))));
        // ClosedEarly also arrives here, after its shortened time, and closes without a reward.
        if (left_ <= 0) Finish(mode() == Mode::Grant);
    }
}

}  // namespace kelpline
