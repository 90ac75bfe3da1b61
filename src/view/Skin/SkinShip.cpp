/*
 * Shows the boats one at a time and slides between them, with arrows, dots and an owned count
 * around the stage. Init rebuilds the id list and the dots, then loads the worn boat; the arrows
 * step through the same LoadShip. LoadShip sends the current model out, brings the next one in and
 * refreshes the detail, while waitAnim holds back arrow taps until the new model arrives. Entries
 * in shipIds and dotImages_ match by position, so they must be rebuilt together.
 */
#include "src/view/Skin/SkinShip.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIBuild.h"
#include "src/manager/ResourceManager.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Common/UIKit.h"
#include "src/view/Skin/SkinPreviews.h"

namespace kelpline {

using namespace kl;

namespace {
constexpr float kDotPitch = 56, kDotSize = 30;
}

SkinShip* SkinShip::Build(GameObject* panel) {
    auto* ship = panel->AddComponent<SkinShip>();
    Transform* p = &panel->transform();
    GameObject* stage = CreateUIObject("Stage", p, {0.5f, 1}, {0, -kStageTop}, {900, kStageHeight});
    AddImage(stage, Sprite("ui/skin/sea_stage"))->raycastTarget = false;
    // The boats slide in and out under a mask, so only the stage shows them.
    GameObject* window = CreateStretched("Window", &stage->transform(), {10, 10}, {-10, -10});
    window->AddComponent<RectMask2D>();
    GameObject* parent =
        CreateUIObject("ShipParent", &window->transform(), {0.5f, 0.5f}, {0, 30}, SkinPreviews::kShipSize);
    ship->shipParent = &parent->transform();
    ship->shipParent->SetLocalScale({kModelScale, kModelScale, 1});

    // The stage's centre line below the panel's top: -10 - 640 / 2 = -330.
    const float middle = -kStageTop - kStageHeight / 2;
    GameObject* left = CreateUIObject("btnLeft", p, {0, 1}, {0, 0}, {130, 130});
    ship->btnLeft = AddButton(left, Sprite("ui/icons/arrow_left"), [ship] { ship->ClickLeft(); });
    GameObject* right = CreateUIObject("btnRight", p, {1, 1}, {0, 0}, {130, 130});
    ship->btnRight = AddButton(right, Sprite("ui/icons/arrow_right"), [ship] { ship->ClickRight(); });
    // Anchored by their centres half a button in from the edges.
    left->GetComponent<RectTransform>()->Place({0, 1}, {0.5f, 0.5f}, {100, middle}, {130, 130});
    // With its centre 100 units in and a width of 130, the button keeps 35 units clear of the
    // panel's edge.
    right->GetComponent<RectTransform>()->Place({1, 1}, {0.5f, 0.5f}, {-100, middle}, {130, 130});

    ship->BuildDetail(p, kDetailTop);
    GameObject* dots = CreateUIObject("Dots", p, {0.5f, 1}, {0, -kDetailTop - 330}, {900, 60});
    ship->dots_ = &dots->transform();
    GameObject* count = CreateUIObject("Count", p, {0.5f, 1}, {0, -kDetailTop - 400}, {820, 64});
    ship->tCount_ = UIKit::Label(count, "", 44, Color::Hex(0xFFF3DC));
    ship->tCount_->style.outlineWidth = 3;
    return ship;
}

void SkinShip::Init() {
    // Without this reset LoadShip would return early when the worn boat is the one already on
    // show.
    nowIndex = -1;
    nowShip = -1;
    waitAnim = false;
    for (auto* h : {&oldObj, &nowObj}) {
        if (GameObject* o = h->Get()) {
            // Tweens are killed before the object goes, so none goes on driving a destroyed model.
            Tweens::KillTweensOf(o);
            Destroy(o);
        }
        *h = {};
    }
    shipIds.clear();
    for (const SkinRules::Record& r : SkinRules::All(SkinRules::Kind::Ship)) shipIds.push_back(r.id);
    // One dot a boat.
    for (UIImage* d : dotImages_) Destroy(d->gameObject());
    dotImages_.clear();
    // Centres the row: four boats start at -84 and stand at -84, -28, 28 and 84. The size becomes
    // a float before the subtraction, because an unsigned 0 - 1 would wrap.
    const float left = -(static_cast<float>(shipIds.size()) - 1) * kDotPitch / 2;
    for (size_t i = 0; i < shipIds.size(); ++i) {
        GameObject* dot = CreateUIObject(Format("Dot{0}", i), dots_, {0.5f, 0.5f},
                                         {left + static_cast<float>(i) * kDotPitch, 0}, {kDotSize, kDotSize});
        UIImage* img = AddImage(dot, Sprite("ui/skin/dot"));
        img->raycastTarget = false;
        dotImages_.push_back(img);
    }
    auto worn = std::find(shipIds.begin(), shipIds.end(), SkinRules::WornId(SkinRules::Kind::Ship));
    if (!shipIds.empty())
        LoadShip(worn == shipIds.end() ? 0 : static_cast<int>(worn - shipIds.begin()));
    else
        RefreshUI();
}

void SkinShip::LoadShip(int index) {
    if (index == nowIndex || index < 0 || index >= static_cast<int>(shipIds.size())) return;
    // Set only after the guard above: a refused index starts no slide, and nothing would clear the
    // flag again.
    waitAnim = true;
    // A direct call during a slide can find the previous model still on its way out; it is dropped
    // at once.
    if (GameObject* o = oldObj.Get()) {
        Tweens::KillTweensOf(o);
        Destroy(o);
    }
    oldObj = {};
    // Must be read before nowIndex changes. Going forward, both models move right: the old one
    // leaves to +1000 and the new one enters from -1000. From the reset index -1 it is always
    // forward.
    const bool forward = index > nowIndex;
    if (GameObject* current = nowObj.Get()) {
        oldObj = current;
        // Stops a slide-in still running on this model, which would pull x back to 0 against the
        // slide-out.
        Tweens::KillTweensOf(current);
        Handle<GameObject> out(current);
        Tweens::LocalMoveX(current->transform(), forward ? kSlideDistance : -kSlideDistance, kSlideSeconds)
            .SetEase(Ease::Linear)
            .SetRealTime()
            .OnComplete([out] {
                if (GameObject* o = out.Get()) Destroy(o);
            });
    }
    nowIndex = index;
    nowShip = shipIds[index];
    nowObj = {};
    // The callback may run after the tab is gone; the handle lets it notice instead of using a
    // dead pointer.
    Handle<SkinShip> self(this);
    auto arrived = [self] {
        if (self) self->waitAnim = false;
    };
    auto prefab = ResourceManager::Single().LoadObject(Format("prefab/shipUI/shipUI_{0}", nowShip));
    if (prefab && shipParent) {
        GameObject* model = Instantiate(*prefab, shipParent);
        nowObj = model;
        // Starts out of sight: the parent's scale turns 1000 into 840 units and half the boat into
        // about 319, so its near edge is at 521, beyond the window's half width of 440.
        model->transform().SetLocalPosition({forward ? -kSlideDistance : kSlideDistance, 0, 0});
        Tweens::LocalMoveX(model->transform(), 0, kSlideSeconds)
            .SetEase(Ease::Linear)
            .SetRealTime()
            .OnComplete(arrived);
    } else {
        // No model to slide: the slide still takes its time, so taps keep their pace.
        Tweens::DelayedCall(kSlideSeconds, arrived, true).SetTarget(gameObject());
    }
    if (SoundManager::Instance()) SoundManager::Instance()->PlaySound("SkinSlide");
    // The detail, arrows and dots change as the slide starts, not when it ends.
    RefreshUI();
}

void SkinShip::RefreshUI() {
    RefreshDetail();
    // With no boats this is -1 and nowIndex is -1 too, so both arrows are hidden.
    const int last = static_cast<int>(shipIds.size()) - 1;
    if (btnLeft) btnLeft->gameObject()->SetActive(nowIndex > 0);
    if (btnRight) btnRight->gameObject()->SetActive(nowIndex >= 0 && nowIndex < last);
    int owned = 0;
    const std::vector<int>& mine = SkinRules::Owned(SkinRules::Kind::Ship);
    for (size_t i = 0; i < dotImages_.size(); ++i) {
        const bool has = std::find(mine.begin(), mine.end(), shipIds[i]) != mine.end();
        // Counts listed boats that are owned, so an owned id missing from the table cannot push
        // the count above the total.
        owned += has ? 1 : 0;
        const bool here = static_cast<int>(i) == nowIndex;
        // Gold marks the boat on show whether owned or not; among the others, white is owned and
        // faint is not.
        dotImages_[i]->color = here ? Color::Hex(0xFFD23F) : (has ? Color::White() : Color(1, 1, 1, 0.4f));
        float s = here ? 1.3f : 1.0f;
        dotImages_[i]->transform().SetLocalScale({s, s, 1});
    }
    if (tCount_)
        LocalTxt::SetLabel(tCount_, LocalTxt::TextType::Text,
                           Format(TextOf("shipsowned", "Boats owned: {0}/{1}"), owned, shipIds.size()));
}

void SkinShip::ClickLeft() {
    // No range check is needed here or in ClickRight, as LoadShip ignores an index outside the
    // list.
    if (!waitAnim) LoadShip(nowIndex - 1);
}

void SkinShip::ClickRight() {
    if (!waitAnim) LoadShip(nowIndex + 1);
}

}  // namespace kelpline
