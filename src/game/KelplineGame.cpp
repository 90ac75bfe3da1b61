/*
 * Builds the loading screen in code and describes the game to the application as plain values plus
 * a setup and a shutdown callback. Setup passes the two scene builders on by name without calling
 * them, so no object of either scene is created there. The start scene ends by handing its
 * progress bar and status text to the loader, which takes over from that point. Shutdown writes
 * back the records and settings held by the shared data objects.
 */
#include "src/game/KelplineGame.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuild.h"
#include "src/data/GameData.h"
#include "src/game/AreaManager.h"
#include "src/game/GameScene.h"
#include "src/game/StartLoading.h"
#include "src/game/WallLayer.h"
#include "src/manager/ResourceManager.h"
#include "src/modules/ads/AdmobSplash.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/platform/FireBaseManager.h"
#include "src/platform/PortalSDK.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Common/DeveloperPanel.h"

namespace kelpline {
namespace {

// The start scene: the loading screen and the process-wide bridges that live on its objects.
void BuildStartScene() {
    auto* cam = kl::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<kl::Camera>();
    camera->backgroundColor = kl::Color::Hex(0x2EC4D6);

    kl::GameObject::Create("PortalSDK")->AddComponent<PortalSDK>();
    kl::GameObject::Create("FireBaseManager")->AddComponent<FireBaseManager>();
    auto* adsGo = kl::GameObject::Create("AdmobSplash");
    adsGo->AddComponent<DesktopAds>();
    auto* ads = adsGo->AddComponent<AdmobSplash>();
    // One rewarded slot, marked for preloading. Both platform fields carry the same id, so the
    // slot is the same whichever one is read.
    AdmobSplash::IReward reward;
    reward.desc = "rewarded";
    reward.key = IAdsBridge::AdKeys::key1;
    reward.ios = "desktop-rewarded-1";
    reward.android = "desktop-rewarded-1";
    reward.preload = true;
    ads->rewards.push_back(reward);

    // The text registry wakes before the screen so that translated labels hear it load.
    if (!LocalInit::Instance()) kl::GameObject::Create("LocalInit")->AddComponent<LocalInit>();
    // The tips and dialog overlay lives for the whole session: every screen's tips go through it.
    Tips::Create();
    auto* canvas = kl::CreateUIRoot("Canvas");
    auto* bg = kl::CreateStretched("Background", &canvas->transform());
    kl::AddImage(bg, kl::Sprite("sprites/env/water_0"));
    auto* sky = kl::CreateUIObject("Sky", &canvas->transform(), {0.5f, 1.0f}, {0, 0}, {1080, 700});
    // The second placement replaces the 700 height given at creation: the sky hangs from the top
    // edge by its own top and reaches down 760.
    sky->GetComponent<kl::RectTransform>()->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0, 0}, {1080, 760});
    kl::AddImage(sky, kl::Sprite("sprites/env/sky"));
    auto* wave = kl::CreateUIObject("Wave", &canvas->transform(), {0.5f, 1.0f}, {0, 0}, {1080, 200});
    // Centred at -760, exactly where the sky ends, the 200 high strip spans -660 to -860 and
    // covers that seam. Changing the sky's height means moving the strip too.
    wave->GetComponent<kl::RectTransform>()->Place({0.5f, 1.0f}, {0.5f, 0.5f}, {0, -760}, {1080, 200});
    kl::AddImage(wave, kl::Sprite("sprites/env/wave_0"));
    auto* boat = kl::CreateUIObject("Boat", &canvas->transform(), {0.5f, 1.0f}, {0, 0}, {480, 260});
    // With its centre at -640 and a height of 260 the boat reaches down to -770, so its lower part
    // lies within the wave strip.
    boat->GetComponent<kl::RectTransform>()->Place({0.5f, 1.0f}, {0.5f, 0.5f}, {0, -640}, {480, 260});
    kl::AddImage(boat, kl::Sprite("sprites/ship/ship_0"));

