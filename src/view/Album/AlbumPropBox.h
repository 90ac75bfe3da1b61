#pragma once
// The card that shows what a star box holds: one line per reward (the prop's picture and "{0}" of the amount),
// placed under the box that was tapped. It grows from nothing in 0.2 s (real time) and refuses to close until it
// has; a tap anywhere, Enter or Escape closes it the same way.
#include <vector>

#include "engine/core/Object.h"
#include "src/csv/IStarRewardConfig.h"
#include "src/view/ViewBase.h"

namespace kl {
class RectTransform;
class Text;
class UIImage;
}  // namespace kl

namespace kelpline {

class AlbumPropBox : public ViewBase {
public:
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kLineWidth = 300, kLineHeight = 120;

    kl::RectTransform* pos = nullptr;  // the card, moved under the box
    kl::Transform* grid = nullptr;     // scaled open and shut; holds the lines
    kl::GameObject* item = nullptr;    // reward line template
    kl::UIImage* itemIcon = nullptr;
    kl::Text* itemText = nullptr;
    std::vector<kl::Handle<kl::GameObject>> objs;
    bool isWaiting = false;

    static AlbumPropBox* Create(kl::Transform* canvas);
    // Opens the card for `reward` with its top at `boxPosition` (canvas reference units, y up).
    void RefreshUI(const IStarRewardConfig& reward, kl::Vec2 boxPosition);
    void ClickClose();
    // The lines shown now.
    size_t lineCount() const { return objs.size(); }

    void Open() override;
};

}  // namespace kelpline
