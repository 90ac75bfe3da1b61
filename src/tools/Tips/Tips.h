#pragma once
// The overlay every screen shares, alive across scene loads: floating tips, a modal dialog with one or two
// buttons, and a wait spinner. Tips::Create() builds it once (later copies destroy themselves); reach it through
// Tips::single. All its animations run on real time, so they play while the game is paused.
//
//   Tips::single->ShowTip(LocalInit::Instance()->Get("insufficientbait"), 0);
//   Tips::single->ShowDialog(text, [] { /* ok */ }, nullptr, title, okText, noText, false);
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/view/ViewBase.h"

namespace kelpline {

class Tips : public kl::Component {
public:
    using Action = std::function<void()>;

    static constexpr float kTipInterval = 0.5f;  // seconds of real time between two tips of either kind
    static constexpr float kTipLifetime = 3.0f;  // seconds a tip copy stays, real time
    // A tip's width in reference units: clear of the hub's side columns (the depth gauge and its band labels on
    // the right), so a tip during a trip ("Reached 100 m") never covers them.
    static constexpr float kTipWidth = 820;

    // Dialog (not owned: children of this object).
    kl::GameObject* dialogObj = nullptr;
    kl::Text* titleTxt = nullptr;
    kl::Text* content = nullptr;
    kl::Text* btnOkTxt = nullptr;
    kl::Text* btnNoTxt = nullptr;
    kl::Button* btnOk = nullptr;
    kl::Button* btnNo = nullptr;
    ViewBase* dialogView = nullptr;  // puts the dialog on the screen stack (Enter: OK, Escape: No or OK)
    // Tip templates (inactive; copies are made beside them) and their labels.
    kl::GameObject* tipObj = nullptr;
    kl::Text* tipTxt = nullptr;  // rich text; <sprite index=0> is the diamond
    kl::GameObject* tipActivityObj = nullptr;
    kl::Text* tipActivityTxt = nullptr;
    // Wait indicator.
    kl::GameObject* waitObj = nullptr;
    kl::Text* waitTxt = nullptr;

    static Tips* single;
    float tipTime = 0;  // real time of the last tip shown
    Action okAction, noAction;

    // The overlay: builds it on a new canvas the first time, then answers single.
    static Tips* Create();
    // Fills root (a canvas object) with the overlay and adds the Tips component.
    static void Build(kl::GameObject& root);

    // A floating message offset units above the tips' anchor, dropped within kTipInterval of the last one.
    // Returns the copy shown, or nullptr when dropped.
    kl::GameObject* ShowTip(const std::string& mes, float offset);
    kl::GameObject* ShowActivityTip(const std::string& mes, float offset);
    // Opens (or refills) the dialog; callbacks may be empty. The No button shows only with showNo.
    void ShowDialog(const std::string& mes, Action okBack, Action noBack, const std::string& title,
                    const std::string& okTxt, const std::string& noTxt, bool showNo);
    void OnClickOk();
    void OnClickNo();
    void HideDialog();
    bool dialogOpen() const;
    void ShowWait(bool show, const std::string& mes);

    void Awake() override;
    void OnDestroy() override;

private:
    kl::GameObject* ShowFrom(kl::GameObject* tmpl, kl::Text* label, const std::string& mes, float offset);
    void ApplyLanguageStyle();
};

}  // namespace kelpline
