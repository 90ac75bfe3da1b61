#include "src/game/GameScene.h"

#include <algorithm>
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/core/Bind.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIBuild.h"
#include "src/common/CameraFollow.h"
#include "src/common/SpriteAnim.h"
#include "src/data/GameData.h"
#include "src/game/AreaManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/CustomerTemplates.h"
#include "src/game/DeapLines.h"
#include "src/game/FishBase.h"
#include "src/game/FishManager.h"
#include "src/game/FishTemplates.h"
#include "src/game/FishingLogic.h"
#include "src/game/GameCheck.h"
#include "src/game/GameStatus.h"
#include "src/game/Hook.h"
#include "src/game/InfoUI.h"
#include "src/game/LeiDianCtr.h"
#include "src/game/PlayerMove.h"
#include "src/game/SeaAmbience.h"
#include "src/game/SeaContext.h"
#include "src/game/SeaLook.h"
#include "src/game/SkinManager.h"
#include "src/game/StationTaps.h"
#include "src/game/Wall.h"
#include "src/game/WallLayer.h"
#include "src/game/WaveAnim.h"
#include "src/manager/ResourceManager.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/LocalInit.h"
#include "src/scale/ScrapeModels.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Inventory/InventoryView.h"
#include "src/view/Loading/LoadingView.h"
#include "src/view/Main/MainView.h"
#include "src/view/Main/MainViewBuilder.h"
#include "src/view/Result/ResultView.h"
#include "src/view/Reward/CoinRewardView.h"
#include "src/view/Scrape/ScrapeView.h"

