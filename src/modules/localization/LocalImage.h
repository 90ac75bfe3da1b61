#pragma once
// A picture that carries its own sprite per language: the first entry serving the current language, else the
// first entry. Puts it on the UI image or the world sprite of its own object, refreshed when the language changes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIImage.h"
#include "src/modules/localization/LocalInit.h"

namespace kelpline {

class LocalImage : public kl::Component {
public:
    enum class ImageType { Image = 0, WorldSprite = 1 };
    struct Images {
        std::string name;  // a note for whoever edits the entry
        std::vector<SystemLanguage> languages;
        kl::Sprite sprite;
    };

    ImageType textType = ImageType::Image;
    std::vector<Images> images;
    SystemLanguage language = SystemLanguage::English;

    void OnEnable() override;
    void OnDisable() override;
    void Apply();

private:
    kl::SpriteRenderer* worldSprite_ = nullptr;
    kl::UIImage* image_ = nullptr;
    LocalInit::RefreshSubscription subscription_;
};

}  // namespace kelpline
