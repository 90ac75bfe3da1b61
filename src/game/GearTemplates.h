#pragma once
// The templates of what a trip wears, registered with the resources for the loaded area: "prefab/hook/hook_<id>"
// for every hook tier, "prefab/skin/skin_<id>" and "prefab/ship/ship_<id>" for every role and ship, and the
// area's creatures and scrape models. Needs the area's tables loaded.

namespace kelpline {

class GearTemplates {
public:
    static constexpr float kHookHeight = 1.2f;  // world units, the hook drawing's height

    static void RegisterLoadedArea();
};

}  // namespace kelpline
