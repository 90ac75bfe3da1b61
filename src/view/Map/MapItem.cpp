#include "src/view/Map/MapItem.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "src/view/Common/UIKit.h"

namespace kelpline {

using namespace kl;

namespace {
UIImage* Picture(const char* name, Transform* parent, const std::string& sprite, Vec2 pos, Vec2 size) {
    GameObject* go = CreateUIObject(name, parent, {0.5f, 0.5f}, pos, size);
    UIImage* img = AddImage(go, Sprite(sprite));
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}
}  // namespace

MapItem* MapItem::Build(Transform* parent, int area, Vec2 position) {
    GameObject* go = CreateUIObject(Format("MapItem_{0}", area), parent, {0.5f, 0.5f}, position, {kSize, kSize});
    // The marker takes taps over its whole square; the picture inside is drawn by the art below.
    UIImage* hit = AddImage(go, Sprite());
    hit->color = Color(1, 1, 1, 0);
    auto* item = go->AddComponent<MapItem>();
    item->button = go->AddComponent<Button>();
    item->button->targetGraphic = hit;
    item->button->AddListener([item] { item->ClickItem(); });

    GameObject* art = CreateStretched("Art", &go->transform());
    item->art = &art->transform();
    item->selectObj = Picture("Select", item->art, "ui/map/ring", {0, 0}, {kSize + 60, kSize + 60})->gameObject();
    item->selectObj->SetActive(false);
    // Both looks are built, so both are rasterised before the map first opens; the lock shows one of them.
    item->island = Picture("Island", item->art, Format("ui/map/island_{0}", area % 4), {0, 10}, {kSize, kSize});
    item->islandGrey =
        Picture("IslandGrey", item->art, Format("ui/map/island_{0}_grey", area % 4), {0, 10}, {kSize, kSize});
    item->islandGrey->gameObject()->SetActive(false);
    item->lockObj = Picture("Lock", item->art, "ui/map/padlock", {0, 18}, {104, 104})->gameObject();
    item->exclamation = Picture("Exclamation", item->art, "ui/map/exclamation", {92, 88}, {76, 96})->gameObject();
    item->exclamation->SetActive(false);

    // The name on a navy plate under the island (clear of the ship, which anchors at its lower right), readable
    // over the chart's light and dark water.
    GameObject* plate = CreateUIObject("NamePlate", &go->transform());
    plate->GetComponent<RectTransform>()->Place({0.5f, 0}, {0.5f, 1}, {0, 12}, {300, 70});
    UIKit::Plate(plate)->raycastTarget = false;
    GameObject* name = CreateStretched("Name", &plate->transform(), {14, 6}, {-14, -6});
    item->txtName = UIKit::Label(name, "", 40, Color::White());
    item->txtName->style.wrap = true;  // the best fit shrinks a long name instead of running past the plate

    // The hand points down at the island from above it and bobs.
    UIImage* hand = Picture("TutHand", &go->transform(), "ui/map/hand", {40, 150}, {130, 160});
    item->tutHand = hand->gameObject();
    Tweens::LocalMoveY(hand->transform(), 180, kHandBobSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetRealTime();
    item->tutHand->SetActive(false);
    return item;
}

void MapItem::OnDestroy() { tween.Kill(); }

void MapItem::SetName(const std::string& text) {
    if (txtName) txtName->SetText(text);
}

void MapItem::SetSelect(bool select) {
    if (selectObj) selectObj->SetActive(select);
    tween.Kill();
    tween = {};
    if (!art) return;
    art->SetLocalScale({1, 1, 1});
    if (!select) return;
    tween = Tweens::Scale(*art, Vec3{kPulseScale, kPulseScale, 1}, kPulseSeconds)
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopType::Yoyo)
                .SetRealTime();
}

bool MapItem::selected() const { return selectObj && selectObj->activeSelf(); }

void MapItem::SetLocked(bool locked) {
    locked_ = locked;
    if (island) island->gameObject()->SetActive(!locked);
    if (islandGrey) islandGrey->gameObject()->SetActive(locked);
    if (lockObj) lockObj->SetActive(locked);
}

void MapItem::SetExclamation(bool show) {
    if (exclamation) exclamation->SetActive(show);
}

void MapItem::SetTutHand(bool show) {
    if (tutHand) tutHand->SetActive(show);
}

void MapItem::ClickItem() {
    if (clickAction) clickAction();
}

}  // namespace kelpline
