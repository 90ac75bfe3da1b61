#pragma once
// The notice popup: the game's news for the player (a short note from the harbour master), opened from the hub's
// notice button and closed with its OK or close button (Enter, Escape). Instance() is the scene's popup.
#include "src/view/ViewBase.h"

namespace kl {
class Text;
}

namespace kelpline {

class Notice : public ViewBase {
public:
    static Notice* Instance() { return instance_; }
    static Notice* Create(kl::Transform* canvas);

    kl::Text* body = nullptr;

    void Show();
    void Hide();
    void ClickClose();
    void Open() override { Show(); }

    void Awake() override;
    void OnDestroy() override;

private:
    static inline Notice* instance_ = nullptr;
};

}  // namespace kelpline
