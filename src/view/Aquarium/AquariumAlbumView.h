#pragma once
// The aquarium album: a tab per egg kind and, for the chosen kind, every species it can hatch into
// (AquariumAlbumItem). The entries are made the first time it opens and refreshed afterwards. Escape closes it.
#include <array>
#include <vector>

#include "engine/render/Sprite.h"
#include "src/modules/localization/LocalInit.h"
#include "src/view/ViewBase.h"

namespace kl {
class UIImage;
}

namespace kelpline {

class AquariumAlbumItem;
class IAquariumFishConfig;

class AquariumAlbumView : public ViewBase {
public:
    static AquariumAlbumView* Instance() { return instance_; }
    static AquariumAlbumView* Create(kl::Transform* canvas);

    int eggCount = 4;
    std::array<kl::Sprite, 2> btnSprites;  // tab picture: 0 normal, 1 selected
    kl::Transform* leftParent = nullptr;   // where the tabs go
    kl::Transform* listParent = nullptr;   // where the entries go
    std::vector<const IAquariumFishConfig*> cfgs;
    std::vector<kl::UIImage*> btnItems;
    std::vector<AquariumAlbumItem*> fishItems;
    std::vector<int> totalWeight;
    int selected = 0;

    void Show();
    void Hide();
    void RefreshUI();
    void ClickEggType(int egg);
    void Open() override { Show(); }
    void FillForPrewarm() override { RefreshUI(); }  // the egg tabs and the fish cards, as it opens

    void Awake() override;
    void OnDestroy() override;

private:
    LocalInit::RefreshSubscription languageChanged_;
    static inline AquariumAlbumView* instance_ = nullptr;
};

}  // namespace kelpline