namespace kelpline {

namespace {

// Starts the scene's music and lifts the loading cover once the first frame of the scene has run (until the
// main screen does that itself).
class SceneStarter : public kl::Component {
public:
    void Start() override {
        if (auto* sm = kelpline::SoundManager::Instance()) {
            if (sm->musics.empty()) sm->LoadCatalogue();
            sm->PlayMusic(AreaManager::exists() && AreaManager::single().inAquarium ? "Aquarium" : "AboveWater");
        }
        if (auto* cover = LoadingView::Instance()) {
            cover->Show(AreaManager::exists() ? AreaManager::single().CurrentArea : 0);
            kl::Tweens::DelayedCall(0.2f, kl::Bind(cover, &LoadingView::Hide), true).SetTarget(cover);
        }
    }
};

kl::SpriteRenderer* AddSprite(kl::GameObject& parent, const std::string& name, const std::string& path, kl::Vec3 pos,
                              kl::Vec2 size, int order, kl::Color color = kl::Color::White()) {
    auto* go = kl::GameObject::Create(name, &parent.transform());
    go->transform().SetLocalPosition(pos);
    auto* r = go->AddComponent<kl::SpriteRenderer>(kl::Sprite(path));
    r->size = size;
    r->sortingOrder = order;
    r->color = color;
    return r;
}

constexpr float kSeaWidth = 2 * GameStatus::horizontalLimit;  // world units

// Height of the deep-water backdrop under the 24-unit surface gradient: past 2 200 m, below every area's bottom.
constexpr float kDeepHeight = 1560.0f;

// Rain over the sky: tiles of streaks falling one tile height and starting again, across every place the camera
// can look; drawn behind the water, so it stops at the surface.
void AddRain(kl::GameObject& root) {
    constexpr float kTileW = 4.0f, kTileH = 8.0f, kSpan = 40.0f;
    auto* rain = kl::GameObject::Create("Rain", &root.transform());
    for (float x = -kSpan * 0.5f; x < kSpan * 0.5f; x += kTileW)
        for (float y = kTileH * 0.5f; y < 14.0f + kTileH; y += kTileH)
            AddSprite(*rain, "streaks", "sprites/env/rain", {x + kTileW * 0.5f, y, 0}, {kTileW, kTileH}, -80,
                      kl::Color(1, 1, 1, 0.55f));
    kl::Tweens::LocalMoveY(rain->transform(), -kTileH, 0.6f)
        .SetEase(kl::Ease::Linear)
        .SetLoops(-1, kl::LoopType::Restart);
}

void BuildSea(kl::GameObject& root, int area) {
    const float half = GameStatus::horizontalLimit;
    // Sky and its life.
    // The storm sea has an overcast sky: slate, no sun, grey clouds and rain over it (the lightning comes with the
    // trip's scenery).
    const SeaLook& look = SeaLook::Of(area);
    const bool storm = look.stormy;
    AddSprite(root, "Sky", "sprites/env/sky", {0, 7, 0}, {kSeaWidth, 14}, -100, look.skyTint);
    if (!storm) AddSprite(root, "Sun", "sprites/env/sun", {3.2f, 5.4f, 0}, {3.4f, 3.4f}, -95);
    const kl::Vec3 clouds[] = {{-3.2f, 6.0f, 0}, {4.6f, 3.4f, 0}, {-6.5f, 2.8f, 0}};
    for (int i = 0; i < 3; ++i) {
        auto* c =
            AddSprite(root, kl::Format("Cloud{0}", i), kl::Format("sprites/env/cloud_{0}", i), clouds[i],
                      {3.2f - 0.4f * static_cast<float>(i), 1.6f - 0.2f * static_cast<float>(i)}, -90, look.cloudTint);
        kl::Tweens::LocalMoveX(c->transform(), clouds[i].x + 1.5f, 9.0f + 3.0f * static_cast<float>(i))
            .SetEase(kl::Ease::InOutSine)
            .SetLoops(-1, kl::LoopType::Yoyo);
    }
    if (storm) AddRain(root);
    // Water: the area's gradient from the surface down, then the deep, which starts in the water's last colour and
    // darkens to the abyss below the deepest reach of any area (the trip's camera clears to the same colour).
    const std::string water = kl::Format("sprites/env/water_{0}", area);
    AddSprite(root, "Water", water, {0, -12, 0}, {kSeaWidth, 24}, -70);
    AddSprite(root, "Deep", kl::Format("sprites/env/deep_{0}", area), {0, -24 - kDeepHeight * 0.5f, 0},
              {kSeaWidth, kDeepHeight}, -71);
    // Waves behind the boat and a front row over its waterline, drifting against each other.
    const std::string wave = kl::Format("sprites/env/wave_{0}", area);
    for (int row = 0; row < 2; ++row) {
        auto* strip = kl::GameObject::Create(row == 0 ? "WavesBack" : "WavesFront", &root.transform());
        strip->transform().SetLocalPosition({0, row == 0 ? -0.25f : -0.55f, 0});
        for (float x = -half - 4; x <= half + 4; x += 8.0f)
            AddSprite(*strip, "Wave", wave, {x, 0, 0}, {8.0f, 1.5f}, row == 0 ? -60 : 10,
                      kl::Color(1, 1, 1, row == 0 ? 1.0f : 0.85f));
        kl::Tweens::LocalMoveX(strip->transform(), row == 0 ? 1.2f : -1.2f, 3.5f + static_cast<float>(row))
            .SetEase(kl::Ease::InOutSine)
            .SetLoops(-1, kl::LoopType::Yoyo);
    }
}

const std::map<std::string, kl::Prefab>& Templates() {
    static const std::map<std::string, kl::Prefab> templates = [] {
        std::map<std::string, kl::Prefab> t;
        for (int a = 0; a < GameScene::kAreaCount; ++a) {
            std::string name = kl::Format("Scene_{0}", a);
            t["areas/" + name] = kl::Prefab{name, [a](kl::GameObject& root) {
                                                BuildSea(root, a);
                                                GameScene::InstallTrip(root, a);
                                            }};
        }
        t["areas/Scene_aquarium"] =
            kl::Prefab{"Scene_aquarium", [](kl::GameObject& root) {
                           AddSprite(root, "Tank", "sprites/env/water_0", {0, GameScene::kCameraY, 0}, {30, 24}, -100);
                       }};
        return t;
    }();
    return templates;
}

}  // namespace

const kl::Prefab* GameScene::LoadObject(const std::string& path) {
    const auto& t = Templates();
    auto it = t.find(path);
    if (it == t.end()) {
        kl::Log::Error("没有找到资源：" + path);
        return nullptr;
    }
    return &it->second;
}

void GameScene::Build() {
    // The follower moves the rig; captures shake the camera inside it, so a shake never fights the follow.
    auto* rig = kl::GameObject::Create("CameraRig");
    rig->transform().SetLocalPosition({0, kCameraY, -10});
    auto* follow = rig->AddComponent<CameraFollow>();
    auto* camGo = kl::GameObject::Create("Main Camera", &rig->transform());
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<kl::Camera>();
    follow->targetCamera = cam;
    follow->zPoint = -10;
    follow->left = -kCameraBound;
    follow->right = kCameraBound;
    cam->orthographicSize = 10.0f;
    cam->backgroundColor = kl::Color::Hex(0x0B2A3A);
    cam->cullingMask = ~(1u << kl::kUILayer);

    kl::GameObject::Create("GameCheck")->AddComponent<GameCheck>();
    // The clip catalogue is there before any screen starts and asks for its music.
    kl::GameObject::Create("SoundManager")->AddComponent<kelpline::SoundManager>()->LoadCatalogue();

    auto* canvas = kl::CreateUIRoot("Canvas", 10);
    auto* info = kl::CreateUIObject("InfoUI", &canvas->transform(), {0, 0}, {0, 0}, {420, 60});
    info->GetComponent<kl::RectTransform>()->Place({0, 0}, {0, 0}, {24, 24}, {420, 60});
    auto* infoUI = info->AddComponent<InfoUI>();
    infoUI->textOpenId = kl::AddText(info, "", 30, kl::Color(1, 1, 1, 0.6f), kl::TextAlign::Left);

    MainView* hub = MainViewBuilder::Create(&canvas->transform());  // the hub, under the popups
    InventoryView::Create(&canvas->transform());                    // opened from the hub's bag counters
    ResultView::Create(&canvas->transform());
    CoinRewardView::Create(&canvas->transform());  // a customer's payment
    // The bench's screen: the hub hides itself and opens it, and it brings the hub back when it closes.
    ScrapeView* scrape = ScrapeView::Create(&canvas->transform());
    hub->openScrape = [scrape] { scrape->Show(); };
    scrape->showMain = [] {
        if (MainView* main = MainView::Instance()) main->Show();
    };

    auto* cover = kl::CreateStretched("LoadingView", &canvas->transform());
    auto* group = cover->AddComponent<kl::CanvasGroup>();
    auto* view = cover->AddComponent<LoadingView>();
    view->group = group;
    view->image = kl::AddImage(cover, kl::Sprite("sprites/env/water_0"));
    for (int a = 0; a < kAreaCount; ++a) view->sps.emplace_back(kl::Format("sprites/env/water_{0}", a));
    view->aquariumSprite = kl::Sprite("sprites/env/water_0");
    auto* title = kl::CreateUIObject("Title", &cover->transform(), {0.5f, 0.5f}, {0, 120}, {900, 200});
    kl::AddText(title, "Kelpline", 140, kl::Color::White());

    kl::GameObject::Create("SceneStarter")->AddComponent<SceneStarter>();
}

// ---------------------------------------------------------------------------------------------- the trip
namespace {

constexpr float kDeckY = 0.7f;  // world y of the deck, where the character's feet stand
constexpr float kHookHeight = 1.2f;
constexpr float kRodTipX = -2.45f, kRodTipY = 1.35f;

kl::GameObject* FindRoot(const std::string& name) {
    for (kl::GameObject* go : kl::Engine::Current().scenes().GetActiveScene()->GetRootGameObjects())
        if (go->name == name) return go;
    return nullptr;
}

// The hook of a tier, drawn from its generated art: the object's origin is where the line ties on (the rod
// tip), the strike circle sits on the bend and the ray point below it looks ahead for walls.
kl::Prefab HookPrefab(int id) {
    return kl::Prefab{kl::Format("hook_{0}", id), [id](kl::GameObject& root) {
                          const float unit = kHookHeight / 192.0f;  // per SVG unit of the 128 × 192 drawing
                          auto svg = [unit](float x, float y) { return kl::Vec3{(x - 58) * unit, (24 - y) * unit, 0}; };
                          auto* body = root.AddComponent<kl::Rigidbody2D>();
                          body->SetBodyType(kl::RigidbodyType2D::Kinematic);
                          auto* collider = root.AddComponent<kl::CircleCollider2D>();
                          collider->SetRadius(0.45f);
                          collider->SetOffset(svg(40, 124).xy());
                          collider->SetTrigger(true);
                          auto* trail = root.AddComponent<kl::TrailRenderer>();
                          trail->time = 0.6f;
                          trail->startWidth = 0.12f;
                          trail->sortingOrder = 18;
                          AddSprite(root, "sprite", kl::Format("sprites/hook/hook_{0}", id), svg(64, 96),
                                    {128 * unit, kHookHeight}, 20);
                          kl::GameObject* line = kl::GameObject::Create("line", &root.transform());
                          auto* lr = line->AddComponent<kl::LineRenderer>();
                          lr->SetWidth(0.05f);
                          lr->SetColor(kl::Color(0.95f, 0.97f, 1.0f, 0.9f));
                          lr->sortingOrder = 19;
                          kl::GameObject* ray = kl::GameObject::Create("rayPoint", &root.transform());
                          ray->transform().SetLocalPosition(svg(40, 180));
                          root.AddComponent<kl::AudioSource>();
                          root.AddComponent<Hook>();
                      }};
}

kl::Prefab RolePrefab(int id) {
    return kl::Prefab{kl::Format("skin_{0}", id), [id](kl::GameObject& root) {
                          auto* r = AddSprite(root, "model", kl::Format("sprites/skin/skin_{0}/idle", id),
                                              {0, 0.75f, 0}, {1.0f, 1.5f}, 3);
                          auto* anim = r->gameObject()->AddComponent<SpriteAnim>();
                          anim->icon = r;
                          SpriteAnim::AnimSprite idle{"idle", 0.2f, false, {kl::Sprite(r->sprite)}};
                          SpriteAnim::AnimSprite walk{"walk", 0.1f, false, {}};
                          for (int f = 0; f < 4; ++f)
                              walk.sprites.emplace_back(kl::Format("sprites/skin/skin_{0}/walk_{1}", id, f));
                          anim->anims = {idle, walk};
                          anim->nowName = "idle";
                      }};
}

kl::Prefab ShipPrefab(int id) {
    return kl::Prefab{kl::Format("ship_{0}", id), [id](kl::GameObject& root) {
                          AddSprite(root, "hull", kl::Format("sprites/ship/ship_{0}", id), {0, 0, 0}, {4.8f, 2.6f}, 0);
                      }};
}

void RegisterTemplates() {
    ResourceManager& resources = ResourceManager::Single();
    ConfigInit& config = ConfigInit::Instance();
    for (int level = 1; level <= config.MaxHookLevel(); ++level)
        if (const IHookConfig* record = config.GetHookConfigData(level))
            resources.RegisterTemplate(kl::Format("prefab/hook/hook_{0}", record->id), HookPrefab(record->id));
    for (const auto& [id, record] : config.RoleConfigs())
        resources.RegisterTemplate(kl::Format("prefab/skin/skin_{0}", id), RolePrefab(id));
    for (const auto& [id, record] : config.ShipConfigs())
        resources.RegisterTemplate(kl::Format("prefab/ship/ship_{0}", id), ShipPrefab(id));
    FishTemplates::RegisterLoadedArea();
    ScrapeModels::RegisterLoadedArea();
}

constexpr float kWallTileAspect = 512.0f / 200.0f;  // height over width of the wall drawing

// A rock wall: a box collider tagged "Wall" on the layer "Wall" with its way-points a little in front of it.
// `from`..`to` is its x extent, `top`..`bottom` its y extent (world units).
void AddWall(kl::Transform& parent, const std::string& name, int area, float from, float to, float top, float bottom) {
    auto* go = kl::GameObject::Create(name, &parent);
    go->tag = "Wall";
    go->layer = WallLayer::Number();
    kl::Vec3 centre{(from + to) * 0.5f, (top + bottom) * 0.5f, 0};
    go->transform().SetLocalPosition(centre);
    kl::Vec2 size{to - from, top - bottom};
    go->AddComponent<kl::BoxCollider2D>()->SetSize(size);
    bool side = size.y > size.x;
    if (side) {
        // The rock column is drawn for a few units of height; stacked, it keeps its shape all the way down.
        const float tile = size.x * kWallTileAspect;
        for (float y = top - tile * 0.5f; y > bottom - tile * 0.5f; y -= tile) {
            auto* art = AddSprite(*go, "art", kl::Format("sprites/env/wall_{0}", area), {0, y - centre.y, 0},
                                  {size.x, tile}, -40);
            art->flipX = centre.x > 0;
        }
    } else {
        // A shelf drawn edge to edge, so the part under the rod reads as rock, with its rounded end in the sea.
        auto* art = AddSprite(*go, "art", kl::Format("sprites/env/ledge_{0}", area), {}, {size.x, size.y * 1.25f}, -40);
        art->flipX = centre.x > 0;
    }
    auto* wall = go->AddComponent<Wall>();
    // Way-points: off the open end of a ledge, or in front of a side wall every 20 units of depth.
    float openX = centre.x > 0 ? from - 2.0f : to + 2.0f;
    int count = side ? std::max(1, static_cast<int>(size.y / 20.0f)) : 2;
    for (int i = 0; i < count; ++i) {
        auto* p = kl::GameObject::Create(kl::Format("point{0}", i), &go->transform());
        float y = side ? top - 10.0f - 20.0f * static_cast<float>(i) : (i == 0 ? top + 2.0f : bottom - 2.0f);
        p->transform().SetPosition({openX, y, 0});
        wall->points.push_back(&p->transform());
    }
}

void BuildWalls(kl::Transform& parent, int area) {
    const float half = GameStatus::horizontalLimit;
    const float bottom = -GameStatus::depthometer * 2600.0f;
    AddWall(parent, "WallLeft", area, -half - 3.0f, -half + 1.0f, -1.5f, bottom);
    AddWall(parent, "WallRight", area, half - 1.0f, half + 3.0f, -1.5f, bottom);
    // Ledges: one close under the rod on the left, then alternating sides further down.
    struct Ledge {
        float from, to, depth, thick;
    };
    const Ledge ledges[] = {{-half, -4.0f, 9.0f + 2.0f * static_cast<float>(area), 2.5f},
                            {6.0f + static_cast<float>(area), half, 45.0f, 3.0f},
                            {-half, -8.0f, 95.0f, 3.5f},
                            {9.0f, half, 160.0f, 4.0f}};
    int n = 0;
    for (const Ledge& l : ledges) {
        float top = kRodTipY - GameStatus::depthometer * l.depth;
        AddWall(parent, kl::Format("Ledge{0}", n++), area, l.from, l.to, top, top - l.thick);
    }
}

kl::Transform* AddStation(kl::Transform& deck, const char* name, const char* art, float x, bool flip) {
    auto* go = kl::GameObject::Create(name, &deck);
    go->transform().SetLocalPosition({x, 0, 0});
    auto* trigger = go->AddComponent<kl::BoxCollider2D>();
    trigger->SetSize({0.6f, 1.6f});
    trigger->SetOffset({0, 0.8f});
    trigger->SetTrigger(true);
    auto* r = AddSprite(*go, "art", kl::Format("sprites/station/{0}", art), {0, 0.8f, 0}, {1.6f, 1.6f}, 2);
    r->flipX = flip;
    return &go->transform();
}

}  // namespace

void GameScene::InstallTrip(kl::GameObject& root, int area) {
    kl::GameObject* rig = FindRoot("CameraRig");
    CameraFollow* follow = rig ? rig->GetComponent<CameraFollow>() : nullptr;
    kl::Camera* camera = rig ? rig->GetComponentInChildren<kl::Camera>() : nullptr;
    if (camera) camera->backgroundColor = SeaLook::Of(area).abyss;
    RegisterTemplates();

    auto* statusGo = kl::GameObject::Create("GameStatus", &root.transform());
    statusGo->AddComponent<GameStatus>();

    // Where the camera rests between trips.
    auto* rest = kl::GameObject::Create("PlayerCameraPos", &root.transform());
    rest->transform().SetPosition({0, kCameraY, 0});
    if (follow) follow->target = &rest->transform();

    // The boat: hull (worn ship), deck with the three stations and the character (worn role).
    auto* boat = kl::GameObject::Create("Boat", &root.transform());
    boat->transform().SetLocalPosition({0, 0.9f, 0});
    kl::Tweens::LocalMoveY(boat->transform(), 0.78f, 1.6f)
        .SetEase(kl::Ease::InOutSine)
        .SetLoops(-1, kl::LoopType::Yoyo);
    auto* shipParent = kl::GameObject::Create("ShipParent", &boat->transform());
    auto* deck = kl::GameObject::Create("Deck", &boat->transform());
    deck->transform().SetLocalPosition({0, kDeckY - 0.9f, 0});
    kl::Transform* rod = AddStation(deck->transform(), "colliderFishing", "rod", -1.75f, true);
    kl::Transform* bench = AddStation(deck->transform(), "colliderScrape", "bench", 0.0f, false);
    kl::Transform* feed = AddStation(deck->transform(), "colliderFeed", "feed", 1.75f, false);

    auto* character = kl::GameObject::Create("Player", &deck->transform());
    character->transform().SetLocalPosition({bench->localPosition().x, 0, 0});
    auto* body = character->AddComponent<kl::Rigidbody2D>();
    body->SetBodyType(kl::RigidbodyType2D::Kinematic);
    auto* feet = character->AddComponent<kl::BoxCollider2D>();
    feet->SetSize({0.3f, 1.2f});
    feet->SetOffset({0, 0.6f});
    auto* roleParent = kl::GameObject::Create("RoleParent", &character->transform());
    auto* player = character->AddComponent<PlayerMove>();
    player->colliderFishing = rod;
    player->colliderScrape = bench;
    player->colliderFeed = feed;
    deck->AddComponent<StationTaps>()->player = player;  // a tap on a station walks there
    // The feeding spot's sign: the meat (or help) icon on a round badge that bobs over the bucket.
    auto* badge = AddSprite(*feed->gameObject(), "badge", "sprites/env/icon_badge", {0, 2.05f, 0}, {1.3f, 1.46f}, 4);
    kl::Tweens::LocalMoveY(badge->transform(), 2.2f, 0.9f)
        .SetEase(kl::Ease::InOutSine)
        .SetLoops(-1, kl::LoopType::Yoyo);
    player->feedIcon = AddSprite(*badge->gameObject(), "icon", "ui/icons/meat", {0, 0.1f, 0}, {0.9f, 0.9f}, 5);

    CustomerTemplates::Install(root, area, feed);

    auto* skins = boat->AddComponent<SkinManager>();
    skins->shipParent = &shipParent->transform();
    skins->roleParent = &roleParent->transform();
    skins->playerMove = player;
    skins->applyOnStart = true;

    // The rod tip stays put while the boat bobs, so the line does not swing the hook at depth.
    auto* rodTip = kl::GameObject::Create("HookPoint", &root.transform());
    rodTip->transform().SetPosition({kRodTipX, kRodTipY, 0});

    auto* walls = kl::GameObject::Create("Walls", &root.transform());
    BuildWalls(walls->transform(), area);

    // Depth marks every 10 units below the rod tip.
    auto* marks = kl::GameObject::Create("DeapLines", &rodTip->transform());
    auto* lines = marks->AddComponent<DeapLines>();
    for (int i = 0; i < 60; ++i) {
        auto* r = AddSprite(*marks, kl::Format("line{0}", i), "sprites/env/depth_line", {}, {kSeaWidth, 0.25f}, -65,
                            kl::Color(1, 1, 1, 0.35f));
        lines->lines.push_back(&r->transform());
    }
    lines->Layout();
    marks->transform().SetPosition({0, kRodTipY, 0});

    // The sea population.
    auto* fishes = kl::GameObject::Create("Fishes", &root.transform());
    // Debris markers cling to the edges of the view, so their parent rides with the camera (not its shake).
    auto* effects = kl::GameObject::Create("Effects", rig ? &rig->transform() : &root.transform());
    if (rig) effects->transform().SetPosition({rig->transform().position().x, rig->transform().position().y, 0});
    auto* manager = fishes->AddComponent<FishManager>();
    manager->fishParent = &fishes->transform();
    auto* ambience = kl::GameObject::Create("SeaAmbience", &root.transform())->AddComponent<SeaAmbience>();
    ambience->area = area;
    ambience->view = rig ? &rig->transform() : nullptr;

    // The darkness: a 40-unit square on the rig (not on the shaking camera) with its hole on the hook.
    kl::SpriteRenderer* darkness = nullptr;
    if (rig) {
        darkness = AddSprite(*rig, "DeepLight", "sprites/env/lamp_glow", {0, 0, 0}, {40, 40}, 40);
        darkness->material().effect = kl::MaterialEffect::Darkness;
    }

    auto* logic = root.AddComponent<FishingLogic>();
    logic->playerCameraPos = &rest->transform();
    logic->cameraFollow = follow;
    logic->cameraWord = camera ? &camera->transform() : nullptr;
    logic->hookPoint = &rodTip->transform();
    logic->deepLight = darkness;
    logic->surfaceY = 0;  // the top of the water
    // The scene's listeners live as long as the trip (or the sea population) they belong to.
    FishingLogic::Signals& trip = logic->signals;
    trip.initFishs.ConnectOwned(manager, &FishManager::InitFishs);
    trip.checkFishs.ConnectOwned(manager, &FishManager::CheckFishs);
    trip.checkDragonChest.ConnectOwned(manager, &FishManager::CheckDragonChest);
    trip.checkEgg.ConnectOwned(manager, &FishManager::CheckEgg);
    trip.setEggOwned.ConnectOwned(manager, &FishManager::SetEggOwend);
    trip.showTip.ConnectOwned(logic, [](FishingLogic&, const std::string& message, float offset) {
        if (Tips::single) Tips::single->ShowTip(message, offset);
    });
    trip.showResultView.ConnectOwned(logic, [](FishingLogic&) {
        if (ResultView* result = ResultView::Instance()) result->Show();
    });
    if (ResultView* result = ResultView::Instance()) {
        result->tripSource = [] {
            ResultView::Trip trip;
            if (FishingLogic* f = FishingLogic::Instance()) {
                trip.maxDepth = f->maxDepth;
                trip.captureFishNew = f->captureFishNew;
                trip.captureFish = f->captureFish;
                trip.otherItems = f->otherItems;
            }
            return trip;
        };
    }

    SeaContext& context = SeaContext::Current();
    context = SeaContext{};
    context.followCamera = rig ? &rig->transform() : nullptr;
    context.worldCamera = camera ? &camera->transform() : nullptr;
    context.camera = camera;
    context.effectParent = &effects->transform();
    context.onCatch = [](const IFishConfig& record) {
        if (FishingLogic* f = FishingLogic::Instance()) {
            f->AddFish(record.id, record.type);
            f->AddOtherItem(record);
        }
    };
    context.onCaptureDone = [] {
        FishingLogic* f = FishingLogic::Instance();
        GameStatus* status = GameStatus::Instance();
        if (f && status && status->isFishing && !status->isTakeBack) f->CheckIsFishStop();
    };
    Hook::OnHitFish() = [](kl::GameObject& creature, int damage) {
        if (auto* fish = creature.GetComponent<FishBase>()) fish->OnHitFish(damage);
    };

    // The hub is built with the scene and starts before the area arrives, so it is linked here: otherwise the
    // trip would run without switching the hub's panels and the character's stations would not reach its
    // action button.
    if (MainView* hub = MainView::Instance()) hub->Connect();

    // Scenery that moves: the back row of waves steps along, and lightning over the stormy area.
    if (kl::Transform* waves = root.transform().Find("WavesBack")) {
        auto* anim = waves->gameObject()->AddComponent<WaveAnim>();
        anim->speed = 0.5f;
        anim->wrap = 8.0f;
        anim->items.push_back(waves);
    }
    if (SeaLook::Of(area).stormy) {
        auto* sky = kl::GameObject::Create("Lightning", &root.transform());
        auto* flashes = sky->AddComponent<LeiDianCtr>();
        const float xs[] = {-4.0f, 1.5f, 5.0f};
        for (int i = 0; i < 3; ++i) {
            auto* r = AddSprite(*sky, kl::Format("flash{0}", i), "sprites/env/lightning",
                                {xs[i], 5.5f - static_cast<float>(i % 2), 0}, {1.2f, 3.8f}, -85);
            auto* anim = r->gameObject()->AddComponent<SpriteAnim>();
            anim->icon = r;
            anim->anims = {SpriteAnim::AnimSprite{"flash", 0.08f, true, {r->sprite, r->sprite, r->sprite}}};
            anim->nowName = "flash";
            flashes->leidians.push_back(r->gameObject());
        }
    }
}

}  // namespace kelpline
