// The unlock announcements after a trip: which features a rise in the best depth announces, in what order and at
// what pace, and where the icons go (see MapFixture: lamp 500 m, sinker 100 m, sea map 200 m in the bay).
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "src/game/AreaManager.h"
#include "src/game/FishingLogic.h"
#include "src/map/MapFixture.h"
#include "src/view/Main/IArea.h"
#include "src/view/Unlock/UnlockView.h"

using namespace kelpline;

using namespace kl;
using namespace kl::test;

namespace {
class UnlockViewTest : public MapFixture {
protected:
    // The popup made at `depth` (its start remembers it), with a button to fly to for every item.
    void Make(int depth) {
        data().dataMap.maxDepth = depth;
        view = UnlockView::Create(&canvas->transform());
        for (int i = 0; i < UnlockView::kItemCount; ++i) {
            GameObject* b =
                CreateUIObject("Button", &canvas->transform(), {1, 1}, {-100, -200.0f - 150 * i}, {140, 140});
            view->unlocks[i].target = &b->transform();
        }
        engine.StepFixed();
    }
    bool IconShown(int item) const { return view->unlocks[item].item->activeSelf(); }
    Vec3 IconAt(int item) const { return view->unlocks[item].item->transform().position(); }

    UnlockView* view = nullptr;
};
}  // namespace

TEST_F(UnlockViewTest, TheFirstCheckOnlyRemembersTheDepth) {
    Make(650);
    EXPECT_TRUE(view->ids.empty());
    EXPECT_FALSE(view->content->activeSelf());
    EXPECT_EQ(view->cacheFishTank, 650);
    view->CheckUnlock();  // nothing deeper since: nothing to say
    EXPECT_TRUE(view->ids.empty());
    EXPECT_FALSE(view->content->activeSelf());
}

// A trip from 350 m to 650 m passes the missions (400), the lamp (500) and the aquarium (600): one popup, in the
// order lamp, aquarium, missions, one icon every 2 s; the sinker and the map lay below 350 and stay quiet.
TEST_F(UnlockViewTest, ATripFrom350To650AnnouncesEverythingItPassedInOnePopup) {
    DataCenter::instance().SetInt(FishingLogic::keySinkerOnOff, 0);
    Make(350);
    data().SetMaxDepth(650);
    view->CheckUnlock();
    EXPECT_EQ(view->ids, (std::vector<int>{UnlockView::Light, UnlockView::FishTank, UnlockView::Mission}));
    EXPECT_TRUE(view->content->activeSelf());
    EXPECT_EQ(DataCenter::instance().GetInt(FishingLogic::keySinkerOnOff, 0), 1) << "the lamp switches the sinker on";

    // Icon k appears 0.5 + 2k s after the popup opened.
    const int items[] = {UnlockView::Light, UnlockView::FishTank, UnlockView::Mission};
    StepSeconds(0.45f);
    for (int id : items) EXPECT_FALSE(IconShown(id));
    for (int k = 0; k < 3; ++k) {
        StepSeconds(k == 0 ? 0.1f : 2.0f);  // to 0.55, 2.55, 4.55 s
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(IconShown(items[j]), j == k || (j == k - 1)) << "at icon " << k << ", icon " << j;
    }
    EXPECT_FALSE(IconShown(UnlockView::Sinker));
    EXPECT_FALSE(IconShown(UnlockView::SeaMap));
    // The backdrop goes 1.5 s after the last icon started; that icon flies on and lands on its button 3.4 s after
    // it started.
    StepSeconds(1.4f);  // 5.95 s
    EXPECT_TRUE(view->content->activeSelf());
    StepSeconds(0.1f);
    EXPECT_FALSE(view->content->activeSelf());
    EXPECT_TRUE(IconShown(UnlockView::Mission)) << "the last icon is still on its way";
    StepSeconds(1.95f);  // 8.0 s
    EXPECT_FALSE(IconShown(UnlockView::Mission));
    EXPECT_FALSE(view->playing());
    Vec3 target = view->unlocks[UnlockView::Mission].target->position();
    EXPECT_NEAR(IconAt(UnlockView::Mission).x, target.x, 0.5f);
    EXPECT_NEAR(IconAt(UnlockView::Mission).y, target.y, 0.5f);
    EXPECT_NEAR(view->unlocks[UnlockView::Mission].item->transform().localScale().x, UnlockView::kLandScale, 1e-3f);
}

// The sea map is the bay's own announcement; elsewhere the same dive announces everything else. The map's icon
// reruns the bay's map-button check when it lands.
TEST_F(UnlockViewTest, OnlyTheBayAnnouncesTheSeaMapAndItsLandingOpensTheMapButton) {
    struct Case {
        int area;
        std::vector<int> ids;
    };
    for (const Case& c : {Case{0, {UnlockView::Sinker, UnlockView::SeaMap}}, Case{1, {UnlockView::Sinker}}}) {
        SCOPED_TRACE(c.area);
        AreaManager::single().SetArea(c.area);
        data().dataMap = DataMap{};
        Make(50);
        auto* bay = GameObject::Create("Bay")->AddComponent<Area0>();
        bay->mapBtnGo = GameObject::Create("MapButton");
        bay->mapBtnLock = GameObject::Create("MapButtonLocked");
        bay->CheckMap();
        ASSERT_FALSE(bay->mapBtnGo->activeSelf());
        view->area0 = bay;
        data().SetMaxDepth(250);
        view->CheckUnlock();
        EXPECT_EQ(view->ids, c.ids);
        StepSeconds(8.0f);
        EXPECT_EQ(bay->mapBtnGo->activeSelf(), c.area == 0) << "the map button opens when the map's icon lands";
        Destroy(view->gameObject());
        engine.StepFixed();
    }
}

// After a new sea is entered the remembered depths start from that sea's own best depth.
TEST_F(UnlockViewTest, EachSceneComparesWithItsOwnSeasDepth) {
    Make(700);  // the bay, deep already
    data().dataMap = DataMap{};
    data().dataMap.maxDepth = 120;  // the next sea's record
    Destroy(view->gameObject());
    engine.StepFixed();
    Make(120);
    data().SetMaxDepth(450);
    view->CheckUnlock();
    EXPECT_EQ(view->ids, (std::vector<int>{UnlockView::SeaMap, UnlockView::Mission}))
        << "the missions are announced again when this sea first passes 400 m";
}
