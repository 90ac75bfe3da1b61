// The skins screen in the real game scene on the real content: the hub's button opens it, a character and a boat
// reached by depth in the bay are claimed and worn and the deck changes with them, and after a restart the deck
// still wears both.
// Pictures of the three tabs at both phone sizes, in English and in Chinese.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "src/data/GameData.h"
#include "src/game/SkinManager.h"
#include "src/playthrough/GameLaunchTest.h"
#include "src/playthrough/GameQueries.h"
#include "src/playthrough/PhoneShot.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/view/Main/MainView.h"
#include "src/view/Skin/SkinKnife.h"
#include "src/view/Skin/SkinRole.h"
#include "src/view/Skin/SkinShip.h"
#include "src/view/Skin/SkinView.h"

using namespace kelpline;
using namespace kelpline::test;

namespace {

// The names of the character and boat models the deck wears.
std::string DeckModel(kl::Engine& engine, bool role) {
    kl::GameObject* boat = FindInScene(engine, "Boat");
    auto* skins = boat ? boat->GetComponentInChildren<SkinManager>(true) : nullptr;
    kl::GameObject* model = skins ? (role ? skins->role.Get() : skins->ship.Get()) : nullptr;
    return model ? model->name : "<none>";
}
std::string DeckRole(kl::Engine& engine) { return DeckModel(engine, true); }
std::string DeckShip(kl::Engine& engine) { return DeckModel(engine, false); }

class SkinPlaythroughTest : public GameLaunchTest<::testing::TestWithParam<PhoneShot>> {};

TEST_P(SkinPlaythroughTest, TheHubOpensTheSkinsAndTheCharacterWornOnDeckSurvivesARestart) {
    const PhoneShot shot = GetParam();
    const std::string size = shot.Suffix();
    DataCenter::instance().SetString("LanguageName", shot.language);
    {
        kl::Engine engine;
        auto device = kl::RenderDevice::CreateHeadless(shot.width, shot.height);
        Launch(engine);
        GameData& data = GameData::single();
        data.SetMaxDepth(300);  // the bay's sunhat angler asks for 150 m, its skiff for 250 m
        data.SetKnifeLevel(7);
        data.SetSelectKnifeLevel(7);
        EXPECT_EQ(DeckRole(engine), "skin_0");
        EXPECT_EQ(DeckShip(engine), "ship_0");

        kl::GameObject* button = FindInScene(engine, "BtnSkin");
        ASSERT_NE(button, nullptr);
        button->GetComponent<kl::Button>()->Click();
        engine.StepFixed(40);
        SkinView* view = SkinView::Instance();
        ASSERT_TRUE(view && view->content->activeSelf());
        auto picture = [&](const std::string& what) {
            TakePicture(engine, *device, "kelpline_skins_" + what + "_" + size + ".png");
        };

        SkinRole* role = view->skinRole;
        role->ClickItem(1);
        engine.StepFixed(10);
        picture("roles");
        role->btnGet->Click();  // claim
        role->btnGet->Click();  // wear
        engine.StepFixed(2);
        EXPECT_EQ(data.RoleId(), 1);
        EXPECT_EQ(DeckRole(engine), "skin_1") << "the character on deck changed with the event";

        engine.StepFixed(60 * 4);  // the claim's tip fades
        view->btnImage[1]->GetComponent<kl::Button>()->Click();
        engine.StepFixed(40);
        view->skinShip->ClickRight();
        engine.StepFixed(40);
        view->skinShip->btnGet->Click();  // claim
        view->skinShip->btnGet->Click();  // wear
        engine.StepFixed(2);
        EXPECT_EQ(DeckShip(engine), "ship_1");
        engine.StepFixed(60 * 4);
        view->skinShip->ClickRight();  // the trawler, for an advertisement
        engine.StepFixed(40);
        picture("ships");

        view->btnImage[2]->GetComponent<kl::Button>()->Click();
        engine.StepFixed(10);
        view->skinKnife->ClickRight();  // the locked third tier
        engine.StepFixed(4);
        picture("knives");

        Press(engine, "Escape");
        engine.StepFixed(30);
        EXPECT_FALSE(view->content->activeSelf());
    }
    if (shot.height != 1920 || std::string(shot.language) != "English") return;  // one restart is enough
    Fresh();
    kl::Engine engine;
    Launch(engine);
    EXPECT_EQ(GameData::single().RoleId(), 1);
    EXPECT_EQ(GameData::single().ShipId(), 1);
    EXPECT_EQ(DeckRole(engine), "skin_1");
    EXPECT_EQ(DeckShip(engine), "ship_1");
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, SkinPlaythroughTest, PhoneShots());

}  // namespace
