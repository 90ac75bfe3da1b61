#pragma once
// The process-wide keeper of the sea area in play, and the one place that changes scenes: entering a sea area
// (start-up, map switch, back from the aquarium) and entering the aquarium. Every entry reloads the game scene
// "VorurivEdodo" from scratch and instantiates the area's template into it. Made on first access on a persistent
// object "AreaManager" (one per engine); it links the save data to itself through GameData's hooks.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace kelpline {

class AreaManager : public kl::Component {
public:
    static constexpr const char* kAreaIndexKey = "AreaIndex";
    static constexpr const char* kGameScene = "VorurivEdodo";

    static AreaManager& single();
    static bool exists() { return single_ != nullptr; }

    int CurrentArea = 0;
    void SetArea(int area) { CurrentArea = area; }

    // Enters the current sea area: stores it as "AreaIndex", waits 0.3 s, reloads the game scene and builds
    // "areas/Scene_<area>" in it.
    void GoinGame();
    // Re-reads the account record and enters the aquarium; the stored and current area stay as they are.
    void GoAquarium();
    // Loads the current area's record and enters it (the map switch, once the tables of the new area are in).
    void GetGameData(const std::string& jsonData);
    // The save facade's write hooks; nothing is sent anywhere.
    void PostUnion(const std::string& json);
    void PostData(const std::string& json);

    // Counts finished area entries (sea or aquarium) of this process; for tools and tests.
    int entries = 0;
    bool inAquarium = false;

    void OnDestroy() override;

private:
    kl::Routine WaitGoinGame();
    kl::Routine WaitGoinAquarium();
    kl::Routine LoadGameScene(std::string templatePath);
    void LinkHooks();
    static inline AreaManager* single_ = nullptr;
};

}  // namespace kelpline
