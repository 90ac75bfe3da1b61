// A new player's progression in the real game on the real content, through the hub's buttons and the keys: a trip
// catches a fish, the bench scrapes it and a customer eats and pays; the coins buy a level of every gear in the
// shop and the next trip goes deeper; a depth character and a depth boat are claimed and worn on deck; the album
// knows the catch and a star box pays once; the bay's depth opens the reef, the boat sails there and back with each
// sea keeping its own progress; and after a restart on the same data folder all of it is still there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "src/csv/IStarRewardConfig.h"
#include "src/csv/LogCapture.h"
#include "src/data/GameData.h"
#include "src/data/JsonRecord.h"
#include "src/game/AreaManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/FishBase.h"
#include "src/game/FishManager.h"
#include "src/game/FishMove.h"
#include "src/game/FishingLogic.h"
#include "src/game/GameConfig.h"
#include "src/game/GameStatus.h"
#include "src/game/Hook.h"
#include "src/game/KelplineGame.h"
#include "src/game/PlayerMove.h"
#include "src/game/SkinManager.h"
#include "src/game/Station.h"
#include "src/playthrough/GameLaunchTest.h"
#include "src/playthrough/GameQueries.h"
#include "src/playthrough/PhoneShot.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/view/Album/AlbumItem.h"
#include "src/view/Album/AlbumView.h"
#include "src/view/Main/MainView.h"
#include "src/view/Map/MapItem.h"
#include "src/view/Map/MapView.h"
#include "src/view/Result/ResultView.h"
#include "src/view/Reward/CoinRewardView.h"
#include "src/view/Scrape/ScrapeView.h"
#include "src/view/Shop/ShopContent.h"
#include "src/view/Shop/ShopView.h"
#include "src/view/Skin/SkinRole.h"
#include "src/view/Skin/SkinShip.h"
#include "src/view/Skin/SkinView.h"
#include "src/view/Unlock/UnlockView.h"
#include "src/view/ViewStack.h"

using namespace kelpline;
using namespace kelpline::test;

namespace {

using Kind = GameConfig::ShopItemType;

// The names of the character and boat models the deck wears.
std::pair<std::string, std::string> DeckModels(kl::Engine& engine) {
    kl::GameObject* boat = FindInScene(engine, "Boat");
    auto* skins = boat ? boat->GetComponentInChildren<SkinManager>(true) : nullptr;
    kl::GameObject* role = skins ? skins->role.Get() : nullptr;
    kl::GameObject* ship = skins ? skins->ship.Get() : nullptr;
    return {role ? role->name : "<none>", ship ? ship->name : "<none>"};
}

int LevelOf(const GameData& data, Kind kind) {
    switch (kind) {
        case Kind::Knife:
            return data.KnifeLevel();
        case Kind::Rod:
            return data.RodLevel();
        case Kind::Hook:
            return data.HookLevel();
        case Kind::HookMaterial:
            return data.MatLevel();
        case Kind::Sinker:
            return data.SinkerLevel();
        case Kind::Light:
            return data.LightLevel();
    }
    return 0;
}

class ProgressionPlaythroughTest : public GameLaunchTest<::testing::Test> {
protected:
    // Presses a hub button by name, as a tap on it does; it must be shown.
    static void HubButton(kl::Engine& engine, const std::string& name, int frames = 30) {
        kl::GameObject* button = FindInScene(engine, name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->activeInHierarchy()) << name << " is not shown";
        button->GetComponent<kl::Button>()->Click();
        engine.StepFixed(frames);
    }

