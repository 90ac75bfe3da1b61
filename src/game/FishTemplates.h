#pragma once
// Registers the creature templates of the areas' fish tables with the resource loader:
// "prefab/fishswim/<area>/<id>" for every row of the loaded table and "prefab/fishswim/def/eggfish".
// Fish swim (FishMove), gatekeepers sit and bob (FishGSL), sea food and chests drift (Debris; rare ones and
// chests carry a distance marker). Each has its generated sprite, a trigger circle, the tag "Fish" and the layer
// "Fish", which ignores itself: creatures never touch each other, only the hook and the walls.
#include "src/csv/IFishConfig.h"

namespace kelpline {

class FishTemplates {
public:
    // Registers the templates for the tables currently loaded in ConfigInit, for that area.
    static void RegisterLoadedArea();
    static void RegisterFor(int area, const IFishConfig& record);
    static void RegisterEgg();
    // The creatures' layer (8, named "Fish"), set up to ignore itself; its number.
    static int FishLayer();
};

}  // namespace kelpline
