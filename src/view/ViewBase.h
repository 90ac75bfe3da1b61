#pragma once
// The base of every screen and popup: opens and closes `content` at once, with a popup scale animation on `anim`
// or with a fade of `canvasGroup`. The screen is open exactly while `content` is active. Animations run on real
// time, so they play while the game is paused. While `waiting` is set (a hide animation runs, or a subclass is
// busy) animated show and hide requests are ignored.
//
// Every view is on the screen stack (ViewStack) while it is open, unless it clears `stacked` (the hub, which is
// the deck under every other view). The top view answers the keyboard with no code of its own: Enter presses the
// focused button, else `defaultButton`; Escape presses `closeButton`, else `defaultButton`; arrows and Tab move
// the focus ring between its buttons (ViewFocus). Set the two buttons when the view is built.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace kl {
class Button;
}

namespace kelpline {

class ViewBase : public kl::Component {
public:
    using Action = std::function<void()>;

    static constexpr float kPopupSeconds = 0.2f;
    static constexpr float kPopupSmallScale = 0.5f;
    static constexpr float kFadeSeconds = 0.3f;

    ViewBase();
    ~ViewBase() override;

    kl::GameObject* content = nullptr;       // the screen's root object (not owned)
    kl::Transform* anim = nullptr;           // scaled by the popup animation; may be empty
    kl::CanvasGroup* canvasGroup = nullptr;  // faded by the alpha animation; may be empty
    kl::Button* defaultButton = nullptr;     // Enter (and Escape without a close button); may be empty
    kl::Button* closeButton = nullptr;       // Escape; may be empty
    bool stacked = true;                     // false: not on the screen stack (the deck's own screen)
    // While it is open the world behind holds still (ViewStack): a popup whose dim backdrop covers the deck shows
    // the world as it was when it opened, and the frame costs one copy of that picture instead of drawing the sea.
    // Set by the popup scaffold; a view the player plays through (the tutorial, the scraping screen) leaves it off.
    bool holdsWorld = false;
    // With holdsWorld: the first element of the view drawn live (the popup's board). Everything the canvases draw
    // before it (the deck's buttons and counters, the dim) is held with the world once the view is fully shown;
    // the board and what is drawn after it stay live. Empty: the canvases stay live.
    kl::GameObject* holdFrom = nullptr;
    // With holdFrom: holdFrom's rectangle shrunk by this many canvas units on each side is covered by opaque
    // pixels (a wooden board inside its rope trim), so the held world is not copied under it. Negative: unknown.
    float holdFromOpaqueInset = -1;

    // Clear the busy flag and activate / deactivate `content`; also push the view onto / take it off the stack.
    virtual void ShowWithoutAnim();
    virtual void HideWithoutAnim();

    // Grows `anim` from 0.5 to 1 in 0.2 s (back-out). A show clears the busy flag at once, so a growing popup
    // can be closed straight away.
    void AnimPopupShow();
    // Shrinks `anim` from where it is to 0.5 in 0.2 s (back-in); action runs just before the content hides.
    void AnimPopupHide(Action action);
    // Fades `canvasGroup` from 0 to 1 in 0.3 s; action runs when the fade is done.
    void AnimAlphaShow(Action action);
    // Fades `canvasGroup` from 1 to 0 in 0.3 s; action runs just before the content hides.
    void AnimAlphaHide(Action action);

    // Opens the view as its button in the game would, with the game's current state (the benchmark and the tests
    // that open every registered view use it). By default a popup show.
    virtual void Open() { AnimPopupShow(); }
    // Fills the view with the game's state as its opening would, without showing it, sounding or saving: called
    // once, just before the stack prepares the view's pictures and texts (ViewStack::PrewarmNew), so the texts
    // its opening sets are already made. By default nothing.
    virtual void FillForPrewarm() {}

    bool isWaiting() const { return waiting; }
    // The frame of the last show (-1 before the first): the stack gives a view no keys in that frame.
    int64_t shownFrame() const { return shownFrame_; }
    // The button the keyboard focus is on, or nullptr.
    kl::Button* focusedButton() const { return focus_.Get(); }

    void OnDisable() override;

protected:
    bool waiting = false;

private:
    friend class ViewFocus;
    friend class ViewStack;
    bool prewarmed_ = false;
    // Tweens canvasGroup's alpha to `alpha` over kFadeSeconds of real time; done runs at the end. The tween
    // dies with the group.
    void FadeTo(float alpha, Action done);
    int64_t shownFrame_ = -1;
    kl::Handle<kl::Button> focus_;
    kl::Handle<kl::GameObject> focusRing_;
};

}  // namespace kelpline
