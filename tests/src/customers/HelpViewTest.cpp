// The cleaning screen: a help customer under eight barnacles in the scraping world, scraped with the knife that
// follows the mouse; the read-out, the perfect badge, the first-visit hint and the payment of the cleaned share.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "src/customers/CustomerFixture.h"
#include "src/manager/ResourceManager.h"
#include "src/scale/FishScalesTilemap.h"
#include "src/scale/KnifeMove.h"
#include "src/scale/ScrapeItem.h"
#include "src/scale/ScrapeModels.h"
#include "src/scale/ScrapeWord.h"
#include "src/view/Help/HelpView.h"

namespace kl::test {
namespace {

class HelpViewTest : public CustomerFixture {
protected:
    void SetUp() override {
        CustomerFixture::SetUp();
        DataCenter::instance().SetInt(HelpView::kHintKey, 0);
        // The help customer (sort 3: degree 100, price 5, endurance 2) under a 4 × 2 grid of barnacles.
        ScrapeModels::TilemapLook look;
        look.tile = "sprites/scrape/barnacle";
        look.mask = ScaleMask::Grid(4, 2, 240, 120);
        look.bodyWidth = 6;
        look.kind = FishTileItem::FishType::Barnacle;
        ResourceManager::Single().RegisterTemplate(
            HelpView::ModelPath(0, 1003),
            Prefab{"barnacle", [look](GameObject& root) { ScrapeModels::BuildTilemapModel(root, look); }});
        ResourceManager::Single().RegisterTemplate(ScrapeModels::KnifePath(1), ScrapeModels::KnifePrefab(1));
        ui = CreateUIRoot();
        view = HelpView::Create(&ui->transform());
    }
    // Opens the screen for the waiting help customer and lets the model come in and its barnacles wake.
    void OpenHelp() {
        Open(3, 100);
        queue->showHelp = [this] { view->Show(); };
        DataCenter::instance().SetInt(CustomerManager::kWarningKey, 3);
        queue->ClickHelp();
        ASSERT_TRUE(view->content->activeSelf());
        Seconds(1.0f);
    }
    ScrapeItem* Model() const {
        return view->nowCustomerObj ? view->nowCustomerObj->GetComponent<ScrapeItem>() : nullptr;
    }
    void Mouse(InputEventType type, Vec2 at) { Input::QueueEvent({type, KeyCode::None, 0, 0, at}); }
    // Drags the mouse left to right across the model at height y (model units).
    void Sweep(float y) {
        ScrapeWord* world = view->scrapeWord.Get();
        auto screen = [world](float x, float yy) {
            Vec3 s = world->scrapeCamera->WorldToScreenPoint(Model0(world)->transform().TransformPoint({x, yy, 0}));
            return Vec2{s.x, Camera::OutputSize().y - s.y};
        };
        Vec2 a = screen(-5, y), b = screen(5, y);
        Mouse(InputEventType::MouseMove, a);
        engine.StepFixed(15);
        Mouse(InputEventType::MouseButtonDown, a);
        engine.StepFixed();
        for (int i = 1; i <= 40; ++i) {
            Mouse(InputEventType::MouseMove, {a.x + (b.x - a.x) * static_cast<float>(i) / 40, a.y});
            engine.StepFixed();
        }
        Mouse(InputEventType::MouseButtonUp, b);
        engine.StepFixed(2);
    }
    static GameObject* Model0(ScrapeWord* world) { return world->modelParent->GetChild(0)->gameObject(); }

    GameObject* ui = nullptr;
    HelpView* view = nullptr;
};

TEST_F(HelpViewTest, EightBarnaclesOfADegree100CustomerCountTwelveAndAHalfEachAndAllOfThemArePerfect) {
    OpenHelp();
    ASSERT_NE(Model(), nullptr);
    EXPECT_FLOAT_EQ(view->everyBarnacleValue, 12.5f);
    for (int i = 0; i < 4; ++i) view->IncrementTotalValue();
    EXPECT_EQ(view->textBarnacle->text(), "Barnacles cleaned:50.0%");  // no language table here
    EXPECT_FALSE(view->perfect->activeSelf());
    for (int i = 0; i < 4; ++i) view->IncrementTotalValue();
    EXPECT_EQ(view->textBarnacle->text(), "Barnacles cleaned:100.0%");
    EXPECT_TRUE(view->perfect->activeSelf());
    Seconds(1.5f);
    EXPECT_FALSE(view->perfect->activeSelf());  // flown up and faded
}

TEST_F(HelpViewTest, TheKnifeScrapesBarnaclesOffAndClosingPaysTheCleanedShare) {
    OpenHelp();
    ASSERT_NE(view->knifeMove, nullptr);
    // Endurance 2 against a knife of damage 2: one pass pops a row of four.
    Sweep(0.75f);
    EXPECT_FLOAT_EQ(view->currentBarnacleValue, 50.0f);
    view->ClickClose();
    EXPECT_FALSE(view->content->activeSelf());
    EXPECT_FALSE(view->scrapeWord);
    EXPECT_EQ(data().Money(), 2);  // 0.5 of 5, half to even
    Seconds(0.7f);                 // the coins fly
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].coins, 2);
}

TEST_F(HelpViewTest, TheWorldIsFramedForTheScreenAndTheHintShowsOnTheFirstVisitOnly) {
    auto device = RenderDevice::CreateHeadless(1080, 2340);
    OpenHelp();
    EXPECT_NEAR(view->screenBv, 3.85f, 0.01f);
    ASSERT_NE(Model(), nullptr);
    EXPECT_FLOAT_EQ(view->scrapeWord->scrapeCamera->orthographicSize, Model()->cameraSize * view->screenBv);
    view->OnSliderChange(0.5f);
    EXPECT_FLOAT_EQ(view->scrapeWord->scrapeCamera->orthographicSize, view->cameraSize * 0.5f);
    view->OnSliderChange(0.0f);  // never down to nothing
    EXPECT_GT(view->scrapeWord->scrapeCamera->orthographicSize, 0.0f);

    EXPECT_TRUE(view->TipObj->activeSelf());
    Seconds(3.1f);
    EXPECT_FALSE(view->TipObj->activeSelf());
    view->ClickClose();
    Seconds(3.0f);
    queue->isBusy = false;
    view->Show();
    EXPECT_FALSE(view->TipObj->activeSelf());
}

}  // namespace
}  // namespace kl::test
