#pragma once
// A fish in the bag (value 0), a piece of meat (value = scraped value) or an aquarium fish. A save record (see
// JsonRecord.h); fields in saved order.
#include <string>

namespace kelpline {

struct FishData {
    int id = 0;  // fish id
    int value = 0;

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("id", s.id);
        v("value", s.value);
    }
    bool operator==(const FishData&) const = default;
};

}  // namespace kelpline
