/*
 * Runs the shared overlay: brief floating tips, the dialog and the wait display. ShowTip and
 * ShowActivityTip both go through ShowFrom, which copies a template and leaves it to tweens to
 * move, fade and destroy the copy. The dialog is a single set of widgets: ShowDialog fills it and
 * stores two callbacks, and the click handlers hide it before running theirs. Awake claims single
 * and OnDestroy gives it up.
 */
#include "src/tools/Tips/Tips.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "src/modules/localization/LocalInit.h"

namespace kelpline {

using namespace kl;

Tips* Tips::single = nullptr;

Tips* Tips::Create() {
    if (single) return single;
    Engine& engine = Engine::Current();
    GameObject* root = CreateUIRoot("Tips", 1000);
    engine.BeginConstruction();
    Build(*root);
    engine.EndConstruction();
    // Awake sets single, not this method, so Awake has to have run by now for the answer to be
    // non-null.
    return single;
}

void Tips::Awake() {
    if (single && single != this) {
        gameObject()->SetActive(false);
        Destroy(gameObject());
        return;
    }
    single = this;
    if (!transform().parent()) DontDestroyOnLoad(gameObject());
}

void Tips::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the live overlay.
    if (single == this) single = nullptr;
}

void Tips::ApplyLanguageStyle() {
    // Read anew before texts are set, so a language change shows at the next tip, dialog or wait;
    // without a LocalInit it is false.
    const bool chinese = LocalInit::Instance() && LocalInit::Instance()->IsChinese();
    for (Text* t : {titleTxt, content, btnOkTxt, btnNoTxt, tipTxt, tipActivityTxt, waitTxt})
        if (t) t->style.chinese = chinese;
}

GameObject* Tips::ShowTip(const std::string& mes, float offset) { return ShowFrom(tipObj, tipTxt, mes, offset); }

GameObject* Tips::ShowActivityTip(const std::string& mes, float offset) {
    return ShowFrom(tipActivityObj, tipActivityTxt, mes, offset);
}

GameObject* Tips::ShowFrom(GameObject* tmpl, Text* label, const std::string& mes, float offset) {
    const float now = Time::unscaledTime();
    // Both kinds share tipTime: after a tip at 10.0 s, one at 10.3 is dropped and one at 10.5
    // passes. A dropped tip leaves tipTime alone, so steady calls cannot hold tips off for ever.
    if (now - tipTime < kTipInterval) return nullptr;
    tipTime = now;
    if (!tmpl) return nullptr;
    ApplyLanguageStyle();
    if (label) label->SetText(mes);
    GameObject* copy = Instantiate(*tmpl, tmpl->transform().parent());
    if (!copy) return nullptr;
    // A copy is rebuilt from the template's builder, so it takes the label's text and style over explicitly.
    if (Text* t = copy->GetComponentInChildren<Text>(true); t && label) {
        t->SetText(mes);
        t->style = label->style;
    }
    if (auto* rect = copy->GetComponent<RectTransform>())
        rect->SetAnchoredPosition({0, offset});
    else
        copy->transform().SetLocalPosition({0, offset, 0});
    copy->SetActive(true);
    // After a moment on screen the copy drifts up and fades out.
    Tweens::LocalMoveY(copy->transform(), offset + 140, 0.8f).SetDelay(1.9f).SetEase(Ease::InSine).SetRealTime();
    // Delay and fade end at 1.9 + 0.8 = 2.7 s, before the copy is destroyed at kTipLifetime, 3.0
    // s. The handle lets the setter skip a group that is already gone.
    if (auto* group = copy->GetComponent<CanvasGroup>()) {
        Handle<CanvasGroup> g(group);
        Tweens::To([g] { return g ? g->alpha : 0.0f; },
                   [g](float a) {
                       if (auto* cg = g.Get()) cg->alpha = a;
                   },
                   0.0f, 0.8f)
            .SetDelay(1.9f)
            .SetRealTime()
            .SetTarget(copy);
    }
    // Real time, so a tip shown during a pause still goes away.
    Tweens::DelayedCall(
        kTipLifetime,
        [h = Handle<GameObject>(copy)] {
            if (auto* go = h.Get()) Destroy(go);
        },
        true)
        .SetTarget(copy);
    return copy;
}

void Tips::ShowDialog(const std::string& mes, Action okBack, Action noBack, const std::string& title,
                      const std::string& okTxt, const std::string& noTxt, bool showNo) {
    ApplyLanguageStyle();
    if (titleTxt) titleTxt->SetText(title);
    if (content) content->SetText(mes);
    if (btnOkTxt) btnOkTxt->SetText(okTxt);
    if (btnNoTxt) btnNoTxt->SetText(noTxt);
    if (btnNo) btnNo->gameObject()->SetActive(showNo);
    // One button sits in the middle; two share the row.
    if (btnOk)
        if (auto* rect = btnOk->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({showNo ? 200.0f : 0.0f, rect->anchoredPosition().y});
    // Replaced even when the dialog is already open, so the buttons answer to the latest call.
    okAction = std::move(okBack);
    noAction = std::move(noBack);
    if (dialogView)
        dialogView->ShowWithoutAnim();
    else if (dialogObj)
        dialogObj->SetActive(true);
}

void Tips::OnClickOk() {
    // Hidden first, since hiding after the callback would close a dialog the callback had just
    // opened.
    HideDialog();
    // Moved out first: the callback may open the next dialog with new callbacks.
    Action action = std::move(okAction);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly.
    okAction = nullptr;
    if (action) action();
}

void Tips::OnClickNo() {
    HideDialog();
    Action action = std::move(noAction);
    noAction = nullptr;
    if (action) action();
}

void Tips::HideDialog() {
    if (dialogView)
        dialogView->HideWithoutAnim();
    else if (dialogObj)
        dialogObj->SetActive(false);
}

bool Tips::dialogOpen() const { return dialogObj && dialogObj->activeSelf(); }

void Tips::ShowWait(bool show, const std::string& mes) {
    ApplyLanguageStyle();
    if (waitTxt) waitTxt->SetText(mes);
    if (waitObj) waitObj->SetActive(show);
}

}  // namespace kelpline
