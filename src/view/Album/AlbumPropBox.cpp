/*
 * Builds a reward card once, hidden, and refills it for whichever star box is tapped. Refilling
 * destroys the old lines, makes new ones from the hidden template line, sizes and places the card,
 * then scales the grid up from zero. A shared flag blocks closing while either tween runs; closing
 * scales the grid back down and hides the card when the tween ends.
 */
#include "src/view/Album/AlbumPropBox.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIBuild.h"
#include "src/game/ConfigInit.h"
#include "src/view/Common/UIKit.h"

namespace kelpline {

using namespace kl;

namespace {
// The card height of 168 leaves 24 above and below a line of 120, the same as kPad at the sides.
constexpr float kPad = 24, kCardHeight = 168;

// One reward line: the prop's picture ("Icon") and its amount ("Text").
void BuildLine(GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->Place({0, 0.5f}, {0, 0}, {AlbumPropBox::kLineWidth, AlbumPropBox::kLineHeight});
    rt->pivot = {0, 0.5f};
    // The picture's left edge 16 in, the amount from just past its right edge.
    GameObject* icon = CreateUIObject("Icon", &root.transform(), {0, 0.5f}, {16, 0}, {96, 96});
    UIImage* img = AddImage(icon, Sprite());
    img->preserveAspect = true;
    img->raycastTarget = false;
    GameObject* text = CreateStretched("Text", &root.transform(), {124, 10}, {-8, -10});
    UIKit::Label(text, "0", 48, Color::White(), TextAlign::Left)->style.outlineWidth = 3;
}

const Prefab& LineTemplate() {
    static const Prefab prefab{"Item", &BuildLine};
    return prefab;
}
}  // namespace

AlbumPropBox* AlbumPropBox::Create(Transform* canvas) {
    auto* view = CreateStretched("AlbumPropBox", canvas)->AddComponent<AlbumPropBox>();
    GameObject* content = CreateStretched("Content", &view->transform());
    view->content = content;
    // A clear layer over the album: a tap anywhere closes the card.
    GameObject* shade = CreateStretched("Shade", &content->transform());
    Button* close = AddButton(shade, Sprite(), [view] { view->ClickClose(); });
    if (auto* img = shade->GetComponent<UIImage>()) img->color = Color{0.03f, 0.07f, 0.14f, 0.35f};
    view->closeButton = view->defaultButton = close;

    GameObject* card = CreateUIObject("Pos", &content->transform(), {0.5f, 0.5f}, {0, 0}, {400, kCardHeight});
    view->pos = card->GetComponent<RectTransform>();
    // With the pivot on the top edge, the position set later is that of the card's top, and the
    // card hangs down from it.
    view->pos->pivot = {0.5f, 1};
    GameObject* grid = CreateStretched("Grid", &card->transform());
    view->grid = &grid->transform();
    UIKit::Panel(grid, "panel_wood");

    GameObject* line = Instantiate(LineTemplate(), &grid->transform());
    view->itemIcon = line->transform().Find("Icon")->gameObject()->GetComponent<UIImage>();
    view->itemText = line->transform().Find("Text")->gameObject()->GetComponent<Text>();
    view->item = line;
    line->SetActive(false);
    content->SetActive(false);
    return view;
}

void AlbumPropBox::Open() {
    const auto& boxes = ConfigInit::Instance().StarRewardConfig();
    if (!boxes.empty()) RefreshUI(boxes.front(), {0, 300});
}

void AlbumPropBox::RefreshUI(const IStarRewardConfig& reward, Vec2 boxPosition) {
    isWaiting = true;
    item->SetActive(false);
    // Handles yield null for a line already destroyed, so such entries are passed over.
    for (auto& h : objs)
        if (GameObject* o = h.Get()) Destroy(o);
    objs.clear();

    const ConfigInit& cfg = ConfigInit::Instance();
    float x = kPad;
    for (const auto& [propId, amount] : reward.rewards) {
        const IPropConfig* prop = cfg.GetPropConfigData(propId);
        GameObject* copy = Instantiate(*item, item->transform().parent());
        // x stays put when a copy fails, so the row has no gap.
        if (!copy) continue;
        // A copy is built afresh from the line template, so it takes its picture and amount itself.
        GameObject* icon = copy->transform().Find("Icon")->gameObject();
        // A prop id missing from the table loses its picture but still shows its amount.
        icon->GetComponent<UIImage>()->sprite = prop ? prop->PropIcon() : Sprite();
        icon->SetActive(prop != nullptr);
        copy->transform().Find("Text")->gameObject()->GetComponent<Text>()->SetText(Format("{0}", amount));
        copy->GetComponent<RectTransform>()->SetAnchoredPosition({x, 0});
        copy->SetActive(true);
        objs.emplace_back(copy);
        x += kLineWidth;
    }
    // Kept on the screen: a box at either end of the bar would push a wide card past the edge.
    const float width = std::max(x + kPad, 2 * kPad + kLineWidth);
    // 540 is half of a layout 1080 wide and 20 the margin at the edge. Two lines give x = 624 and
    // a width of 648, so half is 196 and a box at 400 has its card centred at 196.
    const float half = 540 - width * 0.5f - 20;
    pos->sizeDelta = {width, kCardHeight};
    pos->SetAnchoredPosition({std::clamp(boxPosition.x, -half, half), boxPosition.y});

    ShowWithoutAnim();
    waiting = true;
    // Reopening during a tween would leave two of them scaling the grid, so the old one goes
    // first.
    Tweens::KillTweensOf(*grid);
    grid->SetLocalScale({0, 0, 1});
    // The handle gives null if the card is destroyed before the tween completes.
    Handle<AlbumPropBox> self(this);
    Tweens::Scale(*grid, Vec3{1, 1, 1}, kGrowSeconds).SetEase(Ease::OutBack).SetRealTime().OnComplete([self] {
        if (auto* v = self.Get()) v->isWaiting = v->waiting = false;
    });
}

void AlbumPropBox::ClickClose() {
    // A tap during either tween, or on a hidden card, changes nothing.
    if (isWaiting || !content->activeSelf()) return;
    isWaiting = waiting = true;
    Tweens::KillTweensOf(*grid);
    Handle<AlbumPropBox> self(this);
    Tweens::Scale(*grid, Vec3{0, 0, 1}, kGrowSeconds).SetEase(Ease::InBack).SetRealTime().OnComplete([self] {
        if (auto* v = self.Get()) {
            v->isWaiting = false;
            v->HideWithoutAnim();
        }
    });
}

}  // namespace kelpline
