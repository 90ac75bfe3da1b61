#pragma once
// Where the album's star boxes sit along the star bar. A box wants the point of the bar at its share of the last
// box's stars, but thresholds close together (53 and 59 of 59 on a 700-unit bar) would put the boxes and the star
// counts under them over each other. Spread moves neighbours apart just enough, keeping their order and every
// centre inside the bar; the last box stays at the bar's end.
#include <vector>

namespace kelpline {

class StarBarLayout {
public:
    // Centres (reference units along the bar), in the order given, for items that want the centres `wanted`, are
    // `widths[i]` wide and keep at least `gap` between neighbours, every centre within [left, right]. Items that
    // need more room than the bar has are spaced evenly from left to right.
    static std::vector<float> Spread(const std::vector<float>& wanted, const std::vector<float>& widths, float gap,
                                     float left, float right);
};

}  // namespace kelpline
