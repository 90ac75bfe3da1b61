/*
 * Runs the feeding loop: it draws a customer, takes meat or a help result, pays, and calls the
 * next one. Game data is changed and saved before the matching animation starts, so a quit in
 * mid-flight loses neither the meat spent nor the coins earned. The animations then chain by
 * callback, from food to coins to reward popup to departure to a new customer. isBusy spans that
 * chain and turns away further clicks. The optional hooks showTip, showDialog, showReward and
 * showHelp take precedence over the built-in views.
 */
#include "src/game/CustomerManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "src/data/GameData.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/game/AreaManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/Customer.h"
#include "src/game/GameStatus.h"
#include "src/manager/ResourceManager.h"
#include "src/manager/SoundManager.h"
#include "src/modules/ads/AdsBridge.h"
#include "src/modules/localization/LocalInit.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Help/HelpView.h"
#include "src/view/Main/MainView.h"
#include "src/view/Result/IncomeBonus.h"
#include "src/view/Reward/CoinRewardView.h"

namespace kelpline {

using namespace kl;

namespace {
int CurrentArea() { return AreaManager::exists() ? AreaManager::single().CurrentArea : 0; }
void PlaySound(const char* name) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySound(name);
}
// A failed save is logged and play goes on with the data in memory.
void Save() {
    if (!GameData::single().SaveData()) Log::Error("顾客数据保存失败");
}
}  // namespace

// The first manager to awake keeps the slot, and OnDestroy clears it only for its holder, so a
// duplicate that goes away does not unset the real one.
void CustomerManager::Awake() {
    if (!instance_) instance_ = this;
}

void CustomerManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// A saved id brings the same customer back with its remaining hunger; an id of 0 or less makes
// CreateCustomer draw a new one.
void CustomerManager::Start() {
    nowSortID = GameData::single().CustId();
    CreateCustomer();
}

void CustomerManager::Tip(const std::string& key) {
    std::string text = TextOf(key);
    if (showTip)
        showTip(text, 0);
    else if (Tips::single)
        Tips::single->ShowTip(text, 0);
}

void CustomerManager::ShowBusyTip() {
    std::string text = TextOf("enjoyingfood");
    if (showTip)
        showTip(text, kBusyTipOffset);
    else if (Tips::single)
        Tips::single->ShowTip(text, kBusyTipOffset);
}

// A positive nowSortID restores that customer in place, while 0 or less draws a new one, which
// arrives with the bell and the animation. GetNextCustomer sets 0 for this reason.
void CustomerManager::CreateCustomer() {
    ConfigInit& config = ConfigInit::Instance();
    GameData& data = GameData::single();
    const int maxSort = config.MaxCustomerSort();
    if (maxSort <= 0) {
        Log::Error("没有顾客数据");
        return;
    }
    const bool isNew = nowSortID <= 0;
    if (isNew) GetRandomCustomer();
    nowSortID = std::clamp(nowSortID, 1, maxSort);
    const ICustomerConfig* record = config.GetCustomerConfigDataBySort(nowSortID);
    if (!record) return;
    customerConfig = *record;
    // A stored hunger of 0 is taken as not yet set and becomes the full degree, so a restored
    // customer does not start out already fed.
    if (data.CustHunger() == 0) data.SetCustHunger(customerConfig.degree);
    if (isNew) {
        data.SetCustHunger(customerConfig.degree);
        data.SetCustId(nowSortID);
        // Saved before the arrival, so a restart brings this customer back rather than drawing
        // another.
        Save();
    }
    // Stored hunger can exceed the degree if the table has changed since the save. The degree must
    // not be negative, as std::clamp needs ordered bounds.
    data.SetCustHunger(std::clamp(data.CustHunger(), 0, customerConfig.degree));

    const std::string path = Format("prefab/customer/{0}/{1}", CurrentArea(), customerConfig.id);
    std::shared_ptr<const Prefab> model = ResourceManager::Single().LoadObject(path);
    // This removes a customer that is still current. One sent off by GetNextCustomer is no longer
    // held here and destroys itself after its exit.
    if (customer) Destroy(customer->gameObject());
    customer = nullptr;
    if (model && customerParent) {
        GameObject* go = Instantiate(*model, customerParent);
        go->transform().SetLocalPosition({0, 0, 0});
        go->transform().SetLocalScale({1, 1, 1});
        customer = go->GetComponent<Customer>();
    }
    if (Customer* c = customer.Get()) {
        // The config and label have to be in place before OnCome or AppearImmediately, since both
        // write the name.
        c->customerConfig = customerConfig;
        c->textName = nameLabel;
        c->progress = hungerFill;
        if (isNew) {
            PlaySound("Bell");
            c->OnCome();
        } else {
            c->AppearImmediately();
        }
        // Comes after the entrance call, which writes the full degree; this replaces it with the
        // hunger actually stored.
        c->RefreshProgree(static_cast<float>(data.CustHunger()));
    } else {
        Log::Error("没有找到顾客模型：" + path);
        // With no customer there is no arrival to lower the flag, and clicks would stay blocked.
        isBusy = false;
    }
    if (GameStatus* status = GameStatus::Instance()) status->needHelp = customerConfig.type == kHelpType;
    if (MainView* hub = MainView::Instance()) hub->JustSetFeedIcon();
}

