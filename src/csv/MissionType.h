#pragma once

namespace kelpline {
// Daily mission kinds; a mission's id is its kind.
enum class MissionType { WatchAd = 0, FishCaught = 1, ScalePerfect = 2, FeedComplete = 3, TimesFished = 4 };

}  // namespace kelpline
