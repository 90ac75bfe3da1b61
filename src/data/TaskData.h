#pragma once
// Progress of one daily mission. A save record (see JsonRecord.h); fields in saved order.
#include <string>

namespace kelpline {

struct TaskData {
    int id = 0;  // mission id
    int p = 0;   // progress

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("id", s.id);
        v("p", s.p);
    }
    bool operator==(const TaskData&) const = default;
};

}  // namespace kelpline