// Draws by weight among the unlocked customers, leaving out the previous one, whose id is still in
// CustId. If no candidate has a positive weight, nowSortID stays as it was and is clamped, which
// turns 0 into 1.
void CustomerManager::GetRandomCustomer() {
    ConfigInit& config = ConfigInit::Instance();
    GameData& data = GameData::single();
    const int maxSort = config.MaxCustomerSort();
    // Having just served the highest unlocked customer unlocks one more: with CustId 3 and CustMax
    // 3 the limit becomes 4, and the draw is among 1, 2 and 4. The limit stops at the table's
    // highest sort id.
    if (data.CustId() >= data.CustMax()) {
        data.SetCustMax(std::clamp(data.CustMax() + 1, 1, std::max(1, maxSort)));
        Log::Info("解锁新顾客");
    }
    std::vector<const ICustomerConfig*> candidates;
    int total = 0;
    for (const ICustomerConfig* c : config.GetCustomerConfigDataList())
        if (c->sortId != data.CustId() && c->sortId <= data.CustMax()) {
            candidates.push_back(c);
            total += std::max(0, c->weight);
        }
    if (total > 0) {
        // Walks the running sum until it passes r. With weights 5, 3 and 2 the total is 10, and r
        // = 6 passes 5 but not 8, so the second candidate is taken. Negative weights count as 0.
        int r = Random::Stream("customers").Range(0, total);
        int sum = 0;
        for (const ICustomerConfig* c : candidates) {
            sum += std::max(0, c->weight);
            if (r < sum) {
                nowSortID = c->sortId;
                break;
            }
        }
    }
    nowSortID = std::clamp(nowSortID, 1, std::max(1, maxSort));
    data.SetCustId(nowSortID);
    Log::Info(Format("随机顾客：{0} 1-{1}", nowSortID, data.CustMax()));
}

// On a tie the earlier piece wins because the comparison is strict: for target 500, a 400 listed
// before a 600 is kept. Empty when there is no meat.
std::optional<FishData> CustomerManager::GetClosestMeat(int target) const {
    std::optional<FishData> best;
    for (const FishData& meat : GameData::single().FishMeats())
        if (!best || std::abs(meat.value - target) < std::abs(best->value - target)) best = meat;
    return best;
}

// Gives just the prefab path; FlyFood does the loading. The first three bounds are inclusive, so
// 1000 is food_1 and 1001 is food_2, while 60000 itself already falls to food_5.
std::string CustomerManager::LoadFood(const FishData& meat) {
    int n = meat.id == kGoldenFish ? 5
            : meat.value <= 1000   ? 1
            : meat.value <= 2000   ? 2
            : meat.value <= 3000   ? 3
            : meat.value < 60000   ? 4
                                   : 5;
    return Format("prefab/other/food_{0}", n);
}

