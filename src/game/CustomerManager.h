#pragma once
// The customer queue of a sea area: one customer at a time waits beside the feeding spot with a hunger value; the
// player feeds it meat piece by piece (each piece lowers the hunger by its value), and when the hunger reaches 0 it
// pays its price in coins (and, in some seas, dragon scales), may drop an aquarium egg, leaves, and 1.3 s later
// the next one arrives. Customers of type 2 ask for help instead (the cleaning screen) and pay for the share
// cleaned. The queue state lives in the area record: CustId (current customer's sort id), CustMax (the newest
// unlocked sort id) and CustHunger (its hunger left). One per area scene, published as Instance().
//
// Saving: a piece of meat leaves the store in the same save that lowers the hunger, and the last piece in the save
// that pays the customer: the coins (with the worn skins' bonus) and scales are credited the moment the customer
// is satisfied; the payment popup only settles the difference when the player triples them for an advertisement.
// The departure is saved with the next customer's arrival.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "src/csv/ICustomerConfig.h"
#include "src/data/FishData.h"

namespace kl {
class GameObject;
class Text;
class Transform;
class UIImage;
}  // namespace kl

namespace kelpline {

class Customer;

class CustomerManager : public kl::Component {
public:
    static constexpr float kFlySeconds = 0.6f;  // food, money and egg flights
    static constexpr float kArcHeight = 0.8f;   // above the higher end of a food or money flight
    static constexpr float kEggArcHeight = 2.0f;
    static constexpr float kEggDelay = 0.3f;
    static constexpr float kAfterFoodSeconds = 0.4f;
    static constexpr float kNextCustomerSeconds = 1.3f;
    static constexpr float kEggViewDelay = 0.5f;
    static constexpr float kBusyTipOffset = 100.0f;
    static constexpr int kHelpType = 2;
    static constexpr int kWarnedHelps = 3;  // after this many accepted warnings help opens at once
    static constexpr const char* kWarningKey = "inappropriateCount";
    static constexpr int kGoldenFish = 11015;  // its meat always flies as the golden food

    static CustomerManager* Instance() { return instance_; }

    kl::Transform* customerParent = nullptr;  // where the customer stands
    kl::Transform* startFeed = nullptr;       // where food leaves from and money arrives
    std::shared_ptr<const kl::Prefab> moneyPrefab;
    std::shared_ptr<const kl::Prefab> eggPrefab;
    kl::Handle<Customer> customer;
    ICustomerConfig customerConfig;
    bool isBusy = false;
    int eggId = -1;
    int nowSortID = 0;
    // The label that shows the customer's name and hunger (a screen element following the body); the customer
    // fills it. May be empty.
    kl::Text* nameLabel = nullptr;
    kl::UIImage* hungerFill = nullptr;

    // Where the queue reaches the screens; empty ones go to the shared tips and dialog, the hub, the payment
    // popup and the cleaning screen of the scene. showEgg raises "show_egg" with the egg id (the egg popup).
    std::function<void(const std::string& text, float offset)> showTip;
    std::function<void(const std::string& text, std::function<void()> ok, std::function<void()> cancel,
                       const std::string& title, const std::string& okText, const std::string& cancelText)>
        showDialog;
    std::function<void()> showHelp;
    std::function<void(int coins, int scales, std::function<void()> taken)> showReward;

    void ClickFeed();
    void ClickFeedWithAd();
    void ClickHelp();
    void HelpBack(float ratio);
    void GetNextCustomer();
    void ShowBusyTip();
    // The piece of meat whose value is closest to target (the earlier one on a tie); nothing with no meat.
    std::optional<FishData> GetClosestMeat(int target) const;
    // The resource path of the food model a piece of meat flies as.
    static std::string LoadFood(const FishData& meat);

    // Chooses the next customer (see the class comment): may unlock one more, never the same one twice in a row.
    void GetRandomCustomer();
    void CreateCustomer();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Tip(const std::string& key);
    void FlyFood(const std::string& foodPath, bool paysFull);
    void AfterFood();
    void GetMoney(int num);
    void GetEgg();
    void Satisfied();
    void Prepay(int coins);
    kl::Vec3 FeedPosition() const;
    // Flies a copy of prefab from → to over an arc in kFlySeconds after delay; done runs on arrival. The copy, or
    // nullptr without a prefab (done still runs on time).
    kl::GameObject* Fly(const std::shared_ptr<const kl::Prefab>& prefab, kl::Vec3 from, kl::Vec3 to, float arc,
                        float delay, std::function<void()> done);

    int prepaidCoins_ = 0, prepaidScales_ = 0;
    static inline CustomerManager* instance_ = nullptr;
};

}  // namespace kelpline
