#pragma once
// Income bonus percentages of the skins in use. A save record (see JsonRecord.h); fields in saved order.
#include <string>

namespace kelpline {

struct Buff {
    int roleBf = 0;
    int shipBf = 0;

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("roleBf", s.roleBf);
        v("shipBf", s.shipBf);
    }
    bool operator==(const Buff&) const = default;
};

}  // namespace kelpline
