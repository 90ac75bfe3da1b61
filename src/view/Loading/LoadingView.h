#pragma once
// The full-screen cover shown while the game scene changes: a picture per sea area (sps) and one for the
// aquarium, in a fade group. Show puts it up at once; ShowWithAlpha, ShowAquarium and Hide fade (0.3 s of real
// time, so they also run while the game is paused). Instance() is the cover of the loaded game scene.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace kl {
class CanvasGroup;
class UIImage;
}  // namespace kl

namespace kelpline {

class LoadingView : public kl::Component {
public:
    static constexpr float kFadeSeconds = 0.3f;
    static LoadingView* Instance() { return instance_; }

    std::vector<kl::Sprite> sps;
    kl::Sprite aquariumSprite;
    kl::Handle<kl::UIImage> image;
    kl::Handle<kl::CanvasGroup> group;

    void Show(int index);
    void ShowAquarium();
    void ShowWithAlpha(int index);
    void Hide();
    bool shown() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetPicture(const kl::Sprite& sprite);
    void FadeTo(float alpha, bool deactivateAtEnd);
    static inline LoadingView* instance_ = nullptr;
};

}  // namespace kelpline
