#pragma once
// The notice card: a static popup opened by the sea areas' attention button (hidden in this build). Enter and
// Escape close it. Instance() is the scene's popup.
#include "src/view/ViewBase.h"

namespace kelpline {

class AttentionView : public ViewBase {
public:
    static AttentionView* Instance() { return instance_; }
    // Builds the popup (hidden) under a UI canvas.
    static AttentionView* Create(kl::Transform* canvas);

    void Show();
    void Hide();
    void ClickClose() { Hide(); }

    void Open() override { Show(); }
    void Awake() override;
    void OnDestroy() override;

private:
    static inline AttentionView* instance_ = nullptr;
};

}  // namespace kelpline
