#pragma once
// An aquarium egg: its kind, and once hatching has started the fish drawn and the start time. A save record (see
// JsonRecord.h); fields in saved order.
#include <string>

namespace kelpline {

struct EggValue {
    int id = 0;        // egg kind
    int fishId = 0;    // fish drawn when hatching starts
    std::string time;  // hatching start, "yyyy-MM-dd HH:mm:ss"

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("id", s.id);
        v("fishId", s.fishId);
        v("time", s.time);
    }
    bool operator==(const EggValue&) const = default;
};

}  // namespace kelpline
