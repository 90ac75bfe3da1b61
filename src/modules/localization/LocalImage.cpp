/*
 * Chooses a sprite for the registry's language and assigns it to the component that textType
 * selects. Apply runs once on enable and again on each registry refresh until the component is
 * disabled.
 */
#include "src/modules/localization/LocalImage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace kelpline {

void LocalImage::OnEnable() {
    LocalInit* registry = LocalInit::Instance();
    if (!registry) return;
    subscription_ = registry->AddRefresh([this] { Apply(); });
    Apply();
}

void LocalImage::OnDisable() { subscription_.Reset(); }

void LocalImage::Apply() {
    LocalInit* registry = LocalInit::Instance();
    if (!registry) return;
    // Overwritten on each Apply, so a value set here from outside does not influence the choice.
    language = registry->language;
    kl::Sprite chosen;
    for (const Images& i : images)
        if (std::find(i.languages.begin(), i.languages.end(), language) != i.languages.end()) {
            chosen = i.sprite;
            break;
        }
    // Also reached when the matching entry has an empty sprite, since the search stops at the
    // first match regardless.
    if (chosen.empty() && !images.empty()) chosen = images.front().sprite;
    if (chosen.empty()) {
        kl::Log::Error("没有找到对应语言的图片");
        return;
    }
    if (textType == ImageType::Image) {
        if (!image_) image_ = GetComponent<kl::UIImage>();
        if (image_) image_->sprite = chosen;
    } else {
        if (!worldSprite_) worldSprite_ = GetComponent<kl::SpriteRenderer>();
        if (worldSprite_) worldSprite_->sprite = chosen;
    }
}

}  // namespace kelpline
