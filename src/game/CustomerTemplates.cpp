/*
 * Registers the templates that a sea area's customer queue loads by path, then builds the queue
 * object in the scene. Install is the entry point: it calls RegisterLoadedArea first, because the
 * coin and egg prefabs it fetches afterwards come from that registration. A template is a builder
 * function that runs later on a given root, so whatever it needs from the config row or the mask
 * is captured by value. Install then hands CustomerManager its stand point, food start and prefabs
 * and, when a hub exists, the label's text and bar image.
 */
#include "src/game/CustomerTemplates.h"

#include <algorithm>
#include <array>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "src/common/WorldToRectTransform.h"
#include "src/game/ConfigInit.h"
#include "src/game/Customer.h"
#include "src/game/CustomerManager.h"
#include "src/manager/ResourceManager.h"
#include "src/scale/ScaleMask.h"
#include "src/scale/ScrapeItem.h"
#include "src/scale/ScrapeModels.h"
#include "src/view/Common/UIKit.h"
#include "src/view/Main/MainView.h"

namespace kelpline {

using namespace kl;

namespace {

constexpr int kCustomerOrder = 12;  // in front of the hull and the front row of waves
constexpr float kRockY = 0.1f;

SpriteRenderer* AddSprite(GameObject& parent, const std::string& name, const std::string& path, Vec3 pos, Vec2 size,
                          int order) {
    auto* go = GameObject::Create(name, &parent.transform());
    go->transform().SetLocalPosition(pos);
    auto* r = go->AddComponent<SpriteRenderer>(Sprite(path));
    r->size = size;
    r->sortingOrder = order;
    return r;
}

// Captures only the area, the id and the sky flag, so a customer built later does not depend on
// the config row still being loaded. For area 2 and id 7 the picture is sprites/customer/2/7 and
// the eating one sprites/customer/2/7_eat.
Prefab CustomerPrefab(int area, const ICustomerConfig& record) {
    const int id = record.id;
    const bool sky = CustomerTemplates::FromSky(record.name);
    return Prefab{
        Format("customer_{0}", id), [area, id, sky](GameObject& root) {
            auto* rock =
                AddSprite(root, "rock", "sprites/customer/rock", {0, kRockY, 0}, {1.8f, 0.74f}, kCustomerOrder - 1);
            auto* body = GameObject::Create("customer", &root.transform());
            const std::string picture = Format("sprites/customer/{0}/{1}", area, id);
            // Lifting the sprite by half its height (0.875 of 1.75) puts the feet on the body's
            // origin.
            auto* art = AddSprite(*body, "body", picture, {0, CustomerTemplates::kBodyHeight * 0.5f, 0},
                                  {CustomerTemplates::kBodyWidth, CustomerTemplates::kBodyHeight}, kCustomerOrder);
            // A child of the body, so the feeding point and the crumbs follow when the body moves;
            // it sits 0.55 × 1.75 = 0.9625 above the feet.
            auto* mouth = GameObject::Create("feedPos", &body->transform());
            mouth->transform().SetLocalPosition({-0.2f, CustomerTemplates::kBodyHeight * 0.55f, 0});
            auto* crumbs =
                AddSprite(*mouth, "effect", "sprites/customer/crumbs", {0, 0, 0}, {0.9f, 0.9f}, kCustomerOrder + 1);
            crumbs->gameObject()->SetActive(false);
            auto* c = root.AddComponent<Customer>();
            c->cFrom = sky ? Customer::CustomerFrom::sky : Customer::CustomerFrom::water;
            c->customer = &body->transform();
            // A flyer gets a null rock, so code that uses this field has to allow for null; its
            // rock object exists but is switched off.
            c->rock = sky ? nullptr : &rock->transform();
            if (sky) rock->gameObject()->SetActive(false);
            c->feedPos = &mouth->transform();
            c->effect = crumbs->gameObject();
            c->bodySprite = art;
            c->eatSprite = Sprite(picture + "_eat");
            if (sky) c->autoLeave = "cutomerCome";  // a flutter, not a splash
        }};
}

Prefab PiecePrefab(const std::string& name, const std::string& picture, float size) {
    return Prefab{name, [picture, size](GameObject& root) {
                      AddSprite(root, "sprite", picture, {0, 0, 0}, {size, size}, 30);
                      // One turn takes 0.6 s, the same as CustomerManager::kFlySeconds, so a piece
                      // turns about once per flight. Linear easing keeps the endless loop from
                      // slowing down at each seam.
                      Tweens::LocalRotate(root.transform(), 360, 0.6f).SetEase(Ease::Linear).SetLoops(-1);
                  }};
}

}  // namespace

// Parses the mask once, at registration, and copies it into the look, so each later build of the
// model starts from the same barnacle layout.
void CustomerTemplates::RegisterBarnacleModel(int area, int id) {
    const std::string dir = Format("sprites/barnacle/{0}/{1}/", area, id);
    ResourceManager& resources = ResourceManager::Single();
    std::optional<std::string> text = resources.LoadTextAsset(dir + "mask");
    if (!text) return;  // the loader logged the path
    std::optional<ScaleMask> mask = ScaleMask::Parse(*text);
    if (!mask) {
        Log::Error(Format("顾客的藤壶图无法读取：{0}mask", dir));
        return;
    }
    ScrapeModels::TilemapLook look;
    look.body = dir + "body";
    look.bodyWidth = kCleaningWidth;
    look.tile = "sprites/scrape/barnacle";
    look.breakTile = "sprites/scrape/barnacle_broken";
    look.tileOverlap = 1.15f;
    look.mask = *mask;
    look.kind = FishTileItem::FishType::Barnacle;
    look.randRotation = true;
    resources.RegisterTemplate(Format("prefab/barnacle/{0}/barnacle_{1}", area, id),
                               Prefab{Format("barnacle_{0}", id), [look](GameObject& root) {
                                          ScrapeItem* item = ScrapeModels::BuildTilemapModel(root, look);
                                          // The whole customer between the screen's name plate and its zoom
                                          // slider, with room at the sides for the knife.
                                          const float w = look.bodyWidth;
                                          const float h = look.mask.viewHeight * w / look.mask.viewWidth;
                                          // Half the view height that fits the body both ways: its
                                          // height may fill 62% of the view, and its width gets
                                          // 1.2 times its size on a 1080 × 1920 screen. The width
                                          // of 6 asks for 3 × 1.2 × 1920 / 1080 = 6.4. A mask view
                                          // of 240 × 280 gives h = 7, which asks for about 5.65,
                                          // so 6.4 wins; the height takes over once h exceeds
                                          // about 7.94.
                                          const float half =
                                              std::max(h * 0.5f / 0.62f, w * 0.5f * 1.2f * 1920.0f / 1080.0f);
                                          item->cameraSize = half / ScrapeModels::kScreenBvAtReference;
                                      }});
}

// Looks for each word anywhere in the name, case-sensitively, so "seagull" counts through "gull".
// A name with none of the words belongs to the water.
bool CustomerTemplates::FromSky(const std::string& name) {
    static constexpr std::array<const char*, 9> kFlyers = {"pelican",   "gull",        "crane",     "heron", "petrel",
                                                           "albatross", "thunderbird", "astronaut", "witch"};
    for (const char* word : kFlyers)
        if (name.find(word) != std::string::npos) return true;
    return false;
}

// The rows come from whichever tables ConfigInit holds now, while area only goes into the paths.
// Both must mean the same area, or customers would be registered under another area's paths with
// that area's pictures.
void CustomerTemplates::RegisterLoadedArea(int area) {
    ResourceManager& resources = ResourceManager::Single();
    for (const ICustomerConfig* record : ConfigInit::Instance().GetCustomerConfigDataList()) {
        resources.RegisterTemplate(Format("prefab/customer/{0}/{1}", area, record->id), CustomerPrefab(area, *record));
        if (record->type == CustomerManager::kHelpType) RegisterBarnacleModel(area, record->id);
    }
    for (int n = 1; n <= 5; ++n)
        resources.RegisterTemplate(Format("prefab/other/food_{0}", n),
                                   PiecePrefab(Format("food_{0}", n), Format("sprites/food/food_{0}", n), kFoodSize));
    // The cleaning screen's knives (the scraping screen registers the same ones).
    for (const auto& [level, knife] : ConfigInit::Instance().KnifeConfigs())
        resources.RegisterTemplate(ScrapeModels::KnifePath(knife.id), ScrapeModels::KnifePrefab(knife.id));
    resources.RegisterTemplate("prefab/other/money", PiecePrefab("money", "Image/prop/money", kCoinSize));
    resources.RegisterTemplate("prefab/other/egg", PiecePrefab("egg", "Image/prop/egg_0", kEggSize));
}

CustomerManager* CustomerTemplates::Install(GameObject& root, int area, Transform* feedStation) {
    RegisterLoadedArea(area);
    auto* go = GameObject::Create("CustomerManager", &root.transform());
    auto* spot = GameObject::Create("CustomerParent", &go->transform());
    // On a rock at the bow, in front of the hull and below the deck: clear of the character at the feeding spot
    // and of the hub's side columns on every phone shape.
    spot->transform().SetPosition({2.3f, -1.25f, 0});
    auto* start = GameObject::Create("StartFeed", &go->transform());
    // Without a station the food starts at (1.75, 1.7): the fallback point plus the same lift of 1
    // unit. Only the station's x and y count; z is set to 0.
    Vec3 feed = feedStation ? feedStation->position() : Vec3{1.75f, 0.7f, 0};
    start->transform().SetPosition({feed.x, feed.y + 1.0f, 0});
    auto* manager = go->AddComponent<CustomerManager>();
    manager->customerParent = &spot->transform();
    manager->startFeed = &start->transform();
    ResourceManager& resources = ResourceManager::Single();
    manager->moneyPrefab = resources.LoadObject("prefab/other/money");
    manager->eggPrefab = resources.LoadObject("prefab/other/egg");

    // The name and the hunger bar: a small plate in the water under the customer, on the hub so that it hides with
    // the hub, a little towards the middle so that it stays clear of the hub's right column.
    MainView* hub = MainView::Instance();
    // Without a hub the queue is still built and returned, but nameLabel and hungerFill keep their
    // null defaults, so their users must check them.
    if (hub && hub->content) {
        GameObject* label =
            CreateUIObject("CustomerLabel", &hub->content->transform(), {0.5f, 0.5f}, {0, 0}, {320, 120});
        label->transform().SetSiblingIndex(0);  // under the hub's buttons
        hub->customerLabel = label;
        auto* follow = label->AddComponent<WorldToRectTransform>();
        // Follows the fixed stand point and not a customer object, so one label serves each
        // customer in turn without a new target.
        follow->target = spot;
        follow->offset = {-110, -80, 0};
        follow->isUpdate = true;
        GameObject* plate = CreateUIObject("Name", &label->transform(), {0.5f, 1}, {0, 0}, {320, 64});
        UIKit::Plate(plate);
        GameObject* nameBox = CreateStretched("Text", &plate->transform(), {14, 6}, {-14, -6});
        Text* name = UIKit::Label(nameBox, "", 34, Color::White());
        GameObject* bar = CreateUIObject("Bar", &label->transform(), {0.5f, 0}, {0, 8}, {280, 36});
        UIImage* track = AddImage(bar, Sprite("ui/gauge_track"));
        track->type = UIImage::Type::Sliced;
        for (float& b : track->border) b = 28;
        track->borderScale = 0.5f;
        track->raycastTarget = false;
        // Inset by 7 on each side, the fill measures 266 × 22 inside the 280 × 36 track.
        GameObject* fillGo = CreateStretched("Fill", &bar->transform(), {7, 7}, {-7, -7});
        UIImage* fill = AddImage(fillGo, Sprite("ui/hunger_fill"));
        fill->type = UIImage::Type::Filled;
        fill->fillMethod = UIImage::FillMethod::Horizontal;
        fill->raycastTarget = false;
        manager->nameLabel = name;
        manager->hungerFill = fill;
        // Both parts start hidden, since Install itself creates no customer to name or measure.
        // The label object stays active and keeps its follower component.
        plate->SetActive(false);
        bar->SetActive(false);
    }
    return manager;
}

}  // namespace kelpline
