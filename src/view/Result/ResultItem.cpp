/*
 * Builds a trip-result tile and fills it either for a catch or for the chests. Build creates the
 * widgets once per tile and stores pointers to those that change; the two RefreshUI overloads then
 * set them and restart the pop-in. A tile can be refilled with the other kind, so each overload
 * also hides or empties what it doesn't use. The coin amount goes through IncomeBonus before it is
 * shown.
 */
#include "src/view/Result/ResultItem.h"

#include "engine/core/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIBuild.h"
#include "src/game/GameConfig.h"
#include "src/modules/localization/LocalInit.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Common/UIKit.h"
#include "src/view/Result/IncomeBonus.h"
#include "src/view/Result/Stars.h"

namespace kelpline {

using namespace kl;

namespace {
const Color kNavy = Color::Hex(0x1B2A41);
const Color kGold = Color::Hex(0xF5D62E);

// A rounded badge with an icon on the left and a label; returns the label.
Text* Badge(Transform* parent, const char* name, Vec2 pos, const char* iconPath, Color textColor) {
    // The label must stay a direct child of the badge: RefreshUI and the badge queries reach the
    // badge through the label's parent, so an extra level between them would hide the wrong
    // object.
    GameObject* badge = CreateUIObject(name, parent, {0.5f, 0}, pos, {200, 58});
    UIKit::Panel(badge, "panel_glass");
    GameObject* ic = CreateUIObject("Icon", &badge->transform(), {0, 0.5f}, {34, 0}, {56, 56});
    AddImage(ic, Sprite(iconPath))->preserveAspect = true;
    GameObject* label = CreateStretched("Label", &badge->transform(), {64, 4}, {-12, -4});
    Text* t = UIKit::Label(label, "0", 40, textColor);
    t->style.outlineWidth = 3;  // navy rim: gold or cyan alone washes out on the light glass
    return t;
}
}  // namespace

// The prefab is made on the first call and shared by later ones; it holds Build, which makes the
// widgets on an object.
const Prefab& ResultItem::Template() {
    static const Prefab prefab{"ResultItem", &ResultItem::Build};
    return prefab;
}

void ResultItem::Build(GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->Place({0.5f, 0.5f}, {0, 0}, {kWidth, kHeight});
    auto* item = root.AddComponent<ResultItem>();
    Transform* t = &root.transform();

    GameObject* frame = CreateUIObject("Frame", t, {0.5f, 1}, {0, 0}, {220, 220});
    UIKit::Panel(frame, "panel_glass");
    GameObject* ic = CreateUIObject("Icon", &frame->transform(), {0.5f, 0.5f}, {0, 6}, {180, 180});
    // Starts with an empty sprite; RefreshUI supplies the picture.
    item->icon = AddImage(ic, Sprite());
    item->icon->preserveAspect = true;

    GameObject* num = CreateUIObject("Num", &frame->transform(), {1, 0}, {-14, 8}, {110, 56});
    item->tNum = UIKit::Label(num, "x0", 44, kNavy, TextAlign::Right);
    item->tNum->style.outlineWidth = 3;  // white rim: the count sits over the icon's corner
    item->tNum->style.outlineColor = Color::White();

    item->newTip = CreateUIObject("NewTip", &frame->transform(), {0, 1}, {-8, 10}, {118, 54});
    UIImage* tag = AddImage(item->newTip, Sprite("ui/tag"), Color::Hex(0xE53935));
    tag->type = UIImage::Type::Sliced;
    // The sliced tag keeps 26 units on each side unstretched, so its ends hold their shape at this
    // width.
    for (float& b : tag->border) b = 26;
    tag->raycastTarget = false;
    GameObject* newText = CreateStretched("Label", &item->newTip->transform(), {8, 6}, {-8, -6});
    UIKit::Label(newText, LocalTxt::Upper(TextOf("newcatch", "New")), 30, Color::White())->style.outlineWidth = 2;

    // Under the frame: the name (shrunk to fit, two lines for a long one), then the stars.
    GameObject* name = CreateUIObject("Name", t, {0.5f, 1}, {0, -222}, {228, 36});
    item->tName = UIKit::Label(name, "", 28, Color::White());
    item->tName->style.outlineWidth = 3;
    item->tName->style.wrap = true;

    GameObject* stars = CreateUIObject("Stars", t, {0.5f, 1}, {0, -258}, {200, 30});
    item->star = stars->AddComponent<Stars>();
    item->star->Build(30);

    // Both badges sit on the same spot, so no more than one may show; each RefreshUI overload
    // hides the other one's badge.
    item->moneyLabel = Badge(t, "CoinBadge", {0, 0}, "ui/icons/coin", kGold);
    item->dScaleLabel = Badge(t, "ScaleBadge", {0, 0}, "Image/prop/diamond", Color::Hex(0x7FE3FF));
}

void ResultItem::PopIn() {
    Transform& t = gameObject()->transform();
    // A refill during the pop-in would otherwise leave two tweens driving the scale. OutBack goes
    // slightly past full size before settling at 1.
    Tweens::KillTweensOf(t);
    t.SetLocalScale({0, 0, 1});
    Tweens::Scale(t, 1.0f, kPopSeconds).SetEase(Ease::OutBack).SetRealTime();
}

void ResultItem::RefreshUI(const IFishConfig& config, int num, bool isNew) {
    PopIn();
    tNum->SetText(Format("x{0}", num));
    newTip->SetActive(isNew);
    icon->sprite = Sprite(config.FishIcon());
    LocalTxt::SetLabel(tName, LocalTxt::TextType::Text, config.FishName());
    star->gameObject()->SetActive(true);
    star->SetStar(config.star, false);
    if (moneyLabel) {
        bool seaFood = config.type == static_cast<int>(GameConfig::FishType::SeaFood);
        moneyLabel->transform().parent()->gameObject()->SetActive(seaFood);
        // The value of one item, not of the whole catch: with cash 50 and bonuses adding up to 10,
        // the badge reads 55 whether num is 1 or 3.
        if (seaFood) moneyLabel->SetText(Format("{0}", IncomeBonus::Apply(config.cash)));
    }
    if (dScaleLabel) dScaleLabel->transform().parent()->gameObject()->SetActive(false);
}

void ResultItem::RefreshUI(const Sprite& iconSprite, int num, int dScaleCount) {
    PopIn();
    tNum->SetText(Format("x{0}", num));
    newTip->SetActive(false);
    icon->sprite = iconSprite;
    // The chests have no name or stars, so what an earlier catch left on the tile is cleared here.
    LocalTxt::SetLabel(tName, LocalTxt::TextType::Text, "");
    star->SetStar(0, false);
    if (moneyLabel) moneyLabel->transform().parent()->gameObject()->SetActive(false);
    if (dScaleLabel) {
        // With no scales the badge is hidden altogether and does not show a 0.
        dScaleLabel->transform().parent()->gameObject()->SetActive(dScaleCount > 0);
        dScaleLabel->SetText(Format("{0}", dScaleCount));
    }
}

// Reads the badge object's own active flag; a tile without the label answers false.
bool ResultItem::coinBadgeShown() const {
    return moneyLabel && moneyLabel->transform().parent()->gameObject()->activeSelf();
}

bool ResultItem::dScaleBadgeShown() const {
    return dScaleLabel && dScaleLabel->transform().parent()->gameObject()->activeSelf();
}

}  // namespace kelpline
