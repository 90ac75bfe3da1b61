// The aquarium's popups and cards in the real game: a won egg kept, queued or refused when the aquarium is full,
// the capacity upgrade, the earning-time card at its limit, the album's chances, the hub's egg hint and button,
// and the way back to the sea.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/TextDrawer.h"
#include "engine/ui/Text.h"
#include "src/aquarium/AquariumFixture.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/game/AquariumItem.h"
#include "src/game/FishingLogic.h"
#include "src/game/GameStatus.h"
#include "src/modules/localization/LocalInit.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/view/Aquarium/AquariumAlbumItem.h"
#include "src/view/Aquarium/AquariumAlbumView.h"
#include "src/view/Aquarium/AquariumView.h"
#include "src/view/Aquarium/CapacityView.h"
#include "src/view/Aquarium/CardAddTime.h"
#include "src/view/Aquarium/EggView.h"
#include "src/view/Aquarium/OfflineGenView.h"
#include "src/view/Common/DeveloperPanel.h"
#include "src/view/Main/MainView.h"
#include "src/view/ViewStack.h"

using namespace kelpline;
using namespace kelpline::test;

namespace {

class AquariumScreensTest : public AquariumFixture {
protected:
    EggView* Eggs() { return ViewStack::Find<EggView>(); }
    CapacityView* Capacity() { return ViewStack::Find<CapacityView>(); }
    static void WinEgg(int kind) { EventManager::Single().InvokeEvent(EventKeys::show_egg, kind); }
    // Fills the aquarium with waiting eggs up to its capacity.
    static void Fill() {
        AquariumData& aq = data().dataUnion.aquariumData;
        aq.eggs.assign(static_cast<size_t>(data().AllCapacity()), EggValue{0, 0, ""});
    }
};

TEST_F(AquariumScreensTest, WonEggsAreOfferedOneAfterTheOtherAndKeptOnesAreSavedAsWaitingEggs) {
    Start();
    WinEgg(1);  // a customer's egg
    WinEgg(2);  // and one caught while the first is on screen
    engine.StepFixed(20);
    ASSERT_TRUE(Eggs()->content->activeSelf());
    EXPECT_EQ(Eggs()->eggId, 1);
    EXPECT_EQ(Eggs()->txtName->text(), "Dragon Egg");
    TapKey(kl::KeyCode::Return);  // keep
    EXPECT_TRUE(Logged("提示：The egg is waiting for you in the aquarium"));
    StepSeconds(0.5f);
    ASSERT_TRUE(Eggs()->content->activeSelf()) << "the second egg follows";
    EXPECT_EQ(Eggs()->eggId, 2);
    TapKey(kl::KeyCode::Escape);  // discard this one
    StepSeconds(0.5f);
    EXPECT_FALSE(Eggs()->content->activeSelf());
    AquariumData saved = Reloaded();
    ASSERT_EQ(saved.eggs.size(), 1u);
    EXPECT_EQ(saved.eggs[0], (EggValue{1, 0, ""}));
}

TEST_F(AquariumScreensTest, AnEggCaughtOnATripPausesTheTripUnderItsPopup) {
    Start();
    FishingLogic* trip = FishingLogic::Instance();
    ASSERT_NE(trip, nullptr);
    GameStatus::Instance()->isFishing = true;
    trip->signals.showEggView.Emit(0);
    engine.StepFixed(20);
    ASSERT_TRUE(Eggs()->content->activeSelf());
    EXPECT_EQ(kl::Time::timeScale(), 0.0f);
    Eggs()->ClickConform();
    StepSeconds(0.5f);
    EXPECT_EQ(kl::Time::timeScale(), 1.0f);
    GameStatus::Instance()->isFishing = false;
    EXPECT_EQ(Reloaded().eggs.size(), 1u);
}

TEST_F(AquariumScreensTest, AFullAquariumOffersMoreRoomAndKeepsTheEggOfferedUntilThereIsSome) {
    Start();
    Fill();
    WinEgg(0);
    engine.StepFixed(20);
    Eggs()->ClickConform();
    engine.StepFixed(20);
    ASSERT_TRUE(Capacity()->content->activeSelf()) << "the upgrade, over the egg";
    EXPECT_TRUE(Eggs()->content->activeSelf());
    EXPECT_EQ(Capacity()->txtNumber->text(), "5 >> 6");
    EXPECT_EQ(Capacity()->cast, 10000);

    // Too few diamonds: a tip and nothing else.
    Capacity()->ClickAddCapacity(false);
    EXPECT_TRUE(Logged("提示：Not enough diamonds"));
    EXPECT_EQ(data().CapacityAdd(), 0);

    data().AddDiamond(10500);
    TapKey(kl::KeyCode::Return);  // buy with diamonds
    StepSeconds(0.4f);
    EXPECT_FALSE(Capacity()->content->activeSelf());
    DataUnion saved = ReloadedUnion();
    EXPECT_EQ(saved.aquariumData.capacityAdd, 1);
    EXPECT_EQ(saved.diamond, 500);
    Eggs()->ClickConform();  // now there is room
    EXPECT_EQ(Reloaded().eggs.size(), 6u);
    // An egg won while the popup closes is offered next, not lost.
    WinEgg(2);
    StepSeconds(0.5f);
    ASSERT_TRUE(Eggs()->content->activeSelf());
    EXPECT_EQ(Eggs()->eggId, 2);
    Eggs()->ClickDiscard();
    StepSeconds(0.5f);

    // With every upgrade bought: the aquarium is full for good and the egg stays offered.
    data().SetCapacityAdd(10);
    Fill();
    WinEgg(3);
    StepSeconds(0.5f);
    ASSERT_TRUE(Eggs()->content->activeSelf());
    Eggs()->ClickConform();
    engine.StepFixed(20);
    EXPECT_TRUE(Logged("提示：The aquarium is full. Expand it or sell a fish first."));
    EXPECT_FALSE(Capacity()->content->activeSelf());
    EXPECT_TRUE(Eggs()->content->activeSelf());
    EXPECT_EQ(static_cast<int>(data().Eggs().size()), 15);
}

TEST_F(AquariumScreensTest, TheAquariumHidesWhatCanNoLongerBeBoughtOrLengthened) {
    Start();
    data().SetCapacityAdd(10);
    data().SetMaxGenTime(330);
    Enter();
    auto* view = ViewStack::Find<AquariumView>();
    EXPECT_FALSE(view->btnAddCapacity->activeSelf());
    view->ClickAddTime();
    CardAddTime* card = view->cardAddTime;
    EXPECT_EQ(card->txtTime->text(), "330min >> 360min");
    ASSERT_TRUE(card->btnAdd->activeSelf());
    card->ClickAdd();  // the advertisement
    EXPECT_EQ(Reloaded().maxGenTime, 360);
    EXPECT_EQ(card->txtTime->text(), "Upper limit");
    EXPECT_FALSE(card->btnAdd->activeSelf());
    EXPECT_EQ(view->txtMaxGenTime->text(), "Longest earning time: <color=#7CFF6B>360</color>min");
}

TEST_F(AquariumScreensTest, TheAquariumsTextsFollowAChangeOfLanguage) {
    Start();
    Enter();
    auto* view = ViewStack::Find<AquariumView>();
    LocalInit* texts = LocalInit::Instance();
    texts->language = SystemLanguage::ChineseSimplified;
    texts->Refresh();
    engine.StepFixed();
    auto* back = view->closeButton->transform().Find("Label")->gameObject()->GetComponent<kl::Text>();
    EXPECT_EQ(back->text(), "去钓鱼");
    EXPECT_EQ(view->txtCapacity->text().rfind("容量", 0), 0u) << view->txtCapacity->text();
    texts->language = SystemLanguage::English;
    texts->Refresh();
    EXPECT_EQ(view->txtCapacity->text().rfind("Capacity", 0), 0u);
}

TEST_F(AquariumScreensTest, TheAlbumShowsASpeciesChanceOnlyOnceItHatched) {
    species =
        "901,am_clown,0,60,3,6,0,300,25,1,1,1\r\n902,am_tang,1,60,4,8,0,450,75,1,1,1\r\n"
        "903,am_koi,0,60,8,9,1,450,10,1,1,1\r\n";
    Start();
    data().dataUnion.aquariumData.unlocked = {901};
    Enter();
    auto* album = ViewStack::Find<AquariumAlbumView>();
    album->Show();
    engine.StepFixed(20);
    ASSERT_EQ(album->fishItems.size(), 3u);
    AquariumAlbumItem* hatched = album->fishItems[0];
    AquariumAlbumItem* never = album->fishItems[1];
    EXPECT_EQ(hatched->txtGailv->text(), "Hatch chance 25%");
    EXPECT_EQ(hatched->txtName->text(), "Common·Pet Clownfish");
    EXPECT_EQ(hatched->txtGen->text(), "3 ~ 6");
    EXPECT_EQ(never->txtGailv->text(), "");
    EXPECT_EQ(never->txtName->text(), "");
    EXPECT_EQ(never->txtGen->text(), "? ~ ??");
    EXPECT_TRUE(hatched->gameObject()->activeSelf());
    EXPECT_FALSE(album->fishItems[2]->gameObject()->activeSelf()) << "another egg kind's species";
    album->ClickEggType(1);
    EXPECT_TRUE(album->fishItems[2]->gameObject()->activeSelf());
    EXPECT_FALSE(hatched->gameObject()->activeSelf());
    // Chances are whole per cents, halves to even.
    EXPECT_EQ(AquariumAlbumItem::ChanceText(1, 8), "12%");
    EXPECT_EQ(AquariumAlbumItem::ChanceText(3, 8), "38%");
}

// Opened from the sea, not only from inside the aquarium, every card shows its species' model; it is filled with
// the state before the screen's texts are prepared, so the first opening finds them made.
TEST_F(AquariumScreensTest, TheAlbumOpenedFromTheSeaShowsEverySpeciesModel) {
    Start();
    auto* album = ViewStack::Find<AquariumAlbumView>();
    ASSERT_NE(album, nullptr);
    ASSERT_FALSE(album->fishItems.empty()) << "filled before its first opening";
    album->Show();
    engine.StepFixed(20);
    for (AquariumAlbumItem* item : album->fishItems) EXPECT_GT(item->icon->childCount(), 0) << item->config->id;
}

TEST_F(AquariumScreensTest, TheHubHintsAtAReadyEggWithinTenSeconds) {
    Start();
    MainView* hub = MainView::Instance();
    data().dataUnion.aquariumData.eggs = {{0, 101, Ago(55)}};  // 60 s of incubation
    StepSeconds(10.5f);
    EXPECT_FALSE(hub->eggTip->activeSelf());
    Advance(5);
    StepSeconds(10.1f);
    EXPECT_TRUE(hub->eggTip->activeSelf());
    data().dataUnion.aquariumData.eggs.clear();
    StepSeconds(10.1f);
    EXPECT_FALSE(hub->eggTip->activeSelf());
}

TEST_F(AquariumScreensTest, TheHubButtonEntersTheAquariumAndEscapeGoesBackToTheSameSea) {
    Start();
    AreaManager& areas = AreaManager::single();
    const int area = areas.CurrentArea;
    const int entries = areas.entries;
    data().AddDiamond(77);  // an account change not saved yet still reaches the aquarium
    MainView::Instance()->ClickAquarium();
    for (int i = 0; i < 300 && areas.entries == entries; ++i) engine.StepFixed();
    ASSERT_EQ(areas.entries, entries + 1);
    engine.StepFixed(10);
    ASSERT_NE(AquariumLogic::Instance(), nullptr);
    EXPECT_TRUE(areas.inAquarium);
    EXPECT_EQ(data().Diamond(), 77);
    EXPECT_EQ(areas.CurrentArea, area);
    auto* view = ViewStack::Find<AquariumView>();
    ASSERT_TRUE(view->content->activeSelf());
    EXPECT_FALSE(MainView::Instance() && MainView::Instance()->gameObject()->activeInHierarchy());

    TapKey(kl::KeyCode::Escape);
    for (int i = 0; i < 300 && areas.entries == entries + 1; ++i) engine.StepFixed();
    ASSERT_EQ(areas.entries, entries + 2);
    engine.StepFixed(10);
    EXPECT_FALSE(areas.inAquarium);
    EXPECT_EQ(areas.CurrentArea, area);
    EXPECT_EQ(DataCenter::instance().GetInt(AreaManager::kAreaIndexKey), area);
    EXPECT_EQ(AquariumLogic::Instance(), nullptr);
    ASSERT_NE(MainView::Instance(), nullptr);
}

// In developer mode the aquarium has buttons for an egg of each kind and for an empty aquarium; players never see
// them.
TEST_F(AquariumScreensTest, TheDeveloperButtonsAddEggsAndEmptyTheAquariumInDeveloperModeOnly) {
    Start();
    Enter();
    AquariumView* view = ViewStack::Find<AquariumView>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->developerPanel->activeInHierarchy()) << "a player sees the developer buttons";
    DeveloperPanel::enabled = true;
    view->Show();
    const bool shown = view->developerPanel->activeInHierarchy();
    auto press = [&](const char* name) {
        view->developerPanel->transform().Find(name)->gameObject()->GetComponent<kl::Button>()->Click();
        engine.StepFixed(2);
    };
    press("Dev_2");
    press("Dev_0");
    DeveloperPanel::enabled = false;
    EXPECT_TRUE(shown);
    AquariumData saved = Reloaded();
    ASSERT_EQ(saved.eggs.size(), 2u);
    EXPECT_EQ(saved.eggs[0].id, 2);
    EXPECT_EQ(saved.eggs[1].id, 0);
    EXPECT_EQ(AquariumLogic::Instance()->eggs.size(), 2u) << "the eggs are in the tank";
    press("Dev_4");  // Clear
    EXPECT_TRUE(Reloaded().eggs.empty());
    EXPECT_TRUE(AquariumLogic::Instance()->eggs.empty());
}

