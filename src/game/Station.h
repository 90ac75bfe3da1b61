#pragma once
// The three places on the deck where the character can act. The numbers are the ones the main screen's action
// index uses for the same station (4 there is helping at the feeding spot).
#include <string_view>

namespace kelpline {

enum class Station { None = 0, Rod = 1, Bench = 2, FeedingSpot = 3 };

// The station whose trigger object has this name ("colliderFishing", "colliderScrape", "colliderFeed"), or None.
constexpr Station StationNamed(std::string_view name) {
    if (name == "colliderFishing") return Station::Rod;
    if (name == "colliderScrape") return Station::Bench;
    if (name == "colliderFeed") return Station::FeedingSpot;
    return Station::None;
}

}  // namespace kelpline
