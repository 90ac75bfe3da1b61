#include "src/game/GameScene.h"

#include <map>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIBuild.h"
#include "src/data/GameData.h"
#include "src/game/AreaManager.h"
#include "src/game/GameCheck.h"
#include "src/game/InfoUI.h"
#include "src/manager/SoundManager.h"
#include "src/view/Loading/LoadingView.h"

namespace {

// Starts the scene's music and lifts the loading cover once the first frame of the scene has run (until the
// main screen does that itself).
class SceneStarter : public kl::Component {
public:
    void Start() override {
        if (auto* sm = kl::SoundManager::Instance()) {
            sm->LoadCatalogue();
            sm->PlayMusic(AreaManager::exists() && AreaManager::single().inAquarium ? "Aquarium" : "AboveWater");
        }
        if (auto* cover = LoadingView::Instance()) {
            cover->Show(AreaManager::exists() ? AreaManager::single().CurrentArea : 0);
            kl::Handle<LoadingView> c = cover;
            kl::Tweens::DelayedCall(
                0.2f,
                [c] {
                    if (c) c->Hide();
                },
                true)
                .SetTarget(cover);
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

void BuildSea(kl::GameObject& root, int area) {
    const float half = GameScene::kSeaWidth * 0.5f;
    // Sky and its life.
    AddSprite(root, "Sky", "sprites/env/sky", {0, 7, 0}, {GameScene::kSeaWidth, 14}, -100);
    AddSprite(root, "Sun", "sprites/env/sun", {3.2f, 5.4f, 0}, {3.4f, 3.4f}, -95);
    const kl::Vec3 clouds[] = {{-3.2f, 6.0f, 0}, {4.6f, 3.4f, 0}, {-6.5f, 2.8f, 0}};
    for (int i = 0; i < 3; ++i) {
        auto* c = AddSprite(root, kl::Format("Cloud{0}", i), kl::Format("sprites/env/cloud_{0}", i), clouds[i],
                            {3.2f - 0.4f * static_cast<float>(i), 1.6f - 0.2f * static_cast<float>(i)}, -90);
        kl::Tweens::LocalMoveX(c->transform(), clouds[i].x + 1.5f, 9.0f + 3.0f * static_cast<float>(i))
            .SetEase(kl::Ease::InOutSine)
            .SetLoops(-1, kl::LoopType::Yoyo);
    }
    // Water: the area's gradient from the surface down, then the deep.
    const std::string water = kl::Format("sprites/env/water_{0}", area);
    AddSprite(root, "Water", water, {0, -12, 0}, {GameScene::kSeaWidth, 24}, -70);
    AddSprite(root, "Deep", water, {0, -124, 0}, {GameScene::kSeaWidth, 200}, -71, kl::Color(0.12f, 0.14f, 0.2f, 1));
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
    // The boat (worn ship skin) with the character (worn role skin) standing on its deck.
    GameData& data = GameData::single();
    auto* boat = kl::GameObject::Create("Boat", &root.transform());
    boat->transform().SetLocalPosition({0, 0.9f, 0});
    AddSprite(*boat, "Hull", kl::Format("sprites/ship/ship_{0}", data.ShipId()), {0, 0, 0}, {4.8f, 2.6f}, 0);
    AddSprite(*boat, "Role", kl::Format("sprites/skin/skin_{0}/idle", data.RoleId()), {-0.7f, 0.7f, 0}, {1.2f, 1.8f},
              1);
    kl::Tweens::LocalMoveY(boat->transform(), 0.75f, 1.6f)
        .SetEase(kl::Ease::InOutSine)
        .SetLoops(-1, kl::LoopType::Yoyo);
    kl::Tweens::LocalRotate(boat->transform(), 2.0f, 2.3f)
        .SetEase(kl::Ease::InOutSine)
        .SetLoops(-1, kl::LoopType::Yoyo);
}

const std::map<std::string, kl::Prefab>& Templates() {
    static const std::map<std::string, kl::Prefab> templates = [] {
        std::map<std::string, kl::Prefab> t;
        for (int a = 0; a < GameScene::kAreaCount; ++a) {
            std::string name = kl::Format("Scene_{0}", a);
            t["areas/" + name] = kl::Prefab{name, [a](kl::GameObject& root) { BuildSea(root, a); }};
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
    auto* camGo = kl::GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform().SetLocalPosition({0, kCameraY, -10});
    auto* cam = camGo->AddComponent<kl::Camera>();
    cam->orthographicSize = 10.0f;
    cam->backgroundColor = kl::Color::Hex(0x0B2A3A);
    cam->cullingMask = ~(1u << kl::kUILayer);

    kl::GameObject::Create("GameCheck")->AddComponent<GameCheck>();
    kl::GameObject::Create("SoundManager")->AddComponent<kl::SoundManager>();

    auto* canvas = kl::CreateUIRoot("Canvas", 10);
    auto* info = kl::CreateUIObject("InfoUI", &canvas->transform(), {0, 0}, {0, 0}, {420, 60});
    info->GetComponent<kl::RectTransform>()->Place({0, 0}, {0, 0}, {24, 24}, {420, 60});
    auto* infoUI = info->AddComponent<InfoUI>();
    infoUI->textOpenId = kl::AddText(info, "", 30, kl::Color(1, 1, 1, 0.6f), kl::TextAlign::Left);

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
