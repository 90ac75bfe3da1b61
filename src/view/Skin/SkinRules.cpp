/*
 * Decides the state of a skin from its table row and the account's owned and worn ids, and carries
 * out claiming and wearing. Role and ship rows are first copied into one Record form, so the rules
 * need not know which table they came from. Grant must come before Wear for a skin not yet owned,
 * since Wear refuses it. Both change the live account data first and then save it.
 */
#include "src/view/Skin/SkinRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/data/GameData.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/game/ConfigInit.h"
#include "src/modules/localization/TextOf.h"

namespace kelpline {

namespace {
// Works for both config types because they share field names; the order here must match the fields
// of Record.
template <class Config>
SkinRules::Record Copy(const Config& c) {
    return {c.id, c.unlockType, c.condition, c.area, c.buff, c.conditionDesc, c.conditionDescCN};
}
}  // namespace

std::optional<SkinRules::Record> SkinRules::Find(Kind kind, int id) {
    const ConfigInit& cfg = ConfigInit::Instance();
    if (kind == Kind::Role) {
        if (const IRoleConfig* r = cfg.GetRoleConfigData(id)) return Copy(*r);
    } else if (const IShipConfig* s = cfg.GetShipConfigData(id)) {
        return Copy(*s);
    }
    return std::nullopt;  // the lookup logged the miss
}

std::vector<SkinRules::Record> SkinRules::All(Kind kind) {
    std::vector<Record> all;
    const ConfigInit& cfg = ConfigInit::Instance();
    if (kind == Kind::Role)
        for (const auto& [id, r] : cfg.RoleConfigs()) all.push_back(Copy(r));
    else
        for (const auto& [id, s] : cfg.ShipConfigs()) all.push_back(Copy(s));
    // Sorted here, so callers get ascending ids whatever order the table iterates in.
    std::sort(all.begin(), all.end(), [](const Record& a, const Record& b) { return a.id < b.id; });
    return all;
}

std::string SkinRules::Name(Kind kind, int id) {
    return TextOf(kl::Format(kind == Kind::Role ? "role_{0}" : "ship_{0}", id));
}

// Returns the live list by reference: Grant's push_back changes the account data itself.
std::vector<int>& SkinRules::Owned(Kind kind) {
    return kind == Kind::Role ? GameData::single().Roles() : GameData::single().Ships();
}

int SkinRules::WornId(Kind kind) {
    return kind == Kind::Role ? GameData::single().RoleId() : GameData::single().ShipId();
}

SkinRules::State SkinRules::StateOf(Kind kind, const Record& record) {
    const std::vector<int>& owned = Owned(kind);
    const bool has = std::find(owned.begin(), owned.end(), record.id) != owned.end();
    GameData& data = GameData::single();
    return StateOf(record, has, WornId(kind) == record.id, ConfigInit::Instance().CurrentArea(), data.MaxDepth());
}

SkinRules::State SkinRules::StateOf(const Record& record, bool owned, bool worn, int currentArea, int maxDepthMetres) {
    // Ownership outranks the unlock type, so an owned advertisement skin no longer asks for one. A
    // worn id that is not owned falls through to the unlock rules.
    if (owned) return worn ? State::Worn : State::Owned;
    // For a depth skin with condition 200 in area 2, a best depth of 200 there is claimable and
    // 199 is locked.
    switch (record.unlockType) {
        case kDepthUnlock:
            // Only the skin's own sea counts: a deeper dive elsewhere unlocks nothing.
            return currentArea == record.area && maxDepthMetres >= record.condition ? State::Claimable : State::Locked;
        case kActivityUnlock:
            return State::Locked;
        case kAdsUnlock:
            return State::Advert;
        default:
            return State::Claimable;
    }
}

std::string SkinRules::LockText(const Record& record, bool chinese) {
    const std::string& text = chinese ? record.conditionDescCN : record.conditionDesc;
    // Only a depth text is formatted; other texts are returned as they stand, braces included.
    return record.unlockType == kDepthUnlock ? kl::Format(text, record.condition) : text;
}

std::string SkinRules::BuffLine(float buff) {
    if (!(buff > 0)) return "";
    // Rounds to the nearest percent where BuffPercent truncates: 0.156 reads "+16%" here but is
    // stored as 15.
    return TextOf("revenue", "Income") + kl::Format(" +{0}%", static_cast<int>(std::nearbyint(buff * 100.0f)));
}

int SkinRules::BuffPercent(float buff) { return static_cast<int>(buff * 100.0f); }

bool SkinRules::Grant(Kind kind, int id) {
    if (!Find(kind, id)) return false;
    std::vector<int>& owned = Owned(kind);
    // A repeated grant adds no second entry but still saves, so it can retry a save that failed.
    if (std::find(owned.begin(), owned.end(), id) == owned.end()) owned.push_back(id);
    if (GameData::single().SaveUnion()) return true;
    kl::Log::Error(kl::Format("领取皮肤{0}后保存失败", id));
    return false;
}

bool SkinRules::Wear(Kind kind, int id) {
    std::optional<Record> record = Find(kind, id);
    const std::vector<int>& owned = Owned(kind);
    if (!record || std::find(owned.begin(), owned.end(), id) == owned.end()) return false;
    GameData& data = GameData::single();
    if (kind == Kind::Role) {
        // The id and the bonus are set before the event fires, so its listeners already read the
        // new values.
        data.SetRoleId(id);
        data.Buff().roleBf = BuffPercent(record->buff);
        EventManager::Single().InvokeEvent(EventKeys::change_role, id);
    } else {
        data.SetShipId(id);
        data.Buff().shipBf = BuffPercent(record->buff);
        EventManager::Single().InvokeEvent(EventKeys::change_ship, id);
    }
    // A failed save is only logged: the skin stays worn in memory and the result is still true.
    if (!data.SaveUnion()) kl::Log::Error(kl::Format("换上皮肤{0}后保存失败", id));
    return true;
}

}  // namespace kelpline
