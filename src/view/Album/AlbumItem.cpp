/*
 * Builds an album entry in code and fills it for a fish record. The prefab runs Build() on a new
 * object, which wires the widgets into the component; RefreshUI() must then hand over a record
 * before a tap does anything. The tap goes through the album view to its detail card.
 */
#include "src/view/Album/AlbumItem.h"

#include "engine/ui/UIBuild.h"
#include "src/csv/ConfigSprite.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/view/Album/AlbumView.h"
#include "src/view/Common/UIKit.h"
#include "src/view/Result/Stars.h"

namespace kelpline {

using namespace kl;

const Prefab& AlbumItem::Template() {
    static const Prefab prefab{"AlbumItem", &AlbumItem::Build};
    return prefab;
}

void AlbumItem::Build(GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->Place({0.5f, 0.5f}, {0, 0}, {AlbumView::kItemWidth, AlbumView::kItemHeight});
    auto* item = root.AddComponent<AlbumItem>();
    Transform* t = &root.transform();

    // The whole entry is the button: the frame is the picture it presses.
    GameObject* frame = CreateUIObject("Frame", t, {0.5f, 1}, {0, -4}, {200, 200});
    UIKit::Panel(frame, "panel_glass");
    AddButton(frame, Sprite(), [item] { item->ClickShow(); });
    GameObject* ic = CreateUIObject("Icon", &frame->transform(), {0.5f, 0.5f}, {0, 4}, {170, 170});
    item->icon = AddImage(ic, Sprite());
    item->icon->preserveAspect = true;
    // Lets a tap on the picture reach the frame's button beneath it.
    item->icon->raycastTarget = false;

    GameObject* name = CreateUIObject("Name", t, {0.5f, 1}, {0, -208}, {212, 40});
    item->tName = UIKit::Label(name, "", 28, Color::White());
    item->tName->style.outlineWidth = 3;
    item->tName->style.wrap = true;

    GameObject* stars = CreateUIObject("Stars", t, {0.5f, 1}, {0, -254}, {200, 32});
    item->star = stars->AddComponent<Stars>();
    item->star->Build(32);
}

Sprite AlbumItem::Silhouette(const IFishConfig& config) {
    return ConfigSprite::Load(config.FishIconPath() + "_silhouette");
}

void AlbumItem::RefreshUI(const IFishConfig& config, bool known) {
    // Keeps a pointer, not a copy, so the record has to outlive the entry; ClickShow() reads it
    // later.
    fishConfig = &config;
    unlocked = known;
    if (icon) icon->sprite = known ? config.FishIcon() : Silhouette(config);
    if (tName) LocalTxt::SetLabel(tName, LocalTxt::TextType::Text, known ? config.FishName() : "???");
    if (star) star->SetStar(config.star, !known);
}

void AlbumItem::ClickShow() {
    // An entry that was never filled, such as the hidden template, has no record and ignores the
    // tap.
    if (!fishConfig) return;
    if (AlbumView* view = AlbumView::Instance()) view->ClickPropShow(*fishConfig);
}

}  // namespace kelpline
