#pragma once
// What the skins screen decides about a character or boat skin, apart from its widgets: the record shown, whether
// it is worn, owned, claimable now, locked (with its lock text), unlocked by an advertisement, or unavailable, and
// the two changes a player makes — claiming (the id joins the account's owned list) and wearing (the worn id, the
// area record's bonus copy and the change event). Both write the account record in the same step.
//
// A skin id with no record in the table (an owned or worn id the table lost) is logged and unavailable: it can be
// neither claimed nor worn, and shows no price-free claim button.
#include <optional>
#include <string>
#include <vector>

#include "src/game/GameConfig.h"

namespace kelpline {

class SkinRules {
public:
    enum class Kind { Role, Ship };
    enum class State {
        Worn,       // owned and in use
        Owned,      // owned, can be put on
        Claimable,  // not owned; free, or its depth reached in its own sea: the claim button
        Locked,     // not owned; a depth not yet reached, or a seasonal activity: the lock text
        Advert,     // not owned; a rewarded advertisement unlocks it
    };
    // Unlock types of the skin tables; any other value is claimed at once.
    static constexpr int kDepthUnlock = static_cast<int>(GameConfig::SkinUnlockConfig::depth);
    static constexpr int kAdsUnlock = static_cast<int>(GameConfig::SkinUnlockConfig::ads);
    static constexpr int kActivityUnlock = static_cast<int>(GameConfig::SkinUnlockConfig::activity);
    // The character kept for gift codes; the grid never lists it.
    static constexpr int kUnlistedRole = 9;

    // A row of the role or ship table; both tables have the same fields.
    struct Record {
        int id = 0;
        int unlockType = 0;
        int condition = 0;  // metres, for depth unlocks
        int area = 0;       // the sea area whose best depth counts
        float buff = 0;     // income bonus fraction: 0.1 = +10 %
        std::string conditionDesc, conditionDescCN;
    };

    // The record of id, or nothing when the table has none (the table lookup logs the miss).
    static std::optional<Record> Find(Kind kind, int id);
    // Every record of the table in ascending id (the grid leaves out kUnlistedRole itself).
    static std::vector<Record> All(Kind kind);
    // The localised name: "role_<id>" / "ship_<id>".
    static std::string Name(Kind kind, int id);

    // The state of a record for the live records: owned list, worn id, the current sea and its best depth.
    static State StateOf(Kind kind, const Record& record);
    static State StateOf(const Record& record, bool owned, bool worn, int currentArea, int maxDepthMetres);

    // The lock text: the Chinese or the other description, "{0}" filled with the depth for depth unlocks.
    static std::string LockText(const Record& record, bool chinese);
    // "<revenue> +15%" for a bonus above 0, else "".
    static std::string BuffLine(float buff);
    // The whole percent the area record keeps: buff × 100 in single precision, truncated.
    static int BuffPercent(float buff);

    static std::vector<int>& Owned(Kind kind);
    static int WornId(Kind kind);

    // Adds id to the owned list (once) and writes the account record; false when there is no record for it or
    // the save failed (the skin stays owned in memory and the next save writes it).
    static bool Grant(Kind kind, int id);
    // Puts on an owned skin with a record: the worn id, the area record's bonus copy, "change_role" /
    // "change_ship" with the id, then the account record is written. False (nothing changed) when not owned or
    // without a record.
    static bool Wear(Kind kind, int id);
};

}  // namespace kelpline
