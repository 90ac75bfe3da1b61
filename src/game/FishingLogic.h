#pragma once
// Runs one fishing trip: spends bait, refreshes the sea, creates the hook under the rod tip, sinks and steers it
// every frame, stops it at walls, drives the sinker descent and the darkness of the deep sea, keeps line length,
// depth and catch tallies, and ends the trip with the reel-in. One per sea-area scene, published as Instance().
//
// Units: depths in metres below the rod tip (1 m = GameStatus::depthometer units), positions in world units,
// times in seconds of game time. The screens and the sea population hear the trip through `signals`; any number of
// listeners may connect to each (the scene connects the sea's and the result's, the main screen its own), and a
// signal nobody listens to does nothing, so the trip runs headless without them.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/physics/Layers.h"
#include "src/csv/IFishConfig.h"
#include "src/csv/IHookMatConfig.h"
#include "src/csv/IRodConfig.h"

namespace kl {
class Transform;
class SpriteRenderer;
class Material;
}  // namespace kl

namespace kelpline {
class CameraFollow;
class Hook;

class FishingLogic : public kl::Component {
public:
    // What the trip tells the screens and the sea population.
    struct Signals {
        kl::Signal<const std::string&, float> showTip;  // message, offset up from the centre in canvas pixels
        kl::Signal<> showBaitView;
        kl::Signal<> showResultView;
        kl::Signal<int> showEggView;  // egg id
        // Main screen.
        kl::Signal<bool> goFishing;         // a trip started (true) or ended (false)
        kl::Signal<int, int> setFishCount;  // catches on the hook, the hook material's limit
        kl::Signal<int, int> setDepth;      // line paid out and the rod's length, metres
        kl::Signal<int, int> setSinker;     // depth and the sinker's depth, metres
        kl::Signal<bool> showSinkerTip;
        kl::Signal<> showDeepLightTip;
        kl::Signal<int> refreshRightDeep;  // depth reached, metres
        kl::Signal<> refreshUI;
        // Sea population.
        kl::Signal<> checkFishs;
        kl::Signal<> checkDragonChest;
        kl::Signal<> checkEgg;
        kl::Signal<> setEggOwned;
        kl::Signal<> initFishs;
    };

    static FishingLogic* Instance() { return instance_; }

    static constexpr float defCameraSpeed = 6.0f;
    static constexpr float fastCameraSpeed = 24.0f;
    static constexpr const char* keySinkerOnOff = "keySinkerOnOff";
    static constexpr float kDarknessCap = 0.92f;
    static constexpr float kMaxReelIn = 5.0f;  // seconds; a longer reel-in is cut short

    Signals signals;

    // Scene references.
    kl::Transform* playerCameraPos = nullptr;
    CameraFollow* cameraFollow = nullptr;
    kl::Transform* cameraWord = nullptr;
    kl::Transform* hookPoint = nullptr;
    kl::SpriteRenderer* deepLight = nullptr;
    // World y of the water surface. It stops the hook as a wall does: a hook whose look-ahead would leave the
    // water, or that is above it and not heading down, stands still until it is steered down again.
    float surfaceY = 0;

    // Read by the result screen after a trip.
    std::map<int, int> captureFish;
    std::map<int, int> captureFishNew;
    std::vector<IFishConfig> otherItems;

    float hookRotateSpeed = 200.0f;  // degrees per second
    int direction = 0;
    bool isHitWall = false;
    float lineLength = 0;    // metres paid out under the rod's power
    float currentDepth = 0;  // metres
    float maxDepth = 0;      // metres, since the scene was loaded
    float rayLength = 2;     // units
    kl::LayerMask layerWall;
    kl::Vec2 moveDirection{};
    kl::Vec2 hookPos{};
    int currentFishCount = 0;
    IRodConfig rodConfig;
    IHookMatConfig hookMatConfig;
    int lastTriggeredDepth = 0;
    bool deepTipShowed = false;
    float minLight = 0, maxLight = 1;
    int sinkerDepth = 0;
    bool isSinkerDeep = false;

    FishingLogic();
    ~FishingLogic() override;

    // The hook of the running trip, or nullptr between trips.
    Hook* hook() const;

    // The action at the rod until the main screen takes the action button over: starts a trip when the
    // character stands at the fishing station.
    void ClickGoFishing();
    void StartFishing();
    void StopFishing();
    void ReelInComplete();
    void ToLeft(bool down);
    void ToRight(bool down);
    // Shows the catch count and stops the trip when the line, the bag or the hook material is used up; true
    // when it stopped the trip.
    bool CheckIsFishStop();
    void AddFish(int fishId, int type);
    void AddOtherItem(const IFishConfig& record);
    void ChangeSeason(int season);
    void DoShakeCamera();

    void Start() override;
    void LateUpdate() override;

private:
    void SetLight();
    void SetSinker();
    void ArriveSinker();
    void RefreshDeepLight();
    void DescentFrame();
    // The water surface lies within the look-ahead of a hook that is not heading down.
    bool SurfaceAhead() const;
    void KeyboardWalk();
    void KeyboardSteer();
    void SetCameraSpeed(float speed);
    float CameraSpeed() const;
    void SetCameraTarget(kl::Transform* target);
    kl::Material* DeepMaterial();

    static FishingLogic* instance_;
    kl::Handle<Hook> hook_;
};

}  // namespace kelpline
