/*
 * Holds the chosen tab with its current gear record and carries out upgrades. A set of helpers
 * maps a gear kind to its level, top level, record and unlock depth, read from GameData and
 * ConfigInit. Upgrade pays with coins first and diamonds for the rest, or starts a rewarded
 * advertisement whose callback may arrive much later. Both ways raise the level, save, and then
 * call Upgraded, whose RefreshData reloads the record and emits OnDataChanged.
 */
#include "src/view/Shop/ShopModel.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/csv/IHookConfig.h"
#include "src/csv/IHookMatConfig.h"
#include "src/csv/IKnifeConfig.h"
#include "src/csv/ILightConfig.h"
#include "src/csv/IRodConfig.h"
#include "src/csv/ISinkerConfig.h"
#include "src/data/GameData.h"
#include "src/game/ConfigInit.h"
#include "src/manager/SoundManager.h"
#include "src/modules/ads/AdsBridge.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Shop/ShopController.h"

namespace kelpline {

namespace {
void Tip(const std::string& text) {
    if (Tips::single) Tips::single->ShowTip(text, 0);
}

void MissingRecordTip(GameConfig::ShopItemType kind) {
    Tip(kl::Format(TextOf("shop_gear_missing", "This gear level is missing from the game's tables.\n{0}"),
                   ShopModel::KindName(kind)));
}

// Pass true for account when diamonds were spent, so that SaveUnion runs too. Both writes are
// tried even if the first one fails; a failure is only logged and the upgrade stands.
void Save(bool account) {
    GameData& data = GameData::single();
    // The level and the coins first: a kill before the account write keeps the level and the diamonds.
    if (!data.SaveData()) kl::Log::Error("升级后保存海域数据失败");
    if (account && !data.SaveUnion()) kl::Log::Error("升级后保存互通数据失败");
}
}  // namespace

// Advertisement callbacks hold a weak pointer to this small box rather than to the model, because
// the model may be gone when they run.
ShopModel::ShopModel() : self_(std::make_shared<ShopModel*>(this)) {}

// Cleared before the box is released, so a callback that has already locked it still sees that the
// model is gone.
ShopModel::~ShopModel() { *self_ = nullptr; }

const char* ShopModel::KindName(ShopItemType kind) {
    switch (kind) {
        case ShopItemType::Knife:
            return "Knife";
        case ShopItemType::Rod:
            return "Rod";
        case ShopItemType::Hook:
            return "Hook";
        case ShopItemType::HookMaterial:
            return "HookMaterial";
        case ShopItemType::Sinker:
            return "Sinker";
        case ShopItemType::Light:
            return "Light";
    }
    return "?";
}

int ShopModel::LevelOf(ShopItemType kind) {
    GameData& d = GameData::single();
    switch (kind) {
        case ShopItemType::Knife:
            return d.KnifeLevel();
        case ShopItemType::Rod:
            return d.RodLevel();
        case ShopItemType::Hook:
            return d.HookLevel();
        case ShopItemType::HookMaterial:
            return d.MatLevel();
        case ShopItemType::Sinker:
            return d.SinkerLevel();
        case ShopItemType::Light:
            return d.LightLevel();
    }
    // A value outside the enum gets level 1 here and top level 0 from MaxLevelOf, so Upgrade
    // refuses it.
    return 1;
}

int ShopModel::MaxLevelOf(ShopItemType kind) {
    const ConfigInit& c = ConfigInit::Instance();
    switch (kind) {
        case ShopItemType::Knife:
            return c.MaxKnifeLevel();
        case ShopItemType::Rod:
            return c.MaxRodLevel();
        case ShopItemType::Hook:
            return c.MaxHookLevel();
        case ShopItemType::HookMaterial:
            return c.MaxHookMatLevel();
        case ShopItemType::Sinker:
            return c.MaxSinkerLevel();
        case ShopItemType::Light:
            return c.MaxLightLevel();
    }
    return 0;
}

const IShopViewData* ShopModel::Record(ShopItemType kind, int level) {
    const ConfigInit& c = ConfigInit::Instance();
    switch (kind) {
        case ShopItemType::Knife:
            return c.GetKnifeConfigData(level);
        case ShopItemType::Rod:
            return c.GetRodConfigData(level);
        case ShopItemType::Hook:
            return c.GetHookConfigData(level);
        case ShopItemType::HookMaterial:
            return c.GetHookMatConfigData(level);
        case ShopItemType::Sinker:
            return c.GetSinkerConfigData(level);
        case ShopItemType::Light:
            return c.GetLightConfigData(level);
    }
    return nullptr;
}

int ShopModel::UnlockDepth(ShopItemType kind) {
    const IConfig& config = ConfigInit::Instance().GameConfig();
    if (kind == ShopItemType::Light) return config.lightUnlock;
    if (kind == ShopItemType::Sinker) return config.sinkerUnlock;
    return 0;
}

// Reaching the depth exactly is enough: with an unlock depth of 50, a best depth of 49 is locked
// and 50 is open. Kinds other than light and sinker have an unlock depth of 0.
bool ShopModel::IsLocked(ShopItemType kind) { return GameData::single().MaxDepth() < UnlockDepth(kind); }

void ShopModel::RefreshData() {
    shopViewData = Record(CurrentTab, LevelOf(CurrentTab));
    if (!shopViewData) MissingRecordTip(CurrentTab);
    // Emitted for a missing record as well, with shopViewData null, so that the panel can switch
    // to its unavailable state.
    OnDataChanged.Emit();
}

void ShopModel::SwitchTab(ShopItemType kind) {
    CurrentTab = kind;
    RefreshData();
}

void ShopModel::RaiseLevel(ShopItemType kind, int level) {
    GameData& d = GameData::single();
    switch (kind) {
        case ShopItemType::Knife:
            d.SetKnifeLevel(level);
            // A newly bought knife also becomes the selected one.
            d.SetSelectKnifeLevel(level);
            break;
        case ShopItemType::Rod:
            d.SetRodLevel(level);
            break;
        case ShopItemType::Hook:
            d.SetHookLevel(level);
            break;
        case ShopItemType::HookMaterial:
            d.SetMatLevel(level);
            break;
        case ShopItemType::Sinker:
            d.SetSinkerLevel(level);
            break;
        case ShopItemType::Light:
            d.SetLightLevel(level);
            break;
    }
}

bool ShopModel::UpgradeItem() {
    int level = LevelOf(CurrentTab);
    if (level >= MaxLevelOf(CurrentTab)) return false;
    RaiseLevel(CurrentTab, level + 1);
    Upgraded();
    return true;
}

// Call it after the level is raised: RefreshData reads the level again and so shows the next
// record. The flag is set first, so whoever listens to OnDataChanged already sees it.
void ShopModel::Upgraded() {
    ShopController::updated = true;
    if (SoundManager::Instance()) SoundManager::Instance()->PlaySound("ShopUpgrade");
    RefreshData();
}

ShopModel::UpgradeResult ShopModel::Upgrade() {
    // Kind and level are fixed here, because the player may switch tabs before an advertisement
    // ends.
    const ShopItemType kind = CurrentTab;
    const int level = LevelOf(kind);
    if (adPending_ || IsLocked(kind) || level >= MaxLevelOf(kind)) return UpgradeResult::Refused;
    const IShopViewData* current = Record(kind, level);
    // A gap at this level or the next: nothing to price, or nothing to buy. Never handed out for free.
    if (!current || !Record(kind, level + 1)) {
        MissingRecordTip(kind);
        return UpgradeResult::Refused;
    }
    GameData& data = GameData::single();
    // A record's price is the cost of leaving its level: at level 4, record 4 sets the price and
    // record 5 only has to exist.
    const int price = current->Price(), coins = data.Money(), diamonds = data.Diamond();
    if (price > coins + diamonds) {
        // Set before the call, so a callback that comes back at once clears it for good. Until it
        // is cleared, further upgrades are refused.
        adPending_ = true;
        std::weak_ptr<ShopModel*> alive = self_;
        // The level the advertisement was started for: a second completion, or one arriving after the level rose
        // some other way, grants nothing.
        AdsBridge::Instance().ShowReward(
            IAdsBridge::AdKeys::key1,
            [alive, kind, level] {
                auto self = alive.lock();
                ShopModel* model = self ? *self : nullptr;
                if (!model || !model->adPending_) return;
                model->adPending_ = false;
                if (LevelOf(kind) != level) return;
                RaiseLevel(kind, level + 1);
                Save(false);
                // This refreshes the tab open now, which may be another one; the level raised
                // above is still that of the kind the advertisement was started for.
                model->Upgraded();
            },
            [alive](const std::string&) {
                auto self = alive.lock();
                // A failed advertisement changes no level and only lets the player try again.
                if (self && *self) (*self)->adPending_ = false;
            });
        return UpgradeResult::AdStarted;
    }
    const bool split = coins < price;
    if (split) {
        data.AddMoney(-coins);
        // With a price of 100 and 30 coins, the line above takes all 30 and this one adds 30 - 100
        // = -70 diamonds. The sum check further up ensures that there are enough.
        data.AddDiamond(coins - price);
    } else {
        data.AddMoney(-price);
    }
    RaiseLevel(kind, level + 1);
    // Saved once payment and level have both changed, so one write of the sea data holds the coins
    // and the level together.
    Save(split);
    Upgraded();
    return UpgradeResult::Paid;
}

// The advertisement itself is not withdrawn. If it completes later, its callback finds the flag
// cleared and grants nothing, unless a new one has been started since.
void ShopModel::CancelPendingAd() { adPending_ = false; }

}  // namespace kelpline
