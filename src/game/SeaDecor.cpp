#include "src/game/SeaDecor.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/tween/Tweens.h"
#include "src/game/SceneSprite.h"

namespace kelpline {

using namespace kl;

namespace {
// Tweens a sprite's alpha; the tween dies with the sprite's object.
TweenHandle FadeSprite(SpriteRenderer& r, float alpha, float seconds) {
    SpriteRenderer* p = &r;
    return Tweens::To([p] { return p->color.a; }, [p](float a) { p->color.a = a; }, alpha, seconds)
        .SetTarget(r.gameObject());
}

}  // namespace

void SeaDecor::AddNightSky(GameObject& root) {
    // Stars behind the clouds, each field twinkling on its own beat; the moon where the bay has its sun.
    const Vec3 fields[] = {{-5.5f, 6.2f, 0}, {2.5f, 6.8f, 0}, {9.0f, 5.6f, 0}};
    for (int i = 0; i < 3; ++i) {
        auto* s = AddSprite(root, Format("Stars{0}", i), "sprites/env/stars", fields[i], {9.0f, 4.5f}, -97);
        FadeSprite(*s, 0.45f, 1.6f + 0.5f * static_cast<float>(i))
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    AddSprite(root, "Moon", "sprites/env/moon", {3.2f, 5.2f, 0}, {3.0f, 3.0f}, -95);
}

void SeaDecor::AddDragonShore(GameObject& root) {
    // Two carved pillars stand out of the water behind the boat, their crowns rising over the deck between the
    // hub's button columns, each with a lantern swinging from its right side; more lanterns bob on the swell.
    struct Pillar {
        float x, height;
        const char* art;
    };
    const Pillar pillars[] = {{-2.5f, 4.6f, "sprites/env/carved_pillar_0"},
                              {1.3f, 3.9f, "sprites/env/carved_pillar_1"}};
    for (int i = 0; i < 2; ++i) {
        const Pillar& p = pillars[i];
        const float width = p.height * 220.0f / 512.0f;
        AddSprite(root, Format("Pillar{0}", i), p.art, {p.x, p.height * 0.5f - 0.7f, 0}, {width, p.height}, -66);
        auto* hinge = GameObject::Create(Format("LanternHinge{0}", i), &root.transform());
        const float side = 1.0f;  // the lanterns hang towards the middle of the deck, clear of the button columns
        hinge->transform().SetLocalPosition({p.x + side * width * 0.55f, p.height - 1.1f, 0});
        AddSprite(*hinge, "Lantern", "sprites/env/lantern", {0, -0.55f, 0}, {0.7f, 1.12f}, -64);
        hinge->transform().SetLocalRotationZ(-6.0f * side);
        Tweens::LocalRotate(hinge->transform(), 6.0f * side, 1.8f + 0.3f * static_cast<float>(i))
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    const float floating[] = {-3.7f, 3.5f, 6.5f};
    for (int i = 0; i < 3; ++i) {
        auto* l = AddSprite(root, Format("FloatingLantern{0}", i), "sprites/env/lantern", {floating[i], -0.2f, 0},
                            {0.5f, 0.8f}, -61);
        Tweens::LocalMoveY(l->transform(), -0.05f - 0.12f, 1.3f + 0.4f * static_cast<float>(i))
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

void SeaDecor::AddSkyFlash(GameObject& root, GameObject& bolts) {
    auto* wash = AddSprite(root, "SkyFlash", "sprites/env/sky_flash", {0, 7, 0}, {50, 14}, -94, Color(1, 1, 1, 0));
    bolts.AddComponent<SkyFlash>()->wash = wash;
}

void SkyFlash::Update() {
    int shown = 0;
    const Transform& t = gameObject()->transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (t.GetChild(i)->gameObject()->activeSelf()) ++shown;
    if (wash && shown > shownLastFrame_) {
        Tweens::KillTweensOf(wash->gameObject());
        wash->color.a = kPeakAlpha;
        FadeSprite(*wash, 0.0f, kSeconds).SetEase(Ease::OutQuad);
    }
    shownLastFrame_ = shown;
}

}  // namespace kelpline
