#pragma once
// Builds the hub in code with the UI kit, under a UI canvas: the deck panel and the fishing panel laid out for a
// portrait phone (reference 1080 wide; top and bottom rows keep clear of notches and rounded corners on a
// 1080 × 2340 screen). Every touch target is at least 150 reference units across.
namespace kl {
class Transform;
}

namespace kelpline {
class MainView;

class MainViewBuilder {
public:
    static constexpr float kTopMargin = 70, kBottomMargin = 70, kSideMargin = 36;

    static MainView* Create(kl::Transform* canvas);
};

}  // namespace kelpline
