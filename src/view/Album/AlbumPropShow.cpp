/*
 * Builds the detail card once, hidden, and refills it for the record of a tapped entry. The saved
 * album list decides between the full look and the silhouette, and the picture's proportions set
 * the card's width before it scales up from zero. Because the widgets are reused, RefreshUI() sets
 * or clears what the former record left. A flag holds off closing until the running tween ends,
 * and the card is hidden once it has shrunk.
 */
#include "src/view/Album/AlbumPropShow.h"

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIBuild.h"
#include "src/data/GameData.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameConfig.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Album/AlbumItem.h"
#include "src/view/Common/UIKit.h"
#include "src/view/Result/Stars.h"

namespace kelpline {

using namespace kl;

namespace {
// Width over height of the card: at a height of 440 this means 528 to 880.
constexpr float kMinAspect = 1.2f, kMaxAspect = 2.0f;
const Color kGold = Color::Hex(0xF5D62E);
}  // namespace

AlbumPropShow* AlbumPropShow::Create(Transform* canvas) {
    auto* view = CreateStretched("AlbumPropShow", canvas)->AddComponent<AlbumPropShow>();
    GameObject* content = CreateStretched("Content", &view->transform());
    view->content = content;
    GameObject* shade = CreateStretched("Shade", &content->transform());
    Button* close = AddButton(shade, Sprite(), [view] { view->ClickClose(); });
    if (auto* img = shade->GetComponent<UIImage>()) img->color = Color{0.03f, 0.07f, 0.14f, 0.55f};
    view->closeButton = view->defaultButton = close;

    GameObject* card =
        CreateUIObject("Mes", &content->transform(), {0.5f, 0.5f}, {0, 60}, {kCardHeight * kMinAspect, kCardHeight});
    view->mes = card->GetComponent<RectTransform>();
    UIKit::Panel(card, "panel_wood");
    Transform* c = &card->transform();

    // Top to bottom: the name, the picture on a glass plate, the stars, the depths; the coins on a tag astride the
    // top edge at the right, above the name's row, so a long name never runs under them.
    GameObject* name = CreateUIObject("Name", c, {0.5f, 1}, {0, -34}, {480, 64});
    view->tName = UIKit::Label(name, "", 50, Color::White());
    view->tName->style.outlineWidth = 4;
    GameObject* plate = CreateStretched("Plate", c, {36, 148}, {-36, -104});
    UIKit::Panel(plate, "panel_glass");
    GameObject* icon = CreateStretched("Icon", &plate->transform(), {18, 12}, {-18, -12});
    view->fishIcon = AddImage(icon, Sprite());
    view->fishIcon->preserveAspect = true;
    view->fishIcon->raycastTarget = false;
    // The stars' row (98 to 142 up from the bottom) between the depths and the plate, touching neither.
    GameObject* stars = CreateUIObject("Stars", c, {0.5f, 0}, {0, 98}, {240, 44});
    view->star = stars->AddComponent<Stars>();
    view->star->Build(44);
    GameObject* depth = CreateUIObject("Mes", c, {0.5f, 0}, {0, 40}, {560, 56});
    view->tMes = UIKit::Label(depth, "", 38, Color::Hex(0xFFF3DC));
    view->tMes->style.outlineWidth = 3;

    GameObject* badge = CreateUIObject("CoinBadge", c, {1, 1}, {-28, 0}, {190, 64});
    // The pivot at the middle of the right side puts the badge half above the card's top edge, its
    // right end 28 in from the corner.
    badge->GetComponent<RectTransform>()->pivot = {1, 0.5f};
    UIKit::Panel(badge, "panel_glass");
    GameObject* coin = CreateUIObject("Icon", &badge->transform(), {0, 0.5f}, {36, 0}, {56, 56});
    AddImage(coin, Sprite("ui/icons/coin"))->preserveAspect = true;
    GameObject* coins = CreateStretched("Label", &badge->transform(), {66, 4}, {-12, -4});
    view->coinLabel = UIKit::Label(coins, "0", 40, kGold);
    view->coinLabel->style.outlineWidth = 3;
    badge->SetActive(false);
    content->SetActive(false);
    return view;
}

void AlbumPropShow::Open() {
    const auto& fish = ConfigInit::Instance().FishConfigs();
    if (!fish.empty()) RefreshUI(fish.begin()->second);
}

void AlbumPropShow::RefreshUI(const IFishConfig& config) {
    isWaiting = true;
    // Depths 10 and 25 give "Lives at: 10~25 m" where the English text applies.
    LocalTxt::SetLabel(tMes, LocalTxt::TextType::Text,
                       TextOf("depthappear", "Lives at") + Format(": {0}~{1} m", config.minDepth, config.maxDepth));
    // The narrowest width stands for a silhouette and for a picture with no height.
    float width = kCardHeight * kMinAspect;
    const auto& albums = GameData::single().Albums();
    // Reads the album list whichever page the entry came from. A fish that is in the album but not
    // in the perfect list is a silhouette on the perfect page, yet has its full look here.
    const bool known = std::find(albums.begin(), albums.end(), config.id) != albums.end();
    if (known) {
        LocalTxt::SetLabel(tName, LocalTxt::TextType::Text, config.FishName());
        fishIcon->sprite = config.FishIcon();
        // Measured after the sprite is set, since the size is that of the current picture. One of
        // 300 by 200 has the ratio 1.5 and makes the card 660 wide; 900 by 300 is held at 2, so
        // 880.
        const Vec2 native = fishIcon->NativeSize();
        if (native.y > 0) width = std::clamp(native.x / native.y, kMinAspect, kMaxAspect) * kCardHeight;
    } else {
        LocalTxt::SetLabel(tName, LocalTxt::TextType::Text, "");
        fishIcon->sprite = AlbumItem::Silhouette(config);
    }
    star->SetStar(config.star, !known);
    const bool seaFood = config.type == static_cast<int>(GameConfig::FishType::SeaFood);
    // The label's parent is the badge, so coin, plate and number come and go together.
    coinLabel->transform().parent()->gameObject()->SetActive(seaFood);
    if (seaFood) coinLabel->SetText(Format("{0}", config.cash));
    mes->sizeDelta = {width, kCardHeight};

    ShowWithoutAnim();
    waiting = true;
    // An unfinished tween would fight the new one over the scale.
    Tweens::KillTweensOf(mes->transform());
    mes->transform().SetLocalScale({0, 0, 1});
    Handle<AlbumPropShow> self(this);
    Tweens::Scale(mes->transform(), Vec3{1, 1, 1}, kGrowSeconds)
        .SetEase(Ease::OutBack)
        .SetRealTime()
        .OnComplete([self] {
            if (auto* v = self.Get()) v->isWaiting = v->waiting = false;
        });
}

void AlbumPropShow::ClickClose() {
    // Refusing during a tween keeps a double tap from starting a second close.
    if (isWaiting || !content->activeSelf()) return;
    isWaiting = waiting = true;
    Tweens::KillTweensOf(mes->transform());
    Handle<AlbumPropShow> self(this);
    Tweens::Scale(mes->transform(), Vec3{0, 0, 1}, kGrowSeconds).SetEase(Ease::InBack).SetRealTime().OnComplete([self] {
        if (auto* v = self.Get()) {
            v->isWaiting = false;
            v->HideWithoutAnim();
        }
    });
}

}  // namespace kelpline