Vec3 CustomerManager::FeedPosition() const {
    if (Customer* c = customer.Get(); c && c->feedPos) return c->feedPos->position();
    if (customerParent) return customerParent->position();
    return transform().position();
}

// Sends a piece over an arc whose middle point lies arc above the higher end: from y 2 to y 0 with
// arc 1 it passes y 3. The piece is destroyed before done runs.
GameObject* CustomerManager::Fly(const std::shared_ptr<const Prefab>& prefab, Vec3 from, Vec3 to, float arc,
                                 float delay, std::function<void()> done) {
    from.z = to.z = 0;
    Vec3 mid{(from.x + to.x) * 0.5f, std::max(from.y, to.y) + arc, 0};
    // A missing prefab must not stall the game: done still runs after the same delay and flight
    // time, and the caller gets null.
    if (!prefab) {
        Tweens::DelayedCall(delay + kFlySeconds, std::move(done)).SetTarget(gameObject());
        return nullptr;
    }
    GameObject* go = Instantiate(*prefab, &transform());
    go->transform().SetPosition(from);
    Handle<GameObject> piece(go);
    Tweens::Path(go->transform(), {from, mid, to}, kFlySeconds)
        .SetEase(Ease::Linear)
        .SetDelay(delay)
        .OnComplete([piece, done = std::move(done)] {
            if (piece) Destroy(piece.Get());
            if (done) done();
        });
    return go;
}

// Spends the piece closest in value to the remaining hunger. A piece of 200 against hunger 500
// leaves 300; one of 600 is cut off at 0 and satisfies the customer.
void CustomerManager::ClickFeed() {
    GameData& data = GameData::single();
    if (isBusy) return ShowBusyTip();
    if (data.FishMeatCount() <= 0) return Tip("nomeat");
    std::optional<FishData> meat = GetClosestMeat(data.CustHunger());
    if (!meat) return;
    // Raised before the data changes, so a second click cannot spend another piece while this one
    // is in the air.
    isBusy = true;
    Log::Info(Format("最接近的肉类：{0} {1}", meat->id, meat->value));
    data.RemoveMeat(*meat);
    data.SetCustHunger(std::clamp(data.CustHunger() - meat->value, 0, customerConfig.degree));
    Log::Info(Format("喂食{0}/{1}", meat->value, data.CustHunger()));
    PlaySound("Meat");
    if (data.CustHunger() <= 0)
        Satisfied();  // the save that takes the last piece pays for it
    else
        Save();
    FlyFood(LoadFood(*meat), false);
}

// Fills the customer completely for one piece, whatever its value, and takes the first in the list
// rather than the closest. Nothing is spent until the reward callback runs.
void CustomerManager::ClickFeedWithAd() {
    GameData& data = GameData::single();
    if (isBusy) return ShowBusyTip();
    if (data.FishMeatCount() <= 0) return Tip("nomeat");
    Handle<CustomerManager> self(this);
    AdsBridge::Instance().ShowReward(
        IAdsBridge::AdKeys::key1,
        [self] {
            CustomerManager* me = self.Get();
            GameData& d = GameData::single();
            // The player may have used the meat or moved on while the advertisement ran.
            if (!me || me->isBusy || d.FishMeatCount() <= 0) return;
            me->isBusy = true;
            d.RemoveMeat(d.FishMeats().front());
            d.SetCustHunger(0);
            PlaySound("Meat");
            me->Satisfied();
            me->FlyFood("prefab/other/food_5", true);
        },
        [self](const std::string& error) {
            if (self && !error.empty()) self->Tip(error);
        });
}

