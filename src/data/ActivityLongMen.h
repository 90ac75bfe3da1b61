#pragma once
// Dragon Gate progress. A save record (see JsonRecord.h); fields in saved order.
#include <string>

namespace kelpline {

struct ActivityLongMen {
    int cnob = 0;
    int used = 0;
    int cache = 0;
    int progress = 0;
    bool finished = false;

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("cnob", s.cnob);
        v("used", s.used);
        v("cache", s.cache);
        v("progress", s.progress);
        v("finished", s.finished);
    }
    bool operator==(const ActivityLongMen&) const = default;
};

}  // namespace kelpline
