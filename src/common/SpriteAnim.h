#pragma once
// Frame-by-frame sprite animation on a world sprite renderer (icon) and/or a UI image (iconUI). Clips are named;
// Start plays nowName. A finishHide clip plays once, then hides its object and rests on frame 0 for the next play.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace kl {
class SpriteRenderer;
class UIImage;
}  // namespace kl

namespace kelpline {

class SpriteAnim : public kl::Component {
public:
    struct AnimSprite {
        std::string name;
        float speed = 0.1f;  // seconds per frame
        bool finishHide = false;
        std::vector<kl::Sprite> sprites;  // an empty sprite is a missing frame and is skipped
    };

    kl::SpriteRenderer* icon = nullptr;
    kl::UIImage* iconUI = nullptr;
    std::vector<AnimSprite> anims;
    std::string nowName;
    const AnimSprite* nowAnim = nullptr;
    float _speed = 0;  // countdown to the next frame, seconds
    int index = 0;     // the next frame to show

    // Starts the first clip called name from frame 0; logs "没有找到动画：" + name when there is none.
    void PlayAnim(const std::string& name);

    void Start() override;
    void LateUpdate() override;

private:
    void Show(int frame);
};

}  // namespace kelpline