// Reached from both feeding paths but not from HelpBack, which calls Prepay directly and so leaves
// the mission progress alone.
void CustomerManager::Satisfied() {
    GameData::single().UpdateMissionProgress(3, 1);
    Prepay(customerConfig.cash);
}

// Credits the earnings ahead of the animations and remembers the exact amounts, bonus included, so
// that GetMoney can take back the same sum. The save at the end also covers the meat and hunger
// changes made by the caller.
void CustomerManager::Prepay(int coins) {
    GameData& data = GameData::single();
    prepaidCoins_ = IncomeBonus::Apply(coins);
    prepaidScales_ = coins > 0 ? customerConfig.lin : 0;
    data.AddMoney(prepaidCoins_);
    if (prepaidScales_ > 0) {
        data.LongMen().cnob += prepaidScales_;
        // cnob is changed directly here, so listeners have to be told about it.
        EventManager::Single().InvokeEvent(EventKeys::refresh_money);
    }
    Save();
}

// Expects the data to be updated already and only plays it out. The busy flag stays up through the
// flight and the pause after it; then a customer still hungry frees it, and a satisfied one, or
// any with paysFull, goes on to GetMoney.
void CustomerManager::FlyFood(const std::string& foodPath, bool paysFull) {
    std::shared_ptr<const Prefab> food = ResourceManager::Single().LoadObject(foodPath);
    Vec3 from = startFeed ? startFeed->position() : transform().position();
    Handle<CustomerManager> self(this);
    Fly(food, from, FeedPosition(), kArcHeight, 0, [self, paysFull] {
        CustomerManager* me = self.Get();
        if (!me) return;
        if (Customer* c = me->customer.Get()) {
            c->GetFood();
            c->RefreshProgree(static_cast<float>(GameData::single().CustHunger()));
        }
        Tweens::DelayedCall(kAfterFoodSeconds, [self, paysFull] {
            CustomerManager* m = self.Get();
            if (!m) return;
            if (!paysFull && GameData::single().CustHunger() > 0)
                m->isBusy = false;
            else
                m->GetMoney(m->customerConfig.cash);
        }).SetTarget(me->gameObject());
    });
}

// Asks for confirmation until kWarnedHelps warnings have been accepted, then opens help directly.
// Only accepting raises the count; declining sends the customer away.
void CustomerManager::ClickHelp() {
    if (isBusy) return ShowBusyTip();
    DataCenter& settings = DataCenter::instance();
    const int n = settings.GetInt(kWarningKey, 0);
    Handle<CustomerManager> self(this);
    auto open = [self] {
        CustomerManager* me = self.Get();
        if (!me) return;
        if (MainView* hub = MainView::Instance()) hub->Hide();
        if (me->showHelp)
            me->showHelp();
        else if (HelpView* view = HelpView::Instance())
            view->Show();
    };
    if (n >= kWarnedHelps) return open();
    auto ok = [open, n] {
        DataCenter::instance().SetInt(kWarningKey, n + 1);
        open();
    };
    auto cancel = [self] {
        if (self) self->GetNextCustomer();
    };
    if (showDialog) {
        showDialog(TextOf("inappropriate"), ok, cancel, TextOf("reminder"), TextOf("okgo"), TextOf("nextone"));
    } else if (Tips::single) {
        Tips::single->ShowDialog(TextOf("inappropriate"), ok, cancel, TextOf("reminder"), TextOf("okgo"),
                                 TextOf("nextone"), true);
    }
}

void CustomerManager::HelpBack(float ratio) {
    Log::Info(Format("帮助比例：{0}", ratio));
    // Halves go to the even neighbour: 0.5 of 5 pays 2, 0.5 of 7 pays 4.
    const int money = static_cast<int>(std::nearbyint(static_cast<float>(customerConfig.cash) * ratio));
    Log::Info(Format("帮助获得：{0}", money));
    isBusy = true;
    if (money > 0) {
        // Set before Prepay so that its save records the customer as done along with the payment.
        GameData::single().SetCustHunger(0);
        Prepay(money);
    }
    GetMoney(money);
}

