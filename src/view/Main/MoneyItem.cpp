/*
 * Shows one save-data counter on a label and rolls it to a new value. Refresh reads the counter,
 * compares it with what the label shows or is rolling towards, and starts tweens that call Write
 * as they run; their completion settles the target into number. Hiding the item settles a running
 * roll at once.
 */
#include "src/view/Main/MoneyItem.h"

#include <algorithm>

#include "engine/core/Bind.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "src/common/Common.h"
#include "src/data/GameData.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/modules/localization/LocalInit.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/modules/localization/TextOf.h"

namespace kelpline {

using namespace kl;

int MoneyItem::ReadCount(GameConfig::MoneyType type) {
    const GameData& data = GameData::single();
    switch (type) {
        case GameConfig::MoneyType::FishMeatCount:
            return data.FishMeatCount();
        case GameConfig::MoneyType::FishCount:
            return data.FishCount();
        case GameConfig::MoneyType::Money:
            return data.Money();
        case GameConfig::MoneyType::Bait:
            return data.Bait();
        case GameConfig::MoneyType::Diamond:
            return data.Diamond();
    }
    return 0;
}

void MoneyItem::OnEnable() {
    EventManager::Single().AddListener(EventKeys::refresh_money, this, &MoneyItem::Refresh);
    if (LocalInit* texts = LocalInit::Instance()) languageChanged_ = texts->AddRefresh([this] { Refresh(); });
    Refresh();
}

void MoneyItem::OnDisable() {
    EventManager::Single().RemoveListener(EventKeys::refresh_money, this, &MoneyItem::Refresh);
    languageChanged_.Reset();
    // A roll cut short by hiding would leave a half-counted label; show where it was going.
    if (rolling_) {
        // StopRoll clears rolling_, so Write takes the second number from ShownSecond(), which
        // therefore must be set before it.
        StopRoll();
        number = target_;
        ShownSecond() = targetSecond_;
        Write(number);
    }
}

std::string MoneyItem::Compose(int value, int) const {
    return useformat ? Common::Single().FormatMoney(value) : std::to_string(value);
}

void MoneyItem::Write(int value) {
    shown_ = value;
    // While rolling, the second number is already the target one; only the first counts up.
    if (numLabel) numLabel->SetText(Compose(value, rolling_ ? targetSecond_ : ShownSecond()));
}

// A roll runs two tweens, the scale on the label's transform and the count targeted at this item,
// so both are killed and the scale is reset.
void MoneyItem::StopRoll() {
    if (numLabel) {
        Tweens::KillTweensOf(numLabel->transform());
        numLabel->transform().SetLocalScale({1, 1, 1});
    }
    Tweens::KillTweensOf(this);
    rolling_ = false;
}

void MoneyItem::Refresh() {
    if (mType == GameConfig::MoneyType::Bait && GameData::single().IsBaitUnlimited()) {
        if (rolling_) StopRoll();
        number = -1;  // the count rolls in again once the day of unlimited bait is over
        if (numLabel) {
            LocalTxt::SetLabel(numLabel, LocalTxt::TextType::RichUiText, TextOf("Unlimited"));
        }
        return;
    }
    int value = ReadCount(mType);
    int second = ReadSecond();
    // Mid-roll the comparison is with the target, so a repeated event doesn't restart the roll.
    if (rolling_ ? value == target_ && second == targetSecond_ : value == number && second == ShownSecond()) return;
    // Must come before StopRoll, which clears rolling_. If a roll from 100 to 200 is at 150 when
    // 300 arrives, the count goes on from 150, not from 100.
    int from = std::max(rolling_ ? shown_ : number, 0);  // the first refresh counts up from nothing
    StopRoll();
    target_ = value;
    targetSecond_ = second;
    // With no label to animate, the values settle at once.
    if (!numLabel) {
        number = value;
        ShownSecond() = second;
        return;
    }
    rolling_ = true;
    Write(from);
    Transform& label = numLabel->transform();
    label.SetLocalScale({0.5f, 0.5f, 1});
    Tweens::To(Bind(this, [](MoneyItem& m) { return m.shown_; }), Bind(this, &MoneyItem::Write), value, kRollSeconds)
        .SetEase(Ease::Linear)
        .SetRealTime()
        .SetTarget(this)
        .OnComplete(Bind(this, [](MoneyItem& m) {
            m.rolling_ = false;
            m.number = m.target_;
            m.ShownSecond() = m.targetSecond_;
            m.Write(m.number);
        }));
    Tweens::Scale(label, 1.0f, kRollSeconds).SetEase(Ease::OutBack).SetRealTime();
}

}  // namespace kelpline
