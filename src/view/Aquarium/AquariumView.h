#pragma once
// The aquarium's own screen over the tank: the diamond counter, the capacity (with its upgrade), the income rate,
// the income earned in this period (collected above 10 diamonds, flying to the counter), the longest earning time
// (lengthened on a card), the way back to the sea and the species album. Tapped eggs and fish open their card in
// the card area at the bottom; hatches show one after another on the hatch card. One per game scene, shown only
// in the aquarium (Connect wires it to the aquarium's logic, whose start shows it). Escape goes back to the sea.
//
// Income is AllGen diamonds per whole minute since LastGetTime, for at most MaxGenTime minutes (AquariumIncome).
// A collection pays the diamonds and starts the new period in one save; the flight is only the picture of it.
#include <vector>

#include "engine/core/Connection.h"
#include "src/modules/localization/LocalInit.h"
#include "src/view/ViewBase.h"

namespace kl {
class Button;
class Text;
class Transform;
}  // namespace kl

namespace kelpline {

class AquariumItem;
class AquariumLogic;
class CardAddTime;
class CardEgg;
class CardFish;
class CardHatch;

class AquariumView : public ViewBase {
public:
    static constexpr int kCollectAbove = 10;       // diamonds owed before the collect button shows
    static constexpr float kRefreshSeconds = 60;   // real time between two income refreshes
    static constexpr float kReturnSeconds = 0.5f;  // real time from the back button to the scene change
    static constexpr float kRiseSeconds = 1.0f, kFlySeconds = 0.8f, kRise = 100;
    static constexpr float kCardFromScale = 0.6f, kCardSeconds = 0.3f;

    static AquariumView* Instance() { return instance_; }
    static AquariumView* Create(kl::Transform* canvas);

    kl::GameObject* cardContent = nullptr;
    CardEgg* cardEgg = nullptr;
    CardFish* cardFish = nullptr;
    CardHatch* cardHatch = nullptr;
    CardAddTime* cardAddTime = nullptr;
    kl::Text* txtCapacity = nullptr;
    kl::Text* txtNowGen = nullptr;
    kl::Text* txtGenPer = nullptr;
    kl::Text* txtGenPer2 = nullptr;
    kl::Text* txtMaxGenTime = nullptr;
    kl::GameObject* btnAddCapacity = nullptr;
    kl::GameObject* btnGetDiamond = nullptr;
    kl::Text* txtShowGetGen = nullptr;  // the flying "+N"
    kl::GameObject* flyObj = nullptr;   // what flies: the diamond and txtShowGetGen
    kl::Text* txtDiamond = nullptr;     // the diamond counter it flies to
    int nowGen = 0;
    int nowCount = 0;
    float timer = 0;  // unscaled seconds of the next income refresh

    // Listens to the aquarium's logic: its start shows the screen, taps open cards, hatches the hatch card.
    void Connect(AquariumLogic& logic);

    void Show();
    void Hide();
    void RefreshUI();
    void RefreshGen();
    void ShowCard(AquariumItem* item);
    void ShowEggHatch(AquariumItem* item);
    void ClickCloseCard();
    void ClickGoFish();
    void ClickAlbum();
    void ClickShowAddCapacity();
    void ClickGetDiamond();
    void ClickAddTime();
    kl::GameObject* developerPanel = nullptr;  // the buttons of the developer operations, in developer mode only
    // Developer operations (buttons in developer mode only).
    void ClickAddEgg(int kind);
    void ClickDeleteData();
    // Grows a card from 0.6 to full size (back-out, real time).
    void PopCard(ViewBase& card);
    void Open() override { Show(); }
    // The read-outs as it would open now, without starting a new earning period: their words are made ahead.
    void FillForPrewarm() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FillTexts();  // the capacity and the longest earning time
    void ShowDiamonds();
    std::vector<kl::Connection> links_;
    LocalInit::RefreshSubscription languageChanged_;  // the texts made from numbers
    bool leaving_ = false;
    static inline AquariumView* instance_ = nullptr;
};

}  // namespace kelpline
