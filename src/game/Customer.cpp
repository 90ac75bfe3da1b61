/*
 * Animates one customer through arrival, eating and departure, and keeps its label in step.
 * Arrival and departure raise the manager's busy flag; arrival lowers it again when the body is in
 * place, while departure leaves it raised and ends by destroying the object. The label has two
 * sources, the full degree or a current hunger, and shownHunger_ records which one was drawn last.
 * Tween callbacks hold handles, because the object can be gone before they run.
 */
#include "src/game/Customer.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "src/game/CustomerManager.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/LocalInit.h"
#include "src/modules/localization/TextOf.h"

namespace kelpline {

using namespace kl;

void Customer::SetBusy(bool busy) {
    if (CustomerManager* manager = CustomerManager::Instance()) manager->isBusy = busy;
}

void Customer::Play(const std::string& sound) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySound(sound);
}

// The plate is switched only if it has a parent of its own; otherwise just the text object is, so
// a top-level container is not hidden along with the name. The bar stays hidden for a needHelp
// customer.
void Customer::ShowLabel(bool show) {
    // The name sits on a plate (its parent) when it has one.
    if (textName) {
        kl::Transform* plate = textName->transform().parent();
        (plate && plate->parent() ? plate->gameObject() : textName->gameObject())->SetActive(show);
    }
    if (progress && progress->transform().parent())
        progress->transform().parent()->gameObject()->SetActive(show && !needHelp());
}

std::string Customer::Name() const { return TextOf(customerConfig.name); }

// customerConfig, textName and progress must be set before this call, since the label is filled
// here while still hidden. Without a body there is no path to wait for, so the label and the busy
// flag are settled at once.
void Customer::OnCome() {
    transform().SetLocalPosition({0, 0, 0});
    SetBusy(true);
    ShowLabel(false);
    RefreshName();
    Play(autoCome);
    if (customer) {
        const bool sky = cFrom == CustomerFrom::sky;
        customer->SetLocalPosition(sky ? Vec3{20, 20, 0} : Vec3{7, -5, 0});
        std::vector<Vec3> path =
            sky ? std::vector<Vec3>{{10, 6, 0}, {0, 0, 0}} : std::vector<Vec3>{{1, -0.5f, 0}, {0, 0, 0}};
        Handle<Customer> self(this);
        Tweens::Path(*customer, std::move(path), kComeSeconds, PathSpace::Local)
            .SetEase(Ease::Linear)
            .OnComplete([self] {
                if (!self) return;
                self->ShowLabel(true);
                self->SetBusy(false);
            });
    } else {
        ShowLabel(true);
        SetBusy(false);
    }
    if (rock) {
        rock->SetLocalPosition({0, kRockDown, 0});
        Tweens::LocalMoveY(*rock, 0, kRockRiseSeconds);
    }
}

void Customer::AppearImmediately() {
    SetBusy(false);
    ShowLabel(true);
    if (customer) customer->SetLocalPosition({0, 0, 0});
    if (rock) rock->SetLocalPosition({0, 0, 0});
    RefreshName();
}

// The busy flag is left raised: it is up to the next arrival to lower it. With no body to move,
// the object is destroyed straight away.
void Customer::OnLeave() {
    SetBusy(true);
    ShowLabel(false);
    Play(autoLeave);
    Handle<GameObject> self(gameObject());
    auto done = [self] {
        if (self) Destroy(self.Get());
    };
    if (!customer) {
        done();
        return;
    }
    // An arrival or lean still running on the body would compete with the exit path for its
    // position.
    Tweens::KillTweensOf(*customer);
    const bool sky = cFrom == CustomerFrom::sky;
    std::vector<Vec3> path =
        sky ? std::vector<Vec3>{{-5, 8, 0}, {-22, 15, 0}} : std::vector<Vec3>{{-1, -0.3f, 0}, {-3, -5, 0}};
    Tweens::Path(*customer, std::move(path), kLeaveSeconds, PathSpace::Local).SetEase(Ease::InSine).OnComplete(done);
    if (!sky) Tweens::LocalRotate(*customer, kSinkDegrees, kLeaveSeconds);
    // The rock is down after 0.8 + 0.5 = 1.3 s, before the 1.5 s path ends and destroys the
    // object.
    if (rock) Tweens::LocalMoveY(*rock, kRockDown, kRockSinkSeconds).SetDelay(kRockSinkDelay);
}

void Customer::Awake() {
    if (LocalInit* texts = LocalInit::Instance())
        languageChanged_ = texts->AddRefresh([this] {
            // Passing the stored hunger back in keeps a partly fed customer's number from jumping
            // to the full degree.
            if (shownHunger_ < 0)
                RefreshName();
            else
                RefreshProgree(shownHunger_);
        });
}

void Customer::RefreshName() {
    shownHunger_ = -1;
    if (!textName) return;
    textName->SetText(needHelp() ? Name() : Format("{0}:{1}", Name(), customerConfig.degree));
}

// The value is stored before the early return, so the language callback knows it even when there
// is no bar. A hunger of 30 with degree 120 fills 0.25 of the bar; a degree of 0 gives an empty
// bar instead of a division by zero.
void Customer::RefreshProgree(float value) {
    shownHunger_ = value;
    if (textName && !needHelp()) textName->SetText(Format("{0}:{1}", Name(), static_cast<int>(value)));
    if (!progress) return;
    float degree = static_cast<float>(customerConfig.degree);
    progress->fillAmount = degree > 0 ? std::clamp(value / degree, 0.0f, 1.0f) : 0.0f;
}

void Customer::GetFood() {
    if (!customer) return;
    // Saved once only: a bite that starts while the munching picture is up would otherwise store
    // that picture as the idle one.
    if (bodySprite && idleSprite_.empty()) idleSprite_ = bodySprite->sprite;
    Handle<Customer> self(this);
    Tweens::KillTweensOf(*customer);
    // Takes 0.45 s in all: 0.1 s leaning in, 0.25 s munching, 0.1 s back. Join runs the turn
    // alongside the move before it.
    Tweens::Sequence()
        .Append(Tweens::LocalMoveX(*customer, kLeanX, kLeanSeconds))
        .Join(Tweens::LocalRotate(*customer, kLeanDegrees, kLeanSeconds))
        .AppendCallback([self] {
            if (!self) return;
            self->Play(self->autoEat);
            if (self->bodySprite && !self->eatSprite.empty()) self->bodySprite->sprite = self->eatSprite;
            // Crumbs already showing have their own call pending to hide them, so no second one is
            // scheduled.
            if (self->effect && !self->effect->activeSelf()) {
                self->effect->SetActive(true);
                Handle<GameObject> fx(self->effect);
                Tweens::DelayedCall(kEffectSeconds, [fx] {
                    if (fx) fx->SetActive(false);
                }).SetTarget(self->effect);
            }
        })
        .AppendInterval(kEffectSeconds)
        .AppendCallback([self] {
            if (self && self->bodySprite && !self->idleSprite_.empty()) self->bodySprite->sprite = self->idleSprite_;
        })
        .Append(Tweens::LocalMoveX(*customer, 0, kLeanSeconds))
        .Join(Tweens::LocalRotate(*customer, 0, kLeanSeconds))
        .SetTarget(gameObject());
}

}  // namespace kelpline