    // Walks to the rod, casts with Space, lets the line run out and closes the result with Return. `catches` fish that
    // do not swim wait in the hook's path (the rest of the sea makes way either way, so that the hook is not filled
    // before the line runs out). Returns the trip's best depth.
    int Trip(kl::Engine& engine, int catches) {
        Walk(engine, "A");
        EXPECT_EQ(PlayerMove::Instance()->station, Station::Rod) << "the character is not at the rod";
        Press(engine, "Space");
        EXPECT_TRUE(GameStatus::Instance()->isFishing) << "Space at the rod did not cast";
        if (!GameStatus::Instance()->isFishing) return 0;
        FishingLogic& logic = *FishingLogic::Instance();
        engine.StepFixed(60);
        for (auto& list : FishManager::Instance->fishLists)
            for (auto& h : list.fishs)
                if (FishBase* other = h.Get()) kl::Destroy(other->gameObject());
        engine.StepFixed();
        for (int n = 0; n < catches; ++n) {
            FishBase* fish = FishManager::Instance->CreateFish(*WeakFish());
            EXPECT_NE(fish, nullptr);
            engine.StepFixed();
            fish->speedAdd = 0;
            fish->health = 1;
            if (auto* swimmer = dynamic_cast<FishMove*>(fish)) swimmer->waitTime = 1000;
            kl::Vec3 hp = logic.hook()->transform().position();
            fish->transform().SetPosition({hp.x, std::min(hp.y - 2.5f, -9.0f) - 3.0f * n, 0});
        }
        for (int i = 0; i < 60 * 40 && GameStatus::Instance()->isFishing; ++i) engine.StepFixed();
        EXPECT_FALSE(GameStatus::Instance()->isFishing) << "the trip never ended";
        ResultView* result = ResultView::Instance();
        for (int i = 0; i < 120 && !result->listingDone(); ++i) engine.StepFixed();
        EXPECT_TRUE(result->content->activeSelf()) << "no result after the trip";
        Press(engine, "Return");
        EXPECT_FALSE(result->content->activeSelf());
        engine.StepFixed(30);
        return static_cast<int>(logic.maxDepth);
    }