// The popups whose read-outs are set as they open (the earnings while away, the capacity upgrade) have those words
// made with the rest of their pictures, before they are needed: their first frame makes none.
TEST_F(AquariumScreensTest, PopupsThatSetTheirTextsAsTheyOpenMakeNoWordsInTheirFirstFrame) {
    auto device = kl::RenderDevice::CreateHeadless(270, 480);  // small: a software renderer draws every frame
    kl::RenderSystem render(engine, *device);                   // as in the game
    Start();
    AquariumData& aq = data().dataUnion.aquariumData;
    aq.fishs = {{101, 4}, {102, 6}};
    aq.allGen = 220;
    aq.lastGetTime = Ago(37 * 60);
    Enter();
    struct Case {
        const char* name;
        std::function<void()> show, hide;
    };
    auto* away = ViewStack::Find<OfflineGenView>();
    ASSERT_NE(away, nullptr);
    ASSERT_NE(Capacity(), nullptr);
    for (const Case& c : {Case{"earnings while away", [&] { away->Show(); }, [&] { away->HideWithoutAnim(); }},
                          Case{"capacity", [&] { Capacity()->Show(); }, [&] { Capacity()->HideWithoutAnim(); }}}) {
        SCOPED_TRACE(c.name);
        const size_t words = kl::TextTextureCount();
        c.show();
        engine.StepFixed();
        EXPECT_EQ(kl::TextTextureCount(), words);
        c.hide();
        engine.StepFixed(2);
    }
}

}  // namespace
