#pragma once
// Dragon Boat festival progress. A save record (see JsonRecord.h); fields in saved order.
#include <string>
#include <vector>

namespace kelpline {

struct ActivityDuanWu {
    int yz = 0;
    int mi = 0;
    int sz = 0;               // festival ingredient counts
    std::vector<int> counts;  // exchange counters, 12 entries after the load repair
    std::vector<int> zika;    // collected word-card ids

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("yz", s.yz);
        v("mi", s.mi);
        v("sz", s.sz);
        v("counts", s.counts);
        v("zika", s.zika);
    }
    bool operator==(const ActivityDuanWu&) const = default;
};

}  // namespace kelpline
