/*
 * Sells bait for rewarded advertisements in daily stages and shows how far the day has got.
 * GameData holds the progress; the popup keeps no count of its own and Init redraws the bar, the
 * pictures and the buttons from Stage(). ClickConform starts an advertisement, and its completion
 * callback grants the reward, saves, then calls Init again if the popup still exists. Create must
 * have run first, as it fills the widget pointers and picture lists that Init works on.
 */
#include "src/view/Bait/BaitView.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UITweens.h"
#include "src/data/GameData.h"
#include "src/manager/SoundManager.h"
#include "src/modules/ads/AdsBridge.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Common/PopupFrame.h"
#include "src/view/Common/UIKit.h"

namespace kelpline {

using namespace kl;

namespace {
// The outline colour of the stage labels.
const Color kInk = Color::Hex(0x1B2A41);

// A label bound to its key, so it follows a language switch while the popup is open.
Text* BoundLabel(GameObject* go, const char* key, const char* english, int size, Color colour) {
    Text* t = UIKit::Label(go, TextOf(key, english), size, colour);
    // UIKit::Label leaves text on one line; translations may need more room, so wrapping goes back
    // on.
    t->style.wrap = true;
    auto* bind = go->AddComponent<LocalTxt>();
    bind->key = key;
    return t;
}

BaitView::GreyImage StageImage(GameObject* parent, const std::string& sprite, Vec2 pos, float size) {
    GameObject* go = CreateUIObject("Stage", &parent->transform(), {0.5f, 0.5f}, pos, {size, size});
    // The grey drawing is found by name: "ui/bait/pip" pairs with "ui/bait/pip_grey", so each
    // stage sprite needs both.
    BaitView::GreyImage g{AddImage(go, Sprite(sprite)), Sprite(sprite), Sprite(sprite + "_grey")};
    g.image->preserveAspect = true;
    g.image->raycastTarget = false;
    g.image->alsoShows = {g.grey};
    return g;
}
}  // namespace

void BaitView::GreyImage::SetGrayscale(float value) {
    // A switch at 0.5, not a blend: the sprite is swapped whole. Without an image nothing happens.
    if (image) image->sprite = value >= 0.5f ? grey : colour;
}

BaitView* BaitView::Create(Transform* canvas) {
    auto* view = PopupFrame::Make<BaitView>(canvas, "BaitView");
    PopupFrame::Parts frame = PopupFrame::Build(
        *view, {.title = TextOf("bait", "Bait"), .size = {1000, 1180}, .onClose = [view] { view->ClickClose(); }});
    frame.title->gameObject()->AddComponent<LocalTxt>()->key = "bait";
    GameObject* board = frame.board->gameObject();
    Transform* p = &board->transform();

    GameObject* tip = CreateUIObject("Tip", p, {0.5f, 1}, {0, -200}, {860, 130});
    BoundLabel(tip, "baitadtip",
               "Watch an ad for more bait. The third ad of the day makes bait endless until midnight!", 42,
               Color::Hex(0xFFF3DC))
        ->style.outlineWidth = 3;

    // The bar runs under the three stages; each stage's pip sits where the fill reaches at that stage.
    const float barLeft = -400, barWidth = 720, barY = -130;
    // The centre lies at -400 + 720 / 2 = -40. The track is 40 wider than barWidth, so its ends
    // reach 20 past the range on each side.
    GameObject* track = CreateUIObject("Bar", p, {0.5f, 0.5f}, {barLeft + barWidth / 2, barY}, {barWidth + 40, 64});
    UIImage* trackImg = AddImage(track, Sprite("ui/bait/bar_track"));
    trackImg->type = UIImage::Type::Sliced;
    for (float& b : trackImg->border) b = 30;
    trackImg->raycastTarget = false;
    GameObject* fillGo = CreateStretched("Fill", &track->transform(), {32, 14}, {-32, -14});
    view->fill = AddImage(fillGo, Sprite("ui/bait/bar_fill"));
    view->fill->type = UIImage::Type::Filled;
    view->fill->fillMethod = UIImage::FillMethod::Horizontal;
    // Starts empty; Init tweens it to the day's stage.
    view->fill->fillAmount = 0;
    view->fill->raycastTarget = false;

    struct StageLook {
        const char* key;
        const char* english;
        std::vector<GreyImage>* part;
    };
    const StageLook stages[3] = {{"baitstage1", "+10", &view->part1},
                                 {"baitstage2", "+20", &view->part2},
                                 {"baitstage3", "Endless today", &view->part3}};
    for (int i = 0; i < 3; ++i) {
        // kFill[0] is the empty bar, so picture i takes entry i + 1: x comes to -220, 68 and 320.
        // Changing kFill moves the columns and the pips along with the fill.
        const float x = barLeft + barWidth * kFill[static_cast<size_t>(i + 1)];
        GameObject* column = CreateUIObject("Part", p, {0.5f, 0.5f}, {x, 30}, {240, 420});
        stages[i].part->push_back(StageImage(column, Format("ui/bait/stage_{0}", i + 1), {0, 90}, 220));
        GameObject* label = CreateUIObject("Label", &column->transform(), {0.5f, 0.5f}, {0, -60}, {260, 70});
        // The third caption is words rather than a number, hence the smaller font.
        Text* t = BoundLabel(label, stages[i].key, stages[i].english, i == 2 ? 38 : 56, Color::White());
        t->style.outlineWidth = 4;
        t->style.outlineColor = kInk;
        // The pip hangs on the board, not the column, so it shares the bar's coordinates. Being in
        // the same list as the stage picture, it changes colour together with it.
        stages[i].part->push_back(StageImage(board, "ui/bait/pip", {x, barY}, 84));
    }

    GameObject* btn = CreateUIObject("BtnConform", p, {0.5f, 0}, {0, 90}, {520, 170});
    // The button gets no caption of its own; the icon and a language-bound label are placed on it
    // below.
    view->btnConform = UIKit::Button(btn, "green", "");
    view->btnConform->AddListener([view] { view->ClickConform(); });
    GameObject* adIcon = CreateUIObject("Icon", &btn->transform(), {0.5f, 0.5f}, {-170, 4}, {110, 110});
    AddImage(adIcon, Sprite("ui/icons/ads"))->preserveAspect = true;
    GameObject* caption = CreateUIObject("Caption", &btn->transform(), {0.5f, 0.5f}, {50, 4}, {320, 90});
    BoundLabel(caption, "baitwatch", "Get bait", 54, Color::White())->style.outlineWidth = 4;
    // Replaces the close button that PopupFrame::Build made the default, so this has to come after
    // Build.
    view->defaultButton = view->btnConform;

    GameObject* note = CreateUIObject("Unlimited", p, {0.5f, 0}, {0, 110}, {820, 130});
    UIKit::Plate(note);
    BoundLabel(note, "baitunlimitedtoday", "Endless bait until midnight!", 50, Color::Hex(0xFFE680));
    // Shares its place with the watch button; Init shows one and hides the other.
    note->SetActive(false);
    view->unlimitedNote = note;
    return view;
}

void BaitView::Awake() {
    if (!instance_) instance_ = this;
}

void BaitView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

int BaitView::Stage() {
    GameData& data = GameData::single();
    // Unlimited is tested first because SetBaitTime puts the counter back to 0, which alone would
    // read as stage 0.
    return data.IsBaitUnlimited() ? 3 : data.BaitAds();
}

void BaitView::Show() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("UIClick");
    AnimPopupShow();
    // Cleared at each opening, so it tells whether an advertisement was completed since then.
    watchedAds = false;
    Init();
}

