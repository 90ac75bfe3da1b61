#pragma once
// One unlocked sea area in the account record. A save record (see JsonRecord.h); fields in saved order.
#include <string>

namespace kelpline {

struct MapValue {
    int id = 0;        // area index
    int maxDepth = 0;  // deepest depth reached there, metres

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("id", s.id);
        v("maxDepth", s.maxDepth);
    }
    bool operator==(const MapValue&) const = default;
};

}  // namespace kelpline
