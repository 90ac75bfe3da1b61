// The sea map: markers, locks and their requirement, the first opening's hand, the advertisement unlock, the
// keyboard, and the saves it makes (see MapFixture for the four seas).
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/data/FolderLock.h"
#include "src/map/MapFixture.h"
#include "src/modules/ScriptedAds.h"
#include "src/modules/localization/LocalInit.h"
#include "src/view/Map/MapItem.h"
#include "src/view/Map/MapView.h"
#include "src/view/ViewFocus.h"
#include "src/view/ViewStack.h"

using namespace kelpline;

using namespace kl;
using namespace kl::test;

namespace {
class MapViewTest : public WithScriptedAds<MapFixture> {
protected:
    void SetUp() override {
        WithScriptedAds::SetUp();
        view = MapView::Create(&canvas->transform());
        engine.StepFixed();
    }
    void Open() {
        view->Show();
        StepSeconds(0.3f);
    }
    // Bay depth as a finished trip leaves it: the area record and the bay's unlock record.
    void Reach(int depth) { data().SetMaxDepth(depth); }
    MapItem* Marker(int i) const { return view->items[i]; }
    bool Shown(Button* b) const { return b->gameObject()->activeInHierarchy(); }
    std::set<int> HandsShown() const {
        std::set<int> out;
        for (size_t i = 0; i < view->items.size(); ++i)
            if (view->items[i]->tutHand->activeSelf()) out.insert(static_cast<int>(i));
        return out;
    }
    // The unlock records on disk.
    std::set<int> SavedMaps() {
        std::set<int> out;
        auto file = DataCenter::instance().LoadFileDataChecked(GameData::UnionFileName("local"), true);
        if (file.status != SaveFileStatus::Ok) return out;
        for (const MapValue& m : FromJsonText<DataUnion>(file.text).value_or(DataUnion{}).maps) out.insert(m.id);
        return out;
    }
    Vec2 ShipAt() const { return view->ship->gameObject()->GetComponent<RectTransform>()->anchoredPosition(); }
    Vec2 SpotOf(int i) const {
        Vec2 at = Marker(i)->gameObject()->GetComponent<RectTransform>()->anchoredPosition();
        return {at.x + MapView::kShipOffsetX, at.y + MapView::kShipOffsetY};
    }

    MapView* view = nullptr;
};
}  // namespace

TEST_F(MapViewTest, OpeningInTheBaySelectsItPutsTheShipThereAndHidesBothButtons) {
    Open();
    ASSERT_TRUE(view->content->activeSelf());
    EXPECT_EQ(view->nowIndex, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Marker(i)->selected(), i == 0) << "marker " << i;
    EXPECT_NEAR(ShipAt().x, SpotOf(0).x, 0.01f) << "the ship is put beside the current sea at once";
    EXPECT_NEAR(ShipAt().y, SpotOf(0).y, 0.01f);
    EXPECT_FALSE(Shown(view->btnGo));
    EXPECT_FALSE(Shown(view->btnAds));
    EXPECT_EQ(view->txtLock->text(), "Current sea");
    EXPECT_EQ(Marker(0)->txtName->text(), "Bay");
    // Locks: only the bay has its record; the others are grey and padlocked and carry the exclamation marker.
    EXPECT_FALSE(Marker(0)->locked());
    EXPECT_FALSE(Marker(0)->exclamation->activeSelf()) << "the bay never carries the marker";
    for (int i = 1; i < 4; ++i) {
        EXPECT_TRUE(Marker(i)->locked()) << i;
        EXPECT_FLOAT_EQ(Marker(i)->grayscale(), 1.0f);
        EXPECT_TRUE(Marker(i)->lockObj->activeSelf());
        EXPECT_TRUE(Marker(i)->exclamation->activeSelf()) << i;
    }
}

