#pragma once
// The customers' part of a sea-area scene: the templates the queue loads by resource path, registered for the
// loaded tables ("prefab/customer/{area}/{id}" per customer row, the food pieces "prefab/other/food_1" … "_5", the
// flying coin "prefab/other/money" and egg "prefab/other/egg", the cleaning models of the help customers), and the queue itself beside the boat's feeding
// spot with its name-and-hunger label on the hub.
#include <string>

namespace kl {
class GameObject;
class Transform;
}  // namespace kl

namespace kelpline {

class CustomerManager;

class CustomerTemplates {
public:
    // World units: the customer's body is drawn this size (its picture is 240 × 280), its feet at its origin.
    static constexpr float kBodyWidth = 1.5f, kBodyHeight = 1.75f;
    static constexpr float kFoodSize = 0.7f, kCoinSize = 0.6f, kEggSize = 0.6f;

    // Whether a customer of that name arrives through the air (birds and the like) rather than from the water.
    static bool FromSky(const std::string& name);
    static constexpr float kCleaningWidth = 6.0f;  // the cleaning model's body, world units of the scraping world

    static void RegisterLoadedArea(int area);
    // The cleaning model of a help customer ("prefab/barnacle/{area}/barnacle_{id}"): its clean body under a
    // barnacle tilemap from "sprites/barnacle/{area}/{id}/mask". A missing or unreadable mask is logged with its
    // path and leaves the customer without a model.
    static void RegisterBarnacleModel(int area, int id);
    // Builds the queue under root (the area's template), its customer spot right of the boat and its food start
    // at the feeding spot (world position of feedStation, may be null); the label goes under the hub's content
    // when a hub exists.
    static CustomerManager* Install(kl::GameObject& root, int area, kl::Transform* feedStation);
};

}  // namespace kelpline