    // Presses the hub's sea-map button, taps the marker of `area` and presses Enter (Go); returns once the new
    // sea's scene is entered.
    static void SailTo(kl::Engine& engine, int area) {
        ASSERT_NO_FATAL_FAILURE(HubButton(engine, "BtnMap", 20));
        MapView* map = MapView::Instance();
        ASSERT_TRUE(map && map->content->activeSelf()) << "the sea map did not open";
        map->items[area]->ClickItem();
        ASSERT_TRUE(map->btnGo->gameObject()->activeInHierarchy()) << "sea " << area << " is not open to sail to";
        Press(engine, "Return");
        const int entries = AreaManager::single().entries;
        for (int i = 0; i < 60 * 10 && AreaManager::single().entries == entries; ++i) engine.StepFixed();
        ASSERT_GT(AreaManager::single().entries, entries) << "no sea was entered";
        engine.StepFixed(60);
    }
};

TEST_F(ProgressionPlaythroughTest, ANewPlayerEarnsUpgradesWearsFillsTheAlbumSailsAndKeepsItAllAcrossARestart) {
    const ConfigInit& config = ConfigInit::Instance();
    int money = 0, bayDepth = 0, reefCoins = 0, bait = 0;
    std::vector<int> albums, boxes;
    {
        kl::Engine engine;
        Launch(engine);
        GameData& data = GameData::single();
        ASSERT_EQ(data.Money(), 0) << "a new player starts without coins";
        ASSERT_EQ(DeckModels(engine), (std::pair<std::string, std::string>{"skin_0", "ship_0"}));

        // Two trips with two fish on the hook each (one short of a full hook), the line of the first rod paid out
        // to the end.
        const int firstDepth = Trip(engine, 2);
        EXPECT_GE(firstDepth, 25);
        EXPECT_GE(Trip(engine, 2), 25);
        ASSERT_GE(data.FishCount(), 1) << "the trip brought nothing home";
        const int catchId = data.FishDatas().front().id;

        // Scrape what was caught at the bench, then feed the meat at the feeding spot until a customer pays.
        ScrapeView* scrape = OpenTheBench(engine);
        ASSERT_NE(scrape, nullptr) << "the bench did not open the scraping screen";
        while (data.FishCount() > 0 || scrape->nowFishObj.Get()) {
            ASSERT_NO_FATAL_FAILURE(ScrapeTheFish(engine, *scrape));
            Press(engine, data.FishCount() > 0 ? "Return" : "Escape");
            engine.StepFixed(30);
        }
        engine.StepFixed(60);
        ASSERT_FALSE(scrape->IsOpen());
        ASSERT_GE(data.FishMeatCount(), 1);
        Walk(engine, "D");
        ASSERT_EQ(PlayerMove::Instance()->station, Station::FeedingSpot);
        CoinRewardView* popup = nullptr;
        for (int piece = 0; piece < 12 && data.FishMeatCount() > 0 && !(popup && popup->pending()); ++piece) {
            FeedOnePiece(engine);
            engine.StepFixed(120);
            popup = CoinRewardView::Instance();
        }
        ASSERT_TRUE(popup && popup->pending())
            << "no customer paid; meat " << data.FishMeatCount() << ", hunger " << data.CustHunger();
        Press(engine, "Return");
        engine.StepFixed(60);
        const int earned = data.Money();
        ASSERT_GT(earned, 0) << "the customer paid nothing";

        // The album knows the catch.
        ASSERT_NO_FATAL_FAILURE(HubButton(engine, "BtnAlbum"));
        AlbumView* album = AlbumView::Instance();
        ASSERT_TRUE(album && album->content->activeSelf()) << "the album did not open";
        const auto& page = album->PageRecords();
        auto at = std::find_if(page.begin(), page.end(), [&](const IFishConfig* r) { return r->id == catchId; });
        ASSERT_NE(at, page.end()) << "the catch is not on the fish page";
        EXPECT_TRUE(AlbumView::Known(**at, AlbumView::kFishPage));
        Press(engine, "Escape");
        engine.StepFixed(30);

        // The coins buy the first levels of the knife, the rod, the hook and its material; deeper than 120 m (as
        // many trips later) the sinker and the lamp sell too.
        ASSERT_NO_FATAL_FAILURE(HubButton(engine, "BtnShop"));
        ShopView* shop = ShopView::Instance();
        ASSERT_TRUE(shop && shop->content->activeSelf()) << "the shop did not open";
        auto buy = [&](Kind kind) {
            SCOPED_TRACE(static_cast<int>(kind));
            shop->tabButtons[static_cast<int>(kind)]->Click();
            engine.StepFixed(30);
            const int level = LevelOf(data, kind), before = data.Money();
            Press(engine, "Return");
            EXPECT_EQ(LevelOf(data, kind), level + 1) << "Enter did not upgrade";
            EXPECT_LT(data.Money(), before) << "the upgrade cost nothing";
        };
        int spent = 0;
        for (Kind kind : {Kind::Knife, Kind::Rod, Kind::Hook, Kind::HookMaterial}) {
            const int before = data.Money();
            buy(kind);
            spent += before - data.Money();
        }
        EXPECT_LE(spent, earned) << "the shop sold on credit";
        shop->tabButtons[static_cast<int>(Kind::Sinker)]->Click();
        engine.StepFixed(30);
        EXPECT_TRUE(shop->shopContent->locked->activeInHierarchy()) << "the sinker sells before its depth";
        Press(engine, "Escape");
        engine.StepFixed(30);
        data.SetMaxDepth(130);
        data.AddMoney(100);
        ASSERT_NO_FATAL_FAILURE(HubButton(engine, "BtnShop"));
        buy(Kind::Sinker);
        buy(Kind::Light);
        Press(engine, "Escape");
        engine.StepFixed(30);
        EXPECT_FALSE(shop->content->activeSelf());
        for (Kind kind : {Kind::Knife, Kind::Rod, Kind::Hook, Kind::HookMaterial, Kind::Sinker, Kind::Light})
            EXPECT_EQ(LevelOf(data, kind), 2) << static_cast<int>(kind);

        // The next trip carries the longer line and goes deeper than the first one.
        const int secondDepth = Trip(engine, 0);
        EXPECT_EQ(FishingLogic::Instance()->rodConfig.length, config.GetRodConfigData(2)->length);
        EXPECT_GT(secondDepth, firstDepth) << "the upgraded gear did not go deeper";

        // At 300 m (the bay's best after many trips) the sunhat angler and the second boat are there for the
        // taking: claimed and worn, the deck changes character and boat.
        data.SetMaxDepth(320);
        ASSERT_NO_FATAL_FAILURE(HubButton(engine, "BtnSkin", 40));
        SkinView* skins = SkinView::Instance();
        ASSERT_TRUE(skins && skins->content->activeSelf()) << "the skins did not open";
        skins->skinRole->ClickItem(1);
        engine.StepFixed(10);
        skins->skinRole->btnGet->Click();  // claim
        skins->skinRole->btnGet->Click();  // wear
        engine.StepFixed(2);
        EXPECT_EQ(data.RoleId(), 1);
        skins->btnImage[1]->GetComponent<kl::Button>()->Click();
        engine.StepFixed(40);
        skins->skinShip->ClickRight();
        engine.StepFixed(40);
        ASSERT_EQ(skins->skinShip->nowShip, 1);
        skins->skinShip->btnGet->Click();
        skins->skinShip->btnGet->Click();
        engine.StepFixed(2);
        EXPECT_EQ(data.ShipId(), 1);
        EXPECT_EQ(DeckModels(engine), (std::pair<std::string, std::string>{"skin_1", "ship_1"}));
        Press(engine, "Escape");
        engine.StepFixed(30);
        EXPECT_FALSE(skins->content->activeSelf());

        // Enough catches for the first star box: it pays its coins (with the skins' income bonus) and bait once.
        for (const auto& [id, record] : config.FishConfigs())
            if (data.Albums().size() < 12 && record.type == static_cast<int>(GameConfig::FishType::Fish) &&
                std::find(data.Albums().begin(), data.Albums().end(), id) == data.Albums().end())
                data.Albums().push_back(id);
        ASSERT_NO_FATAL_FAILURE(HubButton(engine, "BtnAlbum"));
        ASSERT_FALSE(album->boxs.empty());
        ASSERT_FALSE(config.StarRewardConfig().empty());
        const IStarRewardConfig& first = config.StarRewardConfig().front();
        const int boxCoins = first.rewards.count(static_cast<int>(GameConfig::PropType::Money))
                                 ? first.rewards.at(static_cast<int>(GameConfig::PropType::Money))
                                 : 0;
        const int boxBait = first.rewards.count(static_cast<int>(GameConfig::PropType::Bait))
                                ? first.rewards.at(static_cast<int>(GameConfig::PropType::Bait))
                                : 0;
        ASSERT_GT(boxCoins, 0) << "the bay's first box pays coins";
        ASSERT_GE(album->totleGetedStars, first.condition);
        const int coinsBefore = data.Money(), baitBefore = data.Bait();
        album->boxs[0].Get()->GetComponent<kl::Button>()->Click();
        engine.StepFixed(10);
        EXPECT_EQ(data.Money(), coinsBefore + AlbumView::BoxCoins(boxCoins, data.Buff().roleBf, data.Buff().shipBf));
        EXPECT_GT(data.Money(), coinsBefore + boxCoins) << "the skins' bonus was not paid";
        EXPECT_EQ(data.Bait(), baitBefore + boxBait);
        EXPECT_EQ(album->boxs[0].Get()->GetComponent<kl::UIImage>()->sprite, album->spBoxs[1]);
        album->boxs[0].Get()->GetComponent<kl::Button>()->Click();  // opened: it pays no more
        engine.StepFixed(10);
        EXPECT_EQ(data.Money(), coinsBefore + AlbumView::BoxCoins(boxCoins, data.Buff().roleBf, data.Buff().shipBf));
        Press(engine, "Escape");
        engine.StepFixed(20);
        Press(engine, "Escape");
        engine.StepFixed(30);

        // 320 m opens the reef: the announcements fly their icons to the hub, then the boat sails there and back.
        UnlockView::Instance()->CheckUnlock();
        engine.StepFixed(60 * 12);
        bayDepth = data.MaxDepth();
        money = data.Money();
        ASSERT_NO_FATAL_FAILURE(SailTo(engine, 1));
        EXPECT_EQ(AreaManager::single().CurrentArea, 1);
        EXPECT_EQ(data.MaxDepth(), 0) << "the reef starts from its own record";
        EXPECT_EQ(DeckModels(engine), (std::pair<std::string, std::string>{"skin_1", "ship_1"}))
            << "the skins are the account's, worn in every sea";
        data.AddMoney(42);
        reefCoins = data.Money();
        ASSERT_NO_FATAL_FAILURE(SailTo(engine, 0));
        EXPECT_EQ(data.Money(), money) << "back in the bay with the bay's coins";
        EXPECT_EQ(data.MaxDepth(), bayDepth);
        EXPECT_EQ(LevelOf(data, Kind::Rod), 2) << "the bay's gear";
        albums = data.Albums();
        boxes = data.StarsBoxs();
        bait = data.Bait();
        kelpline::GameDefinition().shutdown();
    }

    // A restart on the same data folder: the bay, its gear, album and boxes, the worn skins and the reef's coins.
    Fresh();
    kl::Engine engine;
    Launch(engine);
    GameData& data = GameData::single();
    EXPECT_EQ(AreaManager::single().CurrentArea, 0);
    EXPECT_EQ(data.Money(), money);
    EXPECT_EQ(data.Bait(), bait);
    EXPECT_EQ(data.MaxDepth(), bayDepth);
    for (Kind kind : {Kind::Knife, Kind::Rod, Kind::Hook, Kind::HookMaterial, Kind::Sinker, Kind::Light})
        EXPECT_EQ(LevelOf(data, kind), 2) << static_cast<int>(kind);
    EXPECT_EQ(data.Albums(), albums);
    EXPECT_EQ(data.StarsBoxs(), boxes);
    EXPECT_FALSE(boxes.empty());
    EXPECT_EQ(data.RoleId(), 1);
    EXPECT_EQ(data.ShipId(), 1);
    EXPECT_EQ(DeckModels(engine), (std::pair<std::string, std::string>{"skin_1", "ship_1"}));
    ASSERT_NE(data.GetMap(1), nullptr);
    auto reef = DataCenter::instance().LoadFileDataChecked(GameData::MapFileName("local", 1), true);
    ASSERT_EQ(reef.status, SaveFileStatus::Ok);
    EXPECT_EQ(FromJsonText<DataMap>(reef.text).value_or(DataMap{}).money, reefCoins);
}

// Every screen the hub's buttons open, at both phone sizes and in both languages, for a player deep enough that
// every button is unlocked: each button opens a screen of its own on top (not "Coming soon"), Escape closes it and
// leaves nothing open behind, no picture is missing, and the hub's buttons do not overlap.
// A hub button's rectangle on the canvas (reference units).
kl::Rect CanvasRect(kl::GameObject* go) {
    auto* rt = go->GetComponent<kl::RectTransform>();
    kl::Rect r = rt->rect();
    kl::Affine2 m = rt->CanvasMatrix();
    kl::Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

class HubScreensPlaythroughTest : public GameLaunchTest<::testing::TestWithParam<PhoneShot>> {};

TEST_P(HubScreensPlaythroughTest, EveryHubButtonOpensItsOwnScreenThatEscapeCloses) {
    const PhoneShot shot = GetParam();
    const std::string size = shot.Suffix();
    DataCenter::instance().SetString("LanguageName", shot.language);
    LogCapture log;
    kl::Engine engine;
    auto device = kl::RenderDevice::CreateHeadless(shot.width, shot.height);
    ASSERT_NO_FATAL_FAILURE(Launch(engine));
    GameData& data = GameData::single();
    data.SetMaxDepth(700);
    data.AddMoney(5000);
    // As the result of the trip that went this deep closes: the hub comes back and the announcements fly.
    MainView* hub = MainView::Instance();
    ASSERT_NE(hub, nullptr);
    hub->Show();
    UnlockView::Instance()->CheckUnlock();
    engine.StepFixed(60 * 14);
    std::vector<std::string> tips;
    hub->showTip = [&tips](const std::string& text) { tips.push_back(text); };
    auto picture = [&](const std::string& name) {
        TakePicture(engine, *device, "kelpline_hubscreens_" + name + "_" + size + ".png");
    };
    picture("deck");

    const std::vector<std::string> buttons = {"BtnShop", "BtnSkin", "BtnAlbum",  "BtnNotice",
                                              "BtnMap",  "BtnTask", "BtnSetting"};
    std::vector<kl::GameObject*> shown;
    for (const std::string& name : buttons) {
        SCOPED_TRACE(name);
        kl::GameObject* button = FindInScene(engine, name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->activeInHierarchy()) << "not shown at 700 m";
        if (!button->activeInHierarchy()) continue;
        shown.push_back(button);
        ASSERT_TRUE(ViewStack::OpenViews().empty()) << "a screen is open before the button is pressed";
        tips.clear();
        button->GetComponent<kl::Button>()->Click();
        engine.StepFixed(40);
        ViewBase* top = ViewStack::Top();
        EXPECT_NE(top, nullptr) << "the button opened nothing";
        for (const std::string& tip : tips) EXPECT_EQ(tip.find("oming soon"), std::string::npos) << tip;
        EXPECT_LE(ViewStack::OpenViews().size(), 1u) << "two screens opened at once";
        if (!top) continue;
        picture(name.substr(3));
        for (int i = 0; i < 3 && ViewStack::AnyOpen(); ++i) {
            kl::InputScript::Parse("0 key_down Escape\n1 key_up Escape\n", "hub").Play();
            engine.StepFixed(40);
        }
        EXPECT_TRUE(ViewStack::OpenViews().empty()) << "Escape left a screen open";
    }
    // The hub's side buttons, the festival's among them, sit apart at this size.
    for (const char* name : {"BtnDoubleBag", "BtnDuanWu", "BtnLongMen"})
        if (kl::GameObject* button = FindInScene(engine, name); button && button->activeInHierarchy())
            shown.push_back(button);
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            kl::Rect a = CanvasRect(shown[i]), b = CanvasRect(shown[j]);
            bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
            EXPECT_TRUE(apart) << shown[i]->name << " overlaps " << shown[j]->name;
        }
    for (const std::string& line : log.At(kl::LogLevel::Warning))
        EXPECT_EQ(line.find("render: missing sprite"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, HubScreensPlaythroughTest, PhoneShots());

}  // namespace
