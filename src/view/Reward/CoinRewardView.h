#pragma once
// The payment popup of a customer: the coins (with the income bonus) and dragon scales can be taken as they are,
// or tripled by watching a rewarded advertisement. One pending payment at a time: a new Show replaces it. A
// failed advertisement grants nothing and leaves the popup open. Instance() is the scene's popup.
#include <functional>

#include "src/view/ViewBase.h"

namespace kl {
class Text;
class Button;
}  // namespace kl

namespace kelpline {

class CoinRewardView : public ViewBase {
public:
    using Callback = std::function<void()>;

    static CoinRewardView* Instance() { return instance_; }
    // Builds the popup (hidden) under a UI canvas.
    static CoinRewardView* Create(kl::Transform* canvas);

    kl::Text* coinNumText = nullptr;
    kl::Text* coinNumTextX3 = nullptr;
    kl::Text* linNumText = nullptr;    // may be empty
    kl::Text* linNumTextX3 = nullptr;  // may be empty
    kl::GameObject* linObj_1 = nullptr;
    kl::GameObject* linObj_x3 = nullptr;
    int currentRewardMoney = 0;  // with the bonus
    int currentRewardLin = 0;
    Callback callBack;
    // The tutorial's upgrade step after closing; may be empty.
    Callback checkUpgrade;

    void Show(int coinNum, int linNum, Callback callback);
    void GetRewardClick();
    void GetRewardX3Click();
    void Close();

    bool pending() const { return pending_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Pay(int factor);
    bool pending_ = false;
    static inline CoinRewardView* instance_ = nullptr;
};

}  // namespace kelpline
