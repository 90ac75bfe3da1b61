#pragma once
// The character on the boat deck: walks with the arrows between the fishing station (left end) and the
// feeding station (right end), and by the keys from station to station (a released key walks on to the next
// one), walks by itself to a station on a click and then presses that station's action,
// and tells the main screen which station it stands at. Frozen during a trip. Space or Return presses the action
// of the station it stands at (the trip controller's start at the rod) until the main screen connects its action
// button to `signals.clickGoFishing`; from then on the main screen owns those keys. Published as Instance().
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "src/game/Station.h"

namespace kl {
class Collider2D;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace kl

namespace kelpline {

class PlayerMove : public kl::Component {
public:
    // What the character tells the main screen, and asks the screens that block a station click.
    struct Signals {
        kl::Signal<Station> refreshActionUI;  // the station entered, or None on leaving one
        kl::Signal<> clickGoFishing;          // the station's action; with no listener the trip controller's start
        kl::Signal<bool&> blocked;  // a listener sets the flag while a scraping/help screen or a queue is busy
    };
    static PlayerMove* Instance() { return instance_; }
    static constexpr float kClickInterval = 0.5f;
    static constexpr float kArriveDistance = 0.2f;

    Signals signals;
    kl::Transform* trans = nullptr;
    float speed = 5.0f;  // units per second
    kl::SpriteRenderer* feedIcon = nullptr;
    std::string tFeed;  // the text under the feeding icon
    kl::Transform* colliderFishing = nullptr;
    kl::Transform* colliderScrape = nullptr;
    kl::Transform* colliderFeed = nullptr;
    kl::SpriteRenderer* roleIcon = nullptr;
    std::function<void(const std::string& clip)> spriteAnim;  // plays a named clip of the frame animation
    std::string animation = "idle";                           // the clip last asked for
    int direction = 0;
    kl::Vec3 pos{};
    float deltaTime = 0;
    bool isMoving = false;
    Station station = Station::None;  // the station stood at
    bool keyboardAction = true;       // Space / Return press the station's action while no main screen is linked
    float clickTime = 0;

    PlayerMove();
    ~PlayerMove() override;

    void MoveLeft(bool down);
    void MoveRight(bool down);
    // The release of a walking key: the character walks on in `direct` (−1 left, +1 right) to the next station
    // and stops there, so the keys always leave it at a station. Nothing when it is not walking that way.
    void WalkOnToStation(int direct);
    // 0: "idle"; otherwise "walk", mirrored when direct < 0.
    void PlayerAnim(int direct);
    // Walks to the station (None does nothing) and presses its action there.
    void ClickMoveTo(Station target);
    // The station's action, as the keys press it (ignored during a trip or under a popup).
    void PressAction();
    void SetFeedIcon(const kl::Sprite* sprite, int index);
    void SetRoleSpriteAndAnimation(kl::SpriteRenderer* renderer, std::function<void(const std::string&)> anim);

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(kl::Collider2D& other) override;
    void OnTriggerExit2D(kl::Collider2D& other) override;

private:
    void Arrive();
    bool Blocked();
    // Local x of the station where a walk on in `direct` from x stops; false when none lies ahead.
    bool NextStation(float x, int direct, float& stationX) const;
    static PlayerMove* instance_;
    bool walkingOn_ = false;  // a released key's walk to the next station runs
    float walkOnX_ = 0;       // local x of the station it stops at
    float walkFromX_ = 0;     // local x where the walking key was pressed
};

}  // namespace kelpline