void BaitView::Init() {
    const int a = Stage();
    const bool unlimited = GameData::single().IsBaitUnlimited();
    if (fill) {
        // The range check guards the index into kFill; a stage outside 1 to 3 shows an empty bar.
        // Stage 2, for example, fills to 0.65 in half a second.
        UITweens::Fill(*fill, a >= 1 && a <= 3 ? kFill[static_cast<size_t>(a)] : 0.0f, kFillSeconds)
            .SetEase(Ease::Linear)
            .SetRealTime();
    }
    if (btnConform) btnConform->gameObject()->SetActive(!unlimited);
    if (unlimitedNote) unlimitedNote->SetActive(unlimited);
    // With the watch button gone, Enter closes the popup.
    defaultButton = unlimited ? closeButton : btnConform;
    // Each part is in colour from its own stage on: at stage 2 the first two are coloured and the
    // third stays grey.
    for (GreyImage& g : part1) g.SetGrayscale(a < 1 ? 1.0f : 0.0f);
    for (GreyImage& g : part2) g.SetGrayscale(a < 2 ? 1.0f : 0.0f);
    for (GreyImage& g : part3) g.SetGrayscale(a < 3 ? 1.0f : 0.0f);
}

void BaitView::ClickConform() {
    GameData& data = GameData::single();
    // A day of unlimited bait has nothing more to sell.
    if (data.BaitAds() > 2 || data.IsBaitUnlimited()) return;
    // The callbacks can run after the popup is destroyed, so they hold a handle and ask it for the
    // view each time. The reward does not depend on the view and is granted either way.
    Handle<BaitView> self(this);
    AdsBridge::Instance().ShowReward(
        IAdsBridge::AdKeys::key1,
        [self] {
            GameData& d = GameData::single();
            if (d.IsBaitUnlimited()) return;  // a second completion of the same day's third ad
            // Counted from the data at completion, not at the click. From 0 the count becomes 1
            // and gives 10 bait, from 1 it becomes 2 and gives 20, and from 2 it becomes 3 and
            // starts unlimited bait.
            const int watched = d.BaitAds() + 1;
            if (watched >= 3) {
                d.SetBaitTime();  // unlimited for the rest of the day, the counter back to 0, bait refilled
            } else {
                d.SetBaitAds(watched);
                // watched is 1 or 2 here, so the index stays within the two entries of kStageBait.
                // The bait is added on top of what is there, with no cap at the default.
                d.SetBait(d.Bait() + kStageBait[static_cast<size_t>(watched - 1)]);
            }
            // A failed save is only logged: the reward stays in memory, and the sound and redraw
            // still follow.
            if (!d.SaveData()) Log::Error("鱼饵广告奖励后保存失败");
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("BaitGet");
            if (BaitView* v = self.Get()) {
                v->watchedAds = true;
                v->Init();
            }
        },
        [self](const std::string& error) {
            BaitView* v = self.Get();
            // With the popup gone or no message given, the failure passes silently; nothing has
            // been granted.
            if (!v || error.empty()) return;
            if (v->showTip)
                v->showTip(error);
            else if (Tips::single)
                Tips::single->ShowTip(error, 0);
        });
}

void BaitView::ClickClose() { Hide(); }

void BaitView::Hide() { AnimPopupHide(nullptr); }

}  // namespace kelpline
