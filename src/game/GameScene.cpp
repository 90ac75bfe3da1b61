#include "src/game/GameScene.h"

#include <map>

#include "engine/core/Bind.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIBuild.h"
#include "src/common/CameraFollow.h"
#include "src/game/AquariumScene.h"
#include "src/game/AreaManager.h"
#include "src/game/CustomerTemplates.h"
#include "src/game/FishManager.h"
#include "src/game/FishingLogic.h"
#include "src/game/GameCheck.h"
#include "src/game/GameStatus.h"
#include "src/game/GearTemplates.h"
#include "src/game/InfoUI.h"
#include "src/game/MarkerDeclutter.h"
#include "src/game/PlayerMove.h"
#include "src/game/SceneSprite.h"
#include "src/game/Scenery.h"
#include "src/game/SeaAmbience.h"
#include "src/game/SeaLook.h"
#include "src/game/SkinManager.h"
#include "src/game/StationTaps.h"
#include "src/game/TripWiring.h"
#include "src/manager/SoundManager.h"
#include "src/view/Album/AlbumView.h"
#include "src/view/Activity/DuanWu/ActivityDuanWuScrape.h"
#include "src/view/Activity/DuanWu/ActivityDuanWuView.h"
#include "src/view/Activity/LongMen/ActivityLongLinScrape.h"
#include "src/view/Activity/LongMen/ActivityLongMenView.h"
#include "src/view/Aquarium/AquariumAlbumView.h"
#include "src/view/Aquarium/AquariumView.h"
#include "src/view/Aquarium/CapacityView.h"
#include "src/view/Aquarium/EggView.h"
#include "src/view/Aquarium/OfflineGenView.h"
#include "src/view/Attention/AttentionView.h"
#include "src/view/Bait/BaitView.h"
#include "src/view/DailyMissions/MissionMenuView.h"
#include "src/view/Desc/DescView.h"
#include "src/view/Exchange/ExchangeView.h"
#include "src/view/Help/HelpView.h"
#include "src/view/Inventory/InventoryView.h"
#include "src/view/Loading/LoadingView.h"
#include "src/view/Main/IArea.h"
#include "src/view/Main/MainView.h"
#include "src/view/Main/MainViewBuilder.h"
#include "src/view/Map/MapView.h"
#include "src/view/Notice/Notice.h"
#include "src/view/Result/ResultView.h"
#include "src/view/Reward/CoinRewardView.h"
#include "src/view/Scrape/ScrapeView.h"
#include "src/view/Setting/SettingView.h"
#include "src/view/Shop/ShopView.h"
#include "src/view/Skin/SkinView.h"
#include "src/view/Tourist/TouristView.h"
#include "src/view/Unlock/UnlockView.h"
#include "src/view/ViewStack.h"

namespace kelpline {

namespace {

// Starts the scene's music and lifts the loading cover once the first frame of the scene has run (until the
// main screen does that itself).
class SceneStarter : public kl::Component {
public:
    GameScene::Parts parts;  // what Build made, for the area built into the scene
    static inline kl::Handle<SceneStarter> current;

