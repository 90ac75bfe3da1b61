#pragma once
// The deep-sea monster sequence. A save record (see JsonRecord.h); fields in saved order.
#include <string>

namespace kelpline {

struct SpecialFish {
    int shgs = 0;         // monsters caught in the current sequence
    bool dragon = false;  // the sequence was completed

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("shgs", s.shgs);
        v("dragon", s.dragon);
    }
    bool operator==(const SpecialFish&) const = default;
};

}  // namespace kelpline
