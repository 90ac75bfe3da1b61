#pragma once
// The sea-area scene's global flags that the rest of the game reads: is a trip running, is the hook being reeled
// in, are the daily missions and the aquarium still locked, does the current customer need help. One per scene,
// published as Instance() when created (and cleared when it is destroyed).
#include "engine/core/Component.h"

namespace kelpline {

class GameStatus : public kl::Component {
public:
    static GameStatus* Instance() { return instance_; }

    static constexpr float depthometer = 0.7f;       // world units per metre of depth
    static constexpr float horizontalLimit = 25.0f;  // the sea spans x in [−25, +25] units

    bool optimize = false;  // far fish skip their movement
    int season = 0;
    bool isFishing = false;
    bool isTakeBack = false;
    bool needHelp = false;
    bool taskLocked = true;
    bool aquariumLocked = true;

    GameStatus();
    ~GameStatus() override;

    // Recomputes taskLocked and aquariumLocked from the best depth over every sea area's record.
    void CheckFuncLocked();

    // Links the save data to this scene's flags (mission progress needs taskLocked; a new best depth re-runs
    // CheckFuncLocked). Safe to call more than once.
    static void LinkSaveData();

    void Awake() override;

private:
    static GameStatus* instance_;
};

}  // namespace kelpline
