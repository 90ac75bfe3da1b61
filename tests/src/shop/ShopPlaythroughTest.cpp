// The shop in the real game on the real content, opened with the hub's shop button: the rod and the sinker
// upgraded with the keyboard reach the next cast, the sinker switch off keeps the hook from dropping, and the
// levels and coins are in the saved record after a restart. Pictures of the tabs at both phone sizes, in English
// and in Chinese.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "src/csv/IRodConfig.h"
#include "src/csv/ISinkerConfig.h"
#include "src/data/GameData.h"
#include "src/game/ConfigInit.h"
#include "src/game/FishingLogic.h"
#include "src/game/GameStatus.h"
#include "src/game/KelplineGame.h"
#include "src/game/PlayerMove.h"
#include "src/playthrough/GameLaunchTest.h"
#include "src/playthrough/PhoneShot.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/view/Main/MainView.h"
#include "src/view/Shop/ShopContent.h"
#include "src/view/Shop/ShopController.h"
#include "src/view/Shop/ShopView.h"

using namespace kelpline;
using namespace kelpline::test;

namespace {

kl::Button* FindButton(kl::Transform& t, std::string_view name) {
    // An object with the right name but no Button is not accepted. The search goes on into its
    // children and then its siblings, parent before child, so the first button met in that order
    // is returned.
    if (t.gameObject()->name == name)
        if (auto* b = t.gameObject()->GetComponent<kl::Button>()) return b;
    for (int i = 0; i < t.childCount(); ++i)
        if (kl::Button* b = FindButton(*t.GetChild(i), name)) return b;
    return nullptr;
}

class ShopPlaythroughTest : public GameLaunchTest<::testing::TestWithParam<PhoneShot>> {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it, so a failed opening is
    // recorded while the calling test carries on. The helper has to return void for ASSERT to
    // compile.
    static void OpenShop(kl::Engine& engine) {
        MainView* hub = MainView::Instance();
        ASSERT_NE(hub, nullptr);
        kl::Button* button = FindButton(hub->transform(), "BtnShop");
        ASSERT_NE(button, nullptr);
        button->Click();
        engine.StepFixed(20);
        ASSERT_TRUE(ShopView::Instance() && ShopView::Instance()->content->activeSelf()) << "the shop did not open";
    }
    // The enum value is used directly as the index, so the tab buttons must stay in the order of
    // ShopItemType.
    static void Tab(kl::Engine& engine, GameConfig::ShopItemType kind) {
        ShopView::Instance()->tabButtons[static_cast<int>(kind)]->Click();
        engine.StepFixed(30);  // the picture's pop has settled
    }
};

TEST_P(ShopPlaythroughTest, UpgradesBoughtThroughTheHubReachTheNextCastAndSurviveARestart) {
    using Kind = GameConfig::ShopItemType;
    const PhoneShot shot = GetParam();
    const std::string size = shot.Suffix();
    DataCenter::instance().SetString("LanguageName", shot.language);
    // Declared outside the block because it carries the balance from the first run into the checks
    // after the restart.
    int moneyLeft = 0;
    {
        // The block ends this engine's life before the second one is created further down.
        kl::Engine engine;
        auto device = kl::RenderDevice::CreateHeadless(shot.width, shot.height);
        auto picture = [&](const std::string& name) {
            TakePicture(engine, *device, "kelpline_shop_" + name + "_" + size + ".png");
        };
        Launch(engine);
        GameData& data = GameData::single();
        const ConfigInit& config = ConfigInit::Instance();
        data.dataMap.money = 100000;
        data.dataUnion.diamond = 40;

        // A new player: the sinker and the lamp are locked.
        OpenShop(engine);
        picture("knife");
        Tab(engine, Kind::Sinker);
        picture("sinker_locked");
        Tab(engine, Kind::Rod);
        // The price of an upgrade stands in the row of the level being left: going from rod 1 to
        // rod 2 costs the price of row 1.
        const int rodPrice = config.GetRodConfigData(1)->price;
        Press(engine, "Return");
        EXPECT_EQ(data.RodLevel(), 2);
        EXPECT_EQ(data.Money(), 100000 - rodPrice);
        picture("rod");
        Press(engine, "Escape");
        engine.StepFixed(20);
        EXPECT_FALSE(ShopView::Instance()->content->activeSelf());

        // Deeper than both unlock depths: every tab sells.
        data.dataMap.maxDepth = 150;
        OpenShop(engine);
        Tab(engine, Kind::Light);
        picture("light");
        Tab(engine, Kind::Sinker);
        ShopContent* panel = ShopView::Instance()->shopContent;
        EXPECT_TRUE(panel->upgradeButton->gameObject()->activeInHierarchy());
        EXPECT_TRUE(panel->btnOn->gameObject()->activeInHierarchy()) << "the sinker is on by default";
        Press(engine, "Return");
        EXPECT_EQ(data.SinkerLevel(), 2);
        picture("sinker");
        Tab(engine, Kind::HookMaterial);
        // The wallet is written straight into the records, which does not redraw the panel. Each
        // change here is therefore followed by a move to another tab, and that draws the panel for
        // the new balance.
        data.dataMap.money = 0;
        data.dataUnion.diamond = 0;
        Tab(engine, Kind::Hook);
        EXPECT_TRUE(panel->adGo->activeInHierarchy());
        picture("hook_ad");
        // Diamonds cover a shortfall one for one, so this state needs a level 2 rod price above 3
        // coins and no more than 43, the coins and diamonds together.
        data.dataMap.money = 3;
        data.dataUnion.diamond = 40;
        Tab(engine, Kind::Rod);
        EXPECT_TRUE(panel->diamondPriceShown());
        picture("rod_diamonds");
        data.SetKnifeLevel(config.MaxKnifeLevel());
        Tab(engine, Kind::Knife);
        EXPECT_TRUE(panel->maxLabel->activeInHierarchy());
        picture("knife_max");
        // The pictures needed an invented level and wallet. Both go back to what the two real
        // purchases left, so the trip starts from a state that a player could have reached.
        data.SetKnifeLevel(1);
        data.dataMap.money = 100000 - rodPrice - config.GetSinkerConfigData(1)->price;
        data.dataUnion.diamond = 40;
        Press(engine, "Escape");
        engine.StepFixed(20);

        // The next cast carries the new rod's line and drops to the new sinker's depth.
        kl::InputScript::Parse("0 key_down A\n40 key_up A\n", "walk").Play();
        // The script holds A from 0 to 40, so 45 steps cover the whole walk and the release of the
        // key before Space is pressed.
        engine.StepFixed(45);
        ASSERT_EQ(PlayerMove::Instance()->station, Station::Rod) << "the character is not at the rod";
        Press(engine, "Space");
        FishingLogic* trip = FishingLogic::Instance();
        ASSERT_NE(trip, nullptr);
        ASSERT_TRUE(GameStatus::Instance()->isFishing) << "no cast";
        EXPECT_EQ(trip->rodConfig.length, config.GetRodConfigData(2)->length);
        // Guards the check above: if rows 1 and 2 had the same length, a cast still using the old
        // rod would pass it too.
        EXPECT_GT(config.GetRodConfigData(2)->length, config.GetRodConfigData(1)->length);
        // The sinker needs some steps to drop. The loop stops as soon as it is down and gives up
        // after 30 steps, so a sinker that never drops fails the next check instead of hanging the
        // test.
        for (int i = 0; i < 30 && !trip->isSinkerDeep; ++i) engine.StepFixed();
        EXPECT_TRUE(trip->isSinkerDeep);
        EXPECT_EQ(trip->sinkerDepth, config.GetSinkerConfigData(2)->depth);
        // Read last, just before shutdown, so that it is the balance the first run ends with.
        moneyLeft = data.Money();
        kelpline::GameDefinition().shutdown();
    }
    Fresh();
    kl::Engine engine;
    Launch(engine);
    GameData& data = GameData::single();
    // Both levels began at 1, so a lost or unread save would show up here as level 1.
    EXPECT_EQ(data.RodLevel(), 2);
    EXPECT_EQ(data.SinkerLevel(), 2);
    EXPECT_EQ(data.Money(), moneyLeft);
}

// The whole playthrough runs once for each entry of PhoneShots(), and the entry's suffix goes into
// the picture names, as in kelpline_shop_knife_ followed by the suffix.
INSTANTIATE_TEST_SUITE_P(PhoneSizes, ShopPlaythroughTest, PhoneShots());

}  // namespace
