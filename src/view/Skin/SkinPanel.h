#pragma once
// The part the character and the boat tabs share: the selected skin's name, its income line, and under them one
// of the claim / use button, the advertisement button, the in-use mark or the lock text (Refresh). The claim
// button claims without wearing (it then reads "use"); "use" wears the skin and fires the change event; the
// advertisement button grants the skin only when the advertisement succeeds. Each of them writes the account
// record in the step that changes it. While the panel is shown, a change of language refreshes it (RefreshUI).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "src/modules/localization/LocalInit.h"
#include "src/view/Skin/SkinRules.h"

namespace kl {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace kl

namespace kelpline {

class SkinPanel : public kl::Component {
public:
    static constexpr float kStageTop = 10;  // every tab's stage starts this far below the panel's top

    kl::Button* btnGet = nullptr;
    kl::Text* getLable = nullptr;
    kl::Button* btnAds = nullptr;
    kl::GameObject* usedNow = nullptr;
    kl::Text* tName = nullptr;
    kl::Text* tLock = nullptr;
    kl::Text* tBuff = nullptr;
    // Where the panel's tips go; empty: the shared overlay (Tips).
    std::function<void(const std::string&)> showTip;

    void ClickGet();
    void ClickAds();
    // Algorithm of the detail: name, income line, and which of the buttons, mark or lock text shows.
    void RefreshDetail();
    // Everything the panel writes from the tables and the save; the detail, and what a tab adds to it.
    virtual void RefreshUI() { RefreshDetail(); }

    void OnEnable() override;
    void OnDisable() override;

    SkinRules::Kind kind() const { return kind_; }

protected:
    explicit SkinPanel(SkinRules::Kind kind) : kind_(kind) {}
    // Builds the detail widgets under the panel's root, the name's top edge `top` below the panel's top (reference
    // units): the name, the income line, then the row of the buttons, mark and lock text.
    void BuildDetail(kl::Transform* panel, float top);
    // The id on show, or -1.
    virtual int SelectedId() const = 0;
    // A skin of this kind just became owned (the grid hides its padlock).
    virtual void Claimed(int /*id*/) {}
    void Tip(const std::string& text) const;

private:
    SkinRules::Kind kind_;
    LocalInit::RefreshSubscription languageChanged_;
};

}  // namespace kelpline