TEST_F(MapViewTest, OnlyTheVeryFirstOpeningPointsTheHandAtMarkerTwo) {
    ASSERT_TRUE(view->isFirstOpenMap);
    Open();
    EXPECT_EQ(HandsShown(), std::set<int>{2});
    EXPECT_EQ(DataCenter::instance().GetInt(MapView::tutorialKey, 0), 1);
    view->items[1]->ClickItem();
    EXPECT_EQ(HandsShown(), std::set<int>{2}) << "a tap elsewhere leaves the hand";
    view->items[2]->ClickItem();
    EXPECT_TRUE(HandsShown().empty()) << "tapping the marker takes its hand away";

    view->HideWithoutAnim();
    Open();
    EXPECT_TRUE(HandsShown().empty()) << "the hand shows once per installation";
    // A later scene reads the stored key: no hand there either.
    MapView* next = MapView::Create(&canvas->transform());
    engine.StepFixed();
    EXPECT_FALSE(next->isFirstOpenMap);
}

// The reef opens at 300 m in the bay: the first opening of the map at that depth unlocks it, saves the record and
// marks it new until it is looked at again.
TEST_F(MapViewTest, ASeaUnlocksWhenTheMapOpensAfterItsDepthIsReached) {
    struct Case {
        int depth;
        bool unlocked;
    };
    for (Case c : {Case{299, false}, Case{300, true}}) {
        SCOPED_TRACE(c.depth);
        view->HideWithoutAnim();
        Reach(c.depth);
        Open();
        EXPECT_EQ(Marker(1)->locked(), !c.unlocked);
        EXPECT_EQ(data().GetMap(1) != nullptr, c.unlocked);
        EXPECT_EQ(SavedMaps().count(1), c.unlocked ? 1u : 0u) << "the unlock is written at once";
        EXPECT_TRUE(Marker(1)->exclamation->activeSelf());
        EXPECT_TRUE(Marker(2)->locked()) << "the deep counts the reef's depth, not the bay's";
    }
    view->items[1]->ClickItem();
    EXPECT_FALSE(Marker(1)->exclamation->activeSelf()) << "tapped: no longer new";
    EXPECT_TRUE(Shown(view->btnGo));
    EXPECT_FALSE(Shown(view->btnAds));
    EXPECT_EQ(view->txtLock->text(), "");
    view->HideWithoutAnim();
    Open();
    EXPECT_FALSE(Marker(1)->exclamation->activeSelf()) << "reopened: no longer new";
    EXPECT_TRUE(Marker(2)->exclamation->activeSelf()) << "a sea still locked keeps it";
}

TEST_F(MapViewTest, TappingALockedSeaShowsTheOtherSeasNameAndDepthAndTheAdButton) {
    Open();
    view->items[1]->ClickItem();
    EXPECT_EQ(view->nowIndex, 1);
    EXPECT_EQ(view->txtLock->text(), "Bay Deapth reaches 300 m");
    EXPECT_FALSE(Shown(view->btnGo));
    EXPECT_TRUE(Shown(view->btnAds));
    EXPECT_TRUE(Marker(1)->selected());
    EXPECT_FALSE(Marker(0)->selected());
    view->items[2]->ClickItem();
    EXPECT_EQ(view->txtLock->text(), "Reef Deapth reaches 600 m");

    // The ship sails to the tapped marker in 0.6 s, in a straight line at even speed.
    Vec2 from = ShipAt();
    view->items[3]->ClickItem();
    StepSeconds(0.3f);
    EXPECT_NEAR(ShipAt().x, (from.x + SpotOf(3).x) / 2, 8.0f);
    EXPECT_NEAR(ShipAt().y, (from.y + SpotOf(3).y) / 2, 8.0f);
    StepSeconds(0.35f);
    EXPECT_NEAR(ShipAt().x, SpotOf(3).x, 0.01f);
    EXPECT_NEAR(ShipAt().y, SpotOf(3).y, 0.01f);
}

TEST_F(MapViewTest, TheRequirementIsInChineseWithTheChineseName) {
    auto* texts = GameObject::Create("LocalInit")->AddComponent<LocalInit>();
    texts->deviceLanguage = [] { return SystemLanguage::ChineseSimplified; };
    texts->dataSource = [] { return std::optional<std::string>("key,English,ChineseSimplified\n"); };
    texts->Init({});
    Open();
    EXPECT_EQ(Marker(1)->txtName->text(), "礁石海");
    view->items[2]->ClickItem();
    EXPECT_EQ(view->txtLock->text(), "礁石海 深度达到 600 米解锁");
}

