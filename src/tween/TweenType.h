#pragma once

namespace kelpline {
// How a tween component plays. pingPangByTime and onceForList are accepted but leave the property alone.
enum class TweenType { once = 0, loop = 1, pingPang = 2, pingPangByTime = 3, onceForList = 4 };

}  // namespace kelpline
