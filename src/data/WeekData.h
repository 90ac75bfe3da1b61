#pragma once
// This week's tallies; weekTime is the week's Monday as a local date text. A save record (see JsonRecord.h); fields in
// saved order.
#include <string>

namespace kelpline {

struct WeekData {
    std::string weekTime;
    int weekMoney = 0;  // money earned this week
    int weekScale = 0;  // scales counted this week

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("weekTime", s.weekTime);
        v("weekMoney", s.weekMoney);
        v("weekScale", s.weekScale);
    }
    bool operator==(const WeekData&) const = default;
};

}  // namespace kelpline