// Plays the payout and moves on; the credit itself was made in Prepay. The next customer is called
// once the popup reports back, or right after the coins land if there is no popup.
void CustomerManager::GetMoney(int num) {
    isBusy = true;
    // Nothing earned (a customer left without cleaning): no coins fly and no popup offers to triple nothing.
    if (num <= 0) {
        GetNextCustomer();
        return;
    }
    GetEgg();
    Handle<CustomerManager> self(this);
    Vec3 to = startFeed ? startFeed->position() : transform().position();
    Fly(moneyPrefab, FeedPosition(), to, kArcHeight, 0, [self, num] {
        CustomerManager* me = self.Get();
        if (!me) return;
        auto taken = [self] {
            CustomerManager* m = self.Get();
            if (!m) return;
            if (m->eggId >= 0) {
                // Copied, because GetEgg resets eggId for a later customer and the delayed event
                // must still carry this one.
                const int egg = m->eggId;
                Tweens::DelayedCall(kEggViewDelay, [egg] {
                    EventManager::Single().InvokeEvent(EventKeys::show_egg, egg);
                }).SetTarget(m->gameObject());
            }
            m->GetNextCustomer();
        };
        const int scales = me->customerConfig.lin;
        if (me->showReward) {
            me->showReward(num, scales, taken);
        } else if (CoinRewardView* view = CoinRewardView::Instance()) {
            // The coins and scales were credited when the customer was satisfied; the popup pays them again (or
            // three times), so the first share goes back before its save.
            const int coins = me->prepaidCoins_, prepaidScales = me->prepaidScales_;
            // The popup's callback works on the copies taken above, so a later Prepay cannot
            // change the amount it takes back.
            me->prepaidCoins_ = me->prepaidScales_ = 0;
            view->Show(num, scales, [taken, coins, prepaidScales] {
                GameData& data = GameData::single();
                data.AddMoney(-coins);
                if (prepaidScales > 0) data.LongMen().cnob -= prepaidScales;
                taken();
            });
        } else {
            taken();
        }
    });
}

// Decides whether this customer leaves an egg. eggId holds the area of the egg, or -1 for none,
// and GetMoney reads it after the popup.
void CustomerManager::GetEgg() {
    eggId = -1;
    GameStatus* status = GameStatus::Instance();
    if (!status || status->aquariumLocked) return;
    const int a = static_cast<int>(customerConfig.eggRatio * 10000.0f);
    // A ratio of 0.25 gives a = 2500, so a roll of 1200 yields an egg and 7000 does not. The test
    // for a <= 0 keeps a roll of 0 from giving an egg at ratio 0.
    if (a <= 0 || a < Random::Stream("customers").Range(0, 10000)) return;
    eggId = CurrentArea();
    Log::Info(Format("获得蛋：{0}", eggId));
    Vec3 to = startFeed ? startFeed->position() : transform().position();
    GameObject* egg = Fly(eggPrefab, FeedPosition(), to, kEggArcHeight, kEggDelay, [] { PlaySound("eggout"); });
    // Every sea lays its own kind of egg.
    if (auto* r = egg ? egg->GetComponentInChildren<SpriteRenderer>() : nullptr)
        r->sprite = Sprite(Format("Image/prop/egg_{0}", eggId));
}

// Drops the handle after starting the exit, so the leaving customer finishes on its own while the
// new one is created. CustId is kept, since the next draw uses it to avoid a repeat.
void CustomerManager::GetNextCustomer() {
    isBusy = true;
    if (Customer* c = customer.Get()) c->OnLeave();
    customer = nullptr;
    GameData::single().SetCustHunger(0);
    Handle<CustomerManager> self(this);
    Tweens::DelayedCall(kNextCustomerSeconds, [self] {
        CustomerManager* me = self.Get();
        if (!me) return;
        me->nowSortID = 0;
        me->CreateCustomer();
    }).SetTarget(gameObject());
}

}  // namespace kelpline
