#pragma once
// The names of every event on the bus; each constant's name is its value.
#include <string_view>

namespace kelpline {

struct EventKeys {
    static constexpr std::string_view refresh_money = "refresh_money";  // currencies, bait, bag or meat changed
    static constexpr std::string_view change_role = "change_role";      // a character skin was put on
    static constexpr std::string_view change_ship = "change_ship";      // a boat skin was put on
    static constexpr std::string_view missionChange = "missionChange";  // mission progress or flags changed
    static constexpr std::string_view has_reward = "has_reward";        // bool: a mission reward is waiting
    static constexpr std::string_view show_egg = "show_egg";            // int: a customer left this egg (sea index)
};

}  // namespace kelpline
