#pragma once
// An egg or a fish in the aquarium. Eggs sit where they were placed and bob; once incubating they count down
// (game time, one tick a second) and hatch half a second after reaching zero. Fish swim idly: every 2 to 8 s they
// pick a point a few units away and glide to it, turning to face it when it lies more than a unit to the side.
// A tap on the item asks the aquarium to show its card. Lives on the egg and fish templates
// ("prefab/aquarium/egg_<kind>", "prefab/aquarium/fish_am_<id>"), which set itemType and the renderers.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "src/game/AquariumLogic.h"

namespace kl {
class SpriteRenderer;
class TextRenderer;
}  // namespace kl

namespace kelpline {

class AquariumItem : public kl::Component {
public:
    enum class ItemType { Fish = 0, Egg = 1 };
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kHatchDelay = 0.5f;  // after the countdown reaches zero, game time
    static constexpr float kBoardClear = 6.0f;  // world units at the top of the tank under the aquarium's board

    ItemType itemType = ItemType::Fish;
    std::shared_ptr<AquariumLogic::EggItem> eggItem;
    std::shared_ptr<AquariumLogic::FishItem> fishItem;
    int fromEgg = 0;  // a fish hatched in this visit: the egg kind it came from (the hatch card shows it)
    kl::SpriteRenderer* spriteRenderer = nullptr;  // the egg's picture
    int timeCount = 0;                             // seconds of incubation left; 0 when none runs
    kl::GameObject* handObj = nullptr;             // tap hint on a waiting egg; may be empty
    kl::TextRenderer* txtTime = nullptr;           // countdown under an egg; may be empty
    kl::GameObject* timePlate = nullptr;           // the countdown's plate, shown while counting; may be empty
    kl::SpriteRenderer* fishRenderer = nullptr;    // the fish's picture
    float xLimit = 0, yLimit = 0;
    float zIndex = 0;
    int mylayer = 0;
    kl::Vec3 targetPos{};
    float nextTime = 0;
    float deltaTime = 0;

    // Places the item (see the header comment); AquariumLogic calls it once the record is attached.
    void Init();
    // Starts (or restarts) the incubation countdown at `count` seconds.
    void StartEggTimer(int count);
    bool counting() const { return counting_; }

    void LateUpdate() override;
    void OnMouseUpAsButton() override;

private:
    kl::Routine EggTimer();
    void PickTarget();
    kl::RoutineId timer_ = 0;
    bool counting_ = false;
    bool turning_ = false;
};

}  // namespace kelpline
