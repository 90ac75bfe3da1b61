#include "src/view/Album/StarBarLayout.h"

#include <algorithm>
#include <numeric>

namespace kelpline {

std::vector<float> StarBarLayout::Spread(const std::vector<float>& wanted, const std::vector<float>& widths, float gap,
                                         float left, float right) {
    const size_t n = std::min(wanted.size(), widths.size());
    std::vector<float> placed(n);
    if (n == 0) return placed;
    // Along the bar in the order of what they want; ties keep the given order.
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return wanted[a] < wanted[b]; });
    std::vector<float> x(n);
    auto apart = [&](size_t k) { return (widths[order[k - 1]] + widths[order[k]]) * 0.5f + gap; };  // k − 1 to k
    float needed = 0;
    for (size_t k = 1; k < n; ++k) needed += apart(k);
    if (needed > right - left) {
        // No room to keep them apart: share the bar out evenly instead of piling them up at one end.
        const float step = n > 1 ? (right - left) / static_cast<float>(n - 1) : 0.0f;
        for (size_t k = 0; k < n; ++k) x[k] = n > 1 ? left + step * static_cast<float>(k) : (left + right) * 0.5f;
    } else {
        // Pushed right from the first, then back left from the last: each moves only as far as its crowding asks.
        x[0] = std::clamp(wanted[order[0]], left, right);
        for (size_t k = 1; k < n; ++k) x[k] = std::max(wanted[order[k]], x[k - 1] + apart(k));
        x[n - 1] = std::min(x[n - 1], right);
        for (size_t k = n - 1; k > 0; --k) x[k - 1] = std::min(x[k - 1], x[k] - apart(k));
    }
    for (size_t k = 0; k < n; ++k) placed[order[k]] = x[k];
    return placed;
}

}  // namespace kelpline
