#pragma once
// The reward exchange: the player types a redemption code; one found in the code table (content, shared by every
// sea) grants a character or boat skin, saved with the account, or a fixed number of coins into the current sea,
// saved in the same write as the mark that it was paid there. The typed text loses every blank and keeps its
// case. A skin already owned ends in its tip and the popup closes; a code not in the table or a coin code already
// paid in this sea leaves the entry open with a tip. A grant switches to the result panel with the skin's preview
// (or the coins) and an OK button. Opened from the settings popup: ExchangeView::Instance()->Show("").
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "src/csv/IExchangeConfig.h"
#include "src/view/ViewBase.h"

namespace kl {
class Button;
class InputField;
class Text;
}  // namespace kl

namespace kelpline {

class ExchangeView : public ViewBase {
public:
    using RewardType = IExchangeConfig::RewardType;
    using IReward = IExchangeConfig;

    static constexpr float kShipPreviewScale = 0.5f;

    static ExchangeView* Instance() { return instance_; }
    // Builds the popup (hidden) under a UI canvas.
    static ExchangeView* Create(kl::Transform* canvas);
    // The typed text as a code: every space removed, then trimmed of other blanks at both ends.
    static std::string CleanCode(const std::string& typed);

    kl::InputField* inputField = nullptr;
    kl::GameObject* getObjParent = nullptr;  // where the granted skin's preview (or the coins) is shown
    kl::GameObject* inputPanel = nullptr;
    kl::GameObject* getPanel = nullptr;
    kl::Button* btnExchange = nullptr;
    kl::Button* btnSure = nullptr;
    std::vector<IReward> rewards;  // the code table, read at every opening
    kl::Text* inputText = nullptr;
    kl::Text* getName = nullptr;  // under the preview: the skin's name or the coins
    std::string code;             // the code being redeemed
    // Where tips go; empty: the shared Tips overlay.
    std::function<void(const std::string&)> showTip;

    // Opens with an empty entry; a non-empty str is redeemed at once.
    void Show(const std::string& str);
    void Hide();
    void ClickExchange();
    void Exchange();
    void ShowKeyBoard() {}
    void Destroy() {}
    // The result panel is up (a grant was made).
    bool showingResult() const;

    void Open() override { Show(""); }
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowResult();
    void ClearPreview();
    // Shows the preview of skin `id` of a family ("shipUI", "skinUI") under getObjParent; returns the template's
    // copy to be placed as a template wants, or nullptr when the stretched preview picture stands in for it.
    kl::GameObject* ShowPreview(const std::string& family, int id);
    void Tip(const std::string& text) const;
    kl::Handle<kl::GameObject> preview_;
    static inline ExchangeView* instance_ = nullptr;
};

}  // namespace kelpline
