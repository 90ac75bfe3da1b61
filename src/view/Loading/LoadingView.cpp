/*
 * Raises and lowers the cover by changing the alpha of one canvas group. Show sets it directly,
 * while the other calls go through FadeTo; both first stop the running fade, so the latest call
 * wins. Whether the object is active also decides whether the texture atlas may add pages.
 */
#include "src/view/Loading/LoadingView.h"

#include "engine/core/Bind.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"

namespace kelpline {

void LoadingView::Awake() {
    // The newest cover takes the slot, and OnDestroy clears it only for its owner, so an old cover
    // destroyed later does not remove the new one.
    instance_ = this;
    if (!group) group = GetComponent<kl::CanvasGroup>();
}

namespace {
// A new atlas page costs a frame 13–16 ms on a software GL: made behind the cover, never on the deck.
void LetAtlasGrow(bool grow) {
    if (kl::RenderDevice* device = kl::RenderDevice::Current()) device->textures().addPagesWhileLive = grow;
}
}  // namespace

void LoadingView::OnEnable() { LetAtlasGrow(true); }

void LoadingView::OnDisable() { LetAtlasGrow(false); }

void LoadingView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// An empty sprite leaves the present picture, as an index outside sps does in the callers.
void LoadingView::SetPicture(const kl::Sprite& sprite) {
    if (auto* img = image.Get(); img && !sprite.empty()) img->sprite = sprite;
}

// Also true during a fade out, until the alpha reaches 0.
bool LoadingView::shown() const { return gameObject()->activeSelf() && group && group->alpha > 0; }

void LoadingView::Show(int index) {
    if (index >= 0 && index < static_cast<int>(sps.size())) SetPicture(sps[static_cast<size_t>(index)]);
    // Otherwise a Hide still fading could lower the alpha again and switch the cover off.
    kl::Tweens::KillTweensOf(this);
    gameObject()->SetActive(true);
    if (auto* g = group.Get()) {
        g->alpha = 1;
        g->blocksRaycasts = true;
    }
}

void LoadingView::ShowWithAlpha(int index) {
    if (index >= 0 && index < static_cast<int>(sps.size())) SetPicture(sps[static_cast<size_t>(index)]);
    FadeTo(1, false);
}

void LoadingView::ShowAquarium() {
    SetPicture(aquariumSprite);
    FadeTo(1, false);
}

void LoadingView::Hide() { FadeTo(0, true); }

// Fades from the current alpha, or from 0 when the cover was inactive.
void LoadingView::FadeTo(float alpha, bool deactivateAtEnd) {
    kl::CanvasGroup* g = group.Get();
    if (!g) return;
    kl::Tweens::KillTweensOf(this);
    if (!gameObject()->activeSelf()) {
        g->alpha = 0;
        gameObject()->SetActive(true);
    }
    // Set at the start of the fade: a cover going away lets input through at once, one coming up
    // blocks it immediately.
    g->blocksRaycasts = alpha > 0;
    kl::Tweens::To(kl::Bind(g, [](kl::CanvasGroup& group) { return group.alpha; }),
                   kl::Bind(g, [](kl::CanvasGroup& group, float a) { group.alpha = a; }), alpha, kFadeSeconds)
        .SetTarget(this)
        .SetRealTime(true)
        .OnComplete(kl::Bind(this, [deactivateAtEnd](LoadingView& view) {
            if (deactivateAtEnd) view.gameObject()->SetActive(false);
        }));
}

}  // namespace kelpline
