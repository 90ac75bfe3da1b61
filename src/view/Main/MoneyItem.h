#pragma once
// A counter of the hub (coins, diamonds, bait, fish or meat). While enabled it listens to "refresh_money" and
// refreshes once on enabling; a new value rolls: the label shrinks to half size and counts from the shown value
// to the new one in kRollSeconds of real time while growing back with an overshoot. Bait on a day of unlimited
// bait reads the "Unlimited" text instead.
#include <string>

#include "engine/core/Component.h"
#include "src/game/GameConfig.h"
#include "src/modules/localization/LocalInit.h"

namespace kl {
class Text;
}

namespace kelpline {

class MoneyItem : public kl::Component {
public:
    static constexpr float kRollSeconds = 0.5f;

    int number = -1;  // the value shown once the roll ends; -1 before the first refresh
    GameConfig::MoneyType mType = GameConfig::MoneyType::Money;
    kl::Text* numLabel = nullptr;
    bool useformat = false;  // coins in the short K / M / B form

    // The save-data counter of a kind.
    static int ReadCount(GameConfig::MoneyType type);

    void Refresh();
    bool rolling() const { return rolling_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The number after the slash of MoneyItemMax; plain counters have none.
    virtual int ReadSecond() const { return 0; }
    // Shown when a roll ends (MoneyItemMax keeps it as maxCount).
    virtual int& ShownSecond() { return noSecond_; }
    virtual std::string Compose(int value, int second) const;

private:
    void Write(int value);
    void StopRoll();
    bool rolling_ = false;
    int shown_ = -1;   // the value on the label right now
    int target_ = -1;  // where the running roll ends
    int targetSecond_ = 0;
    int noSecond_ = 0;
    LocalInit::RefreshSubscription languageChanged_;  // the "Unlimited" text follows a language switch
};

}  // namespace kelpline
