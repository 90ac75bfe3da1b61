/*
 * PlayAnim selects a clip and resets the countdown and index, LateUpdate steps through its frames
 * as the countdown runs out, and Show writes a frame to whichever targets are set. nowAnim points
 * into anims, so that vector must not be reallocated or cleared while a clip is selected.
 */
#include "src/common/SpriteAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIImage.h"

namespace kelpline {

void SpriteAnim::PlayAnim(const std::string& name) {
    for (const auto& clip : anims)
        if (clip.name == name) {
            nowName = name;
            nowAnim = &clip;
            _speed = 0;
            index = 0;
            // Shown at once; the next LateUpdate finds the countdown spent, shows frame 0 again
            // and only then starts its full time.
            Show(0);
            return;
        }
    kl::Log::Error("没有找到动画：" + name);
}

void SpriteAnim::Start() {
    if (!nowName.empty()) PlayAnim(nowName);
}

void SpriteAnim::LateUpdate() {
    if (nowName.empty() || !nowAnim || nowAnim->speed <= 0 || nowAnim->sprites.empty()) return;
    _speed -= kl::Time::deltaTime();
    if (_speed > 0) return;
    _speed = nowAnim->speed;
    const int count = static_cast<int>(nowAnim->sprites.size());
    if (index < count) {
        Show(index);
        ++index;
        // A finishHide clip leaves index at count, so its last frame keeps its full time: with 3
        // sprites, index 3 hides the object at the next expiry.
        if (index >= count && !nowAnim->finishHide) index = 0;
    } else {
        index = 0;
        gameObject()->SetActive(false);
        Show(0);
    }
}

void SpriteAnim::Show(int frame) {
    if (!nowAnim || frame >= static_cast<int>(nowAnim->sprites.size())) return;
    const kl::Sprite& sprite = nowAnim->sprites[frame];
    if (sprite.empty()) return;
    if (icon) icon->sprite = sprite;
    if (iconUI) iconUI->sprite = sprite;
}

}  // namespace kelpline
