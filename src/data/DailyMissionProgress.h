#pragma once
// Daily missions: progress entries, collected missions and chests, activity points. A save record (see JsonRecord.h);
// fields in saved order.
#include <string>
#include <vector>

#include "src/data/TaskData.h"

namespace kelpline {

struct DailyMissionProgress {
    std::vector<TaskData> taskProgressList;
    int taskFlags = 0;      // bit set of collected missions by sort index (bits 0-7)
    int boxFlags = 0;       // bit set of opened activity chests
    int refreshDate = 0;    // date stamp of the last mission reset
    int totalActivity = 0;  // activity points

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("taskProgressList", s.taskProgressList);
        v("taskFlags", s.taskFlags);
        v("boxFlags", s.boxFlags);
        v("refreshDate", s.refreshDate);
        v("totalActivity", s.totalActivity);
    }
    bool operator==(const DailyMissionProgress&) const = default;
};

}  // namespace kelpline