    auto* title = kl::CreateUIObject("Title", &canvas->transform(), {0.5f, 0.5f}, {0, 80}, {1000, 240});
    kl::AddText(title, "<b>Kelpline</b>", 170, kl::Color::White());
    auto* sub = kl::CreateUIObject("Subtitle", &canvas->transform(), {0.5f, 0.5f}, {0, -70}, {1000, 80});
    kl::AddText(sub, "a fishing day at sea", 48, kl::Color(0.9f, 0.97f, 1.0f, 0.9f));
    sub->AddComponent<LocalTxt>()->key = "game_subtitle";

    auto* bar = kl::CreateUIObject("Progress", &canvas->transform(), {0.5f, 0.0f}, {0, 0}, {860, 84});
    bar->GetComponent<kl::RectTransform>()->Place({0.5f, 0.0f}, {0.5f, 0.5f}, {0, 360}, {860, 84});
    auto* back = kl::AddImage(bar, kl::Sprite("ui/panel_wood"));
    back->type = kl::UIImage::Type::Sliced;
    // At scale 0.8 the larger pair of borders takes 2 × 52 × 0.8 = 83.2 units, which just fits the
    // bar's height of 84.
    back->border[0] = back->border[2] = 48;
    back->border[1] = back->border[3] = 52;
    back->borderScale = 0.8f;
    // The inset of 14 on each side leaves 832 × 56 of the 860 × 84 panel for the fill, so the
    // wooden rim stays visible.
    auto* fillGo = kl::CreateStretched("Fill", &bar->transform(), {14, 14}, {-14, -14});
    // A plain bright fill with a lighter top band: a stretched button picture would show its outline at the end.
    auto* fill = kl::AddImage(fillGo, kl::Sprite(), kl::Color::Hex(0x4CC35A));
    fill->type = kl::UIImage::Type::Filled;
    fill->fillAmount = 0;
    auto* slider = bar->AddComponent<kl::Slider>();
    // The slider only displays progress here; the player must not be able to drag it.
    slider->interactable = false;
    slider->fill = fill;
    auto* status = kl::CreateUIObject("Status", &canvas->transform(), {0.5f, 0.0f}, {0, 0}, {960, 80});
    // The bar's lower edge is at 360 - 42 = 318 and this text's upper edge at 250 + 40 = 290,
    // which leaves a gap of 28.
    status->GetComponent<kl::RectTransform>()->Place({0.5f, 0.0f}, {0.5f, 0.5f}, {0, 250}, {960, 80});
    auto* statusText = kl::AddText(status, "", 44, kl::Color::White());

    // Created last because it is given pointers to the slider and the text, which have to exist by
    // then.
    auto* loader = kl::GameObject::Create("StartLoading");
    auto* loading = loader->AddComponent<StartLoading>();
    loading->progressSlider = slider;
    loading->progressTxt = statusText;
}

}  // namespace

kl::GameDefinition GameDefinition() {
    kl::GameDefinition def;
    def.title = "Kelpline";
    def.version = "0.1.0";
    def.id = "kelpline";  // the folders of existing saves and the header of recorded sessions
    def.contentDirVariable = "KELPLINE_CONTENT_DIR";
    def.setup = [](kl::Engine& engine, const kl::AppOptions& options) {
        // The same version string is set in the definition above; change both together.
        GameData::single().appVersion = "0.1.0";
        DeveloperPanel::enabled = options.developer;
        InstallResourceText();
        // The returned number is not needed here; the call makes sure the layer has been asked for
        // before a scene builds walls on it.
        WallLayer::Number();
        engine.scenes().Register("Start", BuildStartScene);
        engine.scenes().Register(AreaManager::kGameScene, GameScene::Build);
    };
    def.shutdown = [] {
        // Keep what the session changed: both records (once loaded) and the settings.
        GameData& data = GameData::single();
        // An empty path stands for a record that is not loaded yet. Skipping it keeps a quit from
        // the loading screen from saving unfilled data.
        if (!data.dataUnionPath.empty()) data.SaveUnion();
        if (!data.dataPath.empty()) data.SaveData();
        kelpline::DataCenter::instance().PlayerPrefsSave();
    };
    return def;
}

}  // namespace kelpline
