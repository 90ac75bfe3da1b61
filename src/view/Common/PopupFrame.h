#pragma once
// The scaffold every popup is built on, so a popup's own code is only its content:
//
//   FooView* FooView::Create(kl::Transform* canvas) {
//       auto* view = PopupFrame::Make<FooView>(canvas, "FooView");
//       PopupFrame::Parts frame = PopupFrame::Build(*view, {.title = title, .size = {1000, 1200}});
//       ... fill frame.board ...
//       return view;
//   }
//
// Build makes, under the view's object: the content (hidden) with a dim backdrop that swallows taps, the wooden
// board in the middle (the popup animation's target), the title along its top and, unless left out, the close
// button in its top right corner, which is also the view's close and default button (Escape and Enter). The view's
// `content`, `anim`, `closeButton` and `defaultButton` are set; a popup with a main button of its own sets
// `defaultButton` to it afterwards. Sizes are reference units (1080 × 1920, y up).
//
// Well() turns an element of the board into the scrolling well of a list (the result's tiles, the bag's entries).
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/UIBuild.h"
#include "src/view/ViewBase.h"

namespace kl {
class Button;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace kl

namespace kelpline {

class PopupFrame {
public:
    static constexpr float kTitleTop = 56, kTitleHeight = 110;  // the title's top edge below the board's
    static constexpr float kCloseInset = 40, kCloseSize = 120;
    // Inside this far from its edges the board is solid wood: its nine-slice border (48–52) holds the rounded
    // corners, the rope and the shadow.
    static constexpr float kBoardOpaqueInset = 64;

    struct Look {
        std::string title;
        // The key of the title's text: given, the title follows a change of language.
        std::string titleKey;
        kl::Vec2 size{1000, 1200};
        bool closeButton = true;
        // What the close button does; empty: the popup closes with its animation.
        std::function<void()> onClose;
        int titleSize = 80;
        float titleWidth = 640;
    };
    struct Parts {
        kl::GameObject* content = nullptr;
        kl::RectTransform* board = nullptr;
        kl::Text* title = nullptr;
        kl::Button* close = nullptr;  // nullptr without a close button
    };
    struct ScrollWell {
        kl::RectTransform* well = nullptr;      // the inset
        kl::RectTransform* viewport = nullptr;  // its inside, masked; takes drags between entries
        kl::RectTransform* list = nullptr;      // anchored to the viewport's top, as tall as its entries
        kl::ScrollRect* scroll = nullptr;
    };

    // A stretched root under the canvas with the view component on it.
    template <class V>
    static V* Make(kl::Transform* canvas, const std::string& name) {
        return kl::CreateStretched(name, canvas)->AddComponent<V>();
    }
    static Parts Build(ViewBase& view, const Look& look);
    // Makes `well` (already placed) the list's well: the recessed inset, a masked viewport `rim` inside it
    // (left-bottom, right-top insets) and a list that scrolls in it.
    static ScrollWell Well(kl::GameObject* well, kl::Vec2 rimMin = {8, 12}, kl::Vec2 rimMax = {-8, -8});
};

}  // namespace kelpline