TEST_F(MapViewTest, OnlyACompletedAdvertisementUnlocksTheSeaItWasWatchedFor) {
    Open();
    view->items[2]->ClickItem();
    view->btnAds->Click();
    ASSERT_EQ(ads->shown, 1);
    ads->failed("no fill");
    EXPECT_EQ(data().GetMap(2), nullptr) << "a failed advertisement grants nothing";
    EXPECT_TRUE(Shown(view->btnAds));
    EXPECT_EQ(SavedMaps().count(2), 0u);

    view->btnAds->Click();  // watched to the end, while the player looked at another marker meanwhile
    view->items[3]->ClickItem();
    ads->success();
    EXPECT_NE(data().GetMap(2), nullptr);
    EXPECT_EQ(data().GetMap(3), nullptr) << "the unlock stays with the sea whose button was pressed";
    EXPECT_EQ(SavedMaps().count(2), 1u);
    EXPECT_FALSE(Marker(2)->locked());
    EXPECT_TRUE(Shown(view->btnAds)) << "the trench is still selected and still locked";
    view->items[2]->ClickItem();
    EXPECT_TRUE(Shown(view->btnGo));
    EXPECT_FALSE(Shown(view->btnAds));
    EXPECT_EQ(view->txtLock->text(), "");

    // An advertisement that never comes back (closed early) leaves the trench as it was.
    view->items[3]->ClickItem();
    view->btnAds->Click();
    EXPECT_EQ(data().GetMap(3), nullptr);
}

// Every marker can be reached with the arrows from the current sea, and Enter selects the focused one.
TEST_F(MapViewTest, TheArrowsReachEveryMarkerAndEnterSelectsIt) {
    Reach(300);
    Open();
    std::set<Button*> markers;
    for (MapItem* m : view->items) markers.insert(m->button);
    std::set<Button*> seen{Marker(0)->button}, todo{Marker(0)->button};
    while (!todo.empty()) {
        Button* from = *todo.begin();
        todo.erase(todo.begin());
        for (KeyCode key : {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow}) {
            ViewFocus::Focus(*view, from);
            TapKey(key);
            Button* to = view->focusedButton();
            if (to && markers.count(to) && seen.insert(to).second) todo.insert(to);
        }
    }
    EXPECT_EQ(seen, markers);

    ViewFocus::Focus(*view, Marker(1)->button);
    TapKey(KeyCode::Return);
    EXPECT_EQ(view->nowIndex, 1);
    EXPECT_TRUE(Shown(view->btnGo));
    TapKey(KeyCode::Escape);
    StepSeconds(0.4f);
    EXPECT_FALSE(view->content->activeSelf()) << "Escape closes the map";
}

// Sailing writes both records first; when that fails the boat stays, so nothing of the current sea is lost.
TEST_F(MapViewTest, SailingIsRefusedWhenTheCurrentSeaCannotBeSaved) {
    Reach(300);
    Open();
    view->items[1]->ClickItem();
    data().AddMoney(55);
    {
        FolderLock lock(dir.path);
        if (!lock.locked()) GTEST_SKIP() << "this file system cannot refuse writes";
        view->ClickGo();
        EXPECT_FALSE(view->travelling());
        StepSeconds(1.0f);
        EXPECT_EQ(ConfigInit::Instance().CurrentArea(), 0) << "no tables of the next sea were loaded";
    }
    view->ClickGo();
    EXPECT_TRUE(view->travelling());
    TapKey(KeyCode::Escape);
    StepSeconds(0.3f);
    EXPECT_TRUE(view->content->activeSelf()) << "the map stays up under the cover while the boat sails";
    EXPECT_EQ(ReadFile<DataMap>(GameData::MapFileName("local", 0)).money, data().Money()) << "the bay was saved";
}