    void Awake() override { current = this; }
    void Start() override {
        if (auto* sm = kelpline::SoundManager::Instance()) {
            if (sm->musics.empty()) sm->LoadCatalogue();
            sm->PlayMusic(AreaManager::exists() && AreaManager::single().inAquarium ? "Aquarium" : "AboveWater");
        }
        if (auto* cover = LoadingView::Instance()) {
            cover->Show(AreaManager::exists() ? AreaManager::single().CurrentArea : 0);
            ViewStack::WarmHeldWorld(cover->gameObject());  // hidden by the cover
            kl::Tweens::DelayedCall(0.2f, kl::Bind(cover, &LoadingView::Hide), true).SetTarget(cover);
        }
    }
};

constexpr float kSeaWidth = Scenery::kSeaWidth;

const std::map<std::string, kl::Prefab>& Templates() {
    static const std::map<std::string, kl::Prefab> templates = [] {
        std::map<std::string, kl::Prefab> t;
        for (int a = 0; a < GameScene::kAreaCount; ++a) {
            std::string name = kl::Format("Scene_{0}", a);
            t["areas/" + name] = kl::Prefab{name, [a](kl::GameObject& root) {
                                                Scenery::BuildSea(root, a);
                                                GameScene::InstallTrip(root, a);
                                            }};
        }
        t["areas/Scene_aquarium"] =
            kl::Prefab{"Scene_aquarium", [](kl::GameObject& root) { AquariumScene::Build(root); }};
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

const GameScene::Parts& GameScene::Current() {
    static const Parts none{};
    SceneStarter* starter = SceneStarter::current.Get();
    return starter ? starter->parts : none;
}

GameScene::Parts GameScene::Build() {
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
    // The aquarium's models are asked for from the sea as well (the aquarium album's cards).
    AquariumScene::RegisterTemplates();
    AquariumView::Create(&canvas->transform());                     // the aquarium's screen, in its place there
    InventoryView::Create(&canvas->transform());                    // opened from the hub's bag counters
    ResultView* result = ResultView::Create(&canvas->transform());
    MapView::Create(&canvas->transform());         // the hub's sea map
    Notice::Create(&canvas->transform());          // the hub's notice
    HelpView::Create(&canvas->transform());        // cleaning a customer, over the hub
    CoinRewardView::Create(&canvas->transform());  // a customer's payment
    AlbumView::Create(&canvas->transform());       // the hub's album, with its two cards
    ExchangeView::Create(&canvas->transform());    // gift codes, opened from the settings
    ShopView::Create(&canvas->transform());        // the equipment shop, from the hub's shop button
    SkinView::Create(&canvas->transform());        // the hub's skins button
    // The festivals, from the bay's and the dragon sea's hubs.
    ActivityDuanWuView::Create(&canvas->transform());
    ActivityLongMenView::Create(&canvas->transform());
    EggView::Create(&canvas->transform());         // a won egg offered for the aquarium
    CapacityView::Create(&canvas->transform());    // over the egg popup and the aquarium
    OfflineGenView::Create(&canvas->transform());  // the aquarium's income on return
    AquariumAlbumView::Create(&canvas->transform());
    BaitView::Create(&canvas->transform());        // the hub's bait counter, and a trip start without bait
    SettingView::Create(&canvas->transform())->openExchange = [](const std::string& code) {  // its redeem entry
        if (ExchangeView* exchange = ExchangeView::Instance()) exchange->Show(code);
    };
    DescView::Create(&canvas->transform());        // the hub's diamond counter
    AttentionView::Create(&canvas->transform());   // the sea areas' attention button
    // The bench's screen: the hub hides itself and opens it, and it brings the hub back when it closes.
    ScrapeView* scrape = ScrapeView::Create(&canvas->transform());
    ActivityDuanWuScrape::Attach(*scrape);   // the festival's hidden characters
    ActivityLongLinScrape::Attach(*scrape);  // the dragon sea's scales
    hub->openScrape = [scrape] { scrape->Show(); };
    scrape->showMain = [] {
        if (MainView* main = MainView::Instance()) main->Show();
    };

    // The unlock announcements after a trip's result, over every popup; their icons fly to the hub's buttons.
    UnlockView::Create(&canvas->transform());
    result->checkUnlock = [] {
        if (UnlockView* unlock = UnlockView::Instance()) unlock->CheckUnlock();
    };

    MissionMenuView::Create(&canvas->transform());  // the hub's Missions button

    // The first-run tutorial over every screen; the result and the payment popups run its checks as they close.
    TouristView::Create(&canvas->transform());
    result->checkScaleFish = [] {
        if (TouristView* t = TouristView::Instance()) t->CheckScaleFish();
    };
    if (auto* pay = ViewStack::Find<CoinRewardView>())
        pay->checkUpgrade = [] {
            if (TouristView* t = TouristView::Instance()) t->CheckUpgrade();
        };

    auto* cover = kl::CreateStretched("LoadingView", &canvas->transform());
    auto* group = cover->AddComponent<kl::CanvasGroup>();
    auto* view = cover->AddComponent<LoadingView>();
    view->group = group;
    view->image = kl::AddImage(cover, kl::Sprite("sprites/env/water_0"));
    for (int a = 0; a < kAreaCount; ++a) view->sps.emplace_back(kl::Format("sprites/env/water_{0}", a));
    view->aquariumSprite = kl::Sprite("sprites/aquarium/backdrop");
    auto* title = kl::CreateUIObject("Title", &cover->transform(), {0.5f, 0.5f}, {0, 120}, {900, 200});
    kl::AddText(title, "Kelpline", 140, kl::Color::White());

    auto* starter = kl::GameObject::Create("SceneStarter")->AddComponent<SceneStarter>();
    starter->parts = Parts{&rig->transform(), follow, cam, hub, result};
    return starter->parts;
}

// ---------------------------------------------------------------------------------------------- the trip
namespace {

constexpr float kDeckY = 0.7f;  // world y of the deck, where the character's feet stand
constexpr float kRodTipX = -2.45f, kRodTipY = 1.35f;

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
    const Parts& scene = Current();
    kl::Transform* rig = scene.rig;
    CameraFollow* follow = scene.follow;
    kl::Camera* camera = scene.camera;
    if (camera) camera->backgroundColor = SeaLook::Of(area).abyss;
    GearTemplates::RegisterLoadedArea();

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
    if (MainView* hub = MainView::Instance(); hub && !hub->area) IArea::Attach(*hub, area);

    auto* skins = boat->AddComponent<SkinManager>();
    skins->shipParent = &shipParent->transform();
    skins->roleParent = &roleParent->transform();
    skins->playerMove = player;
    skins->applyOnStart = true;

    // The rod tip stays put while the boat bobs, so the line does not swing the hook at depth.
    auto* rodTip = kl::GameObject::Create("HookPoint", &root.transform());
    rodTip->transform().SetPosition({kRodTipX, kRodTipY, 0});

    auto* walls = kl::GameObject::Create("Walls", &root.transform());
    Scenery::BuildWalls(walls->transform(), area, kRodTipY);

    Scenery::AddDepthMarks(rodTip->transform(), kRodTipY);

    // The sea population.
    auto* fishes = kl::GameObject::Create("Fishes", &root.transform());
    // Debris markers cling to the edges of the view, so their parent rides with the camera (not its shake).
    auto* effects = kl::GameObject::Create("Effects", rig ? rig : &root.transform());
    if (rig) effects->transform().SetPosition({rig->position().x, rig->position().y, 0});
    effects->AddComponent<MarkerDeclutter>();
    auto* manager = fishes->AddComponent<FishManager>();
    manager->fishParent = &fishes->transform();
    auto* ambience = kl::GameObject::Create("SeaAmbience", &root.transform())->AddComponent<SeaAmbience>();
    ambience->area = area;
    ambience->view = rig;

    // The darkness: a 40-unit square on the rig (not on the shaking camera) with its hole on the hook.
    kl::SpriteRenderer* darkness = nullptr;
    if (rig) {
        darkness = AddSprite(*rig->gameObject(), "DeepLight", "sprites/env/lamp_glow", {0, 0, 0}, {40, 40}, 40);
        darkness->material().effect = kl::MaterialEffect::Darkness;
    }

    auto* logic = root.AddComponent<FishingLogic>();
    logic->playerCameraPos = &rest->transform();
    logic->cameraFollow = follow;
    logic->cameraWord = camera ? &camera->transform() : nullptr;
    logic->hookPoint = &rodTip->transform();
    logic->deepLight = darkness;
    logic->surfaceY = 0;  // the top of the water
    TripWiring::Connect(*logic, *manager, scene, effects->transform());
    Scenery::AddMotion(root, area);
}

}  // namespace kelpline
