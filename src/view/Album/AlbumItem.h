#pragma once
// One album entry: the creature's icon in a glass frame with its name and stars once it is known, its dark
// silhouette with grey stars and "???" before. A tap opens the detail card of its record. Build() makes the
// entry's widgets on a fresh object (the template).
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/render/Sprite.h"
#include "src/csv/IFishConfig.h"

namespace kl {
class Text;
class UIImage;
}  // namespace kl

namespace kelpline {
class Stars;

class AlbumItem : public kl::Component {
public:
    const IFishConfig* fishConfig = nullptr;  // a record of the loaded fish table (not owned)
    Stars* star = nullptr;
    kl::UIImage* icon = nullptr;
    kl::Text* tName = nullptr;
    bool unlocked = false;

    static const kl::Prefab& Template();
    static void Build(kl::GameObject& root);
    // The silhouette picture of a record: its album icon's "_silhouette" variant.
    static kl::Sprite Silhouette(const IFishConfig& config);

    void RefreshUI(const IFishConfig& config, bool known);
    void ClickShow();
};

}  // namespace kelpline
