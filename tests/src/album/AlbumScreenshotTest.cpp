// The album in the real game, opened with the hub's button on the real content: the fish page with some catches,
// the perfect page, a box's contents, the card of an unknown entry and of a known sea food, at both phone sizes in
// English and in Chinese.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "src/data/GameData.h"
#include "src/game/ConfigInit.h"
#include "src/playthrough/GameLaunchTest.h"
#include "src/playthrough/GameQueries.h"
#include "src/playthrough/PhoneShot.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/view/Album/AlbumPropBox.h"
#include "src/view/Album/AlbumPropShow.h"
#include "src/view/Album/AlbumView.h"
#include "src/view/Main/MainView.h"

using namespace kelpline;
using namespace kelpline::test;

namespace {

class AlbumScreenshotTest : public GameLaunchTest<::testing::TestWithParam<PhoneShot>> {};

TEST_P(AlbumScreenshotTest, TheHubButtonOpensTheAlbumAndItsCards) {
    const PhoneShot shot = GetParam();
    const std::string size = shot.Suffix();
    DataCenter::instance().SetString("LanguageName", shot.language);
    kl::Engine engine;
    auto device = kl::RenderDevice::CreateHeadless(shot.width, shot.height);
    auto picture = [&](const std::string& name) {
        TakePicture(engine, *device, "kelpline_album_" + name + "_" + size + ".png");
    };
    Launch(engine);

    // Every other fish and sea food of the bay caught, a few scraped perfectly, the first box opened.
    GameData& data = GameData::single();
    int n = 0;
    for (const auto& [id, rec] : ConfigInit::Instance().FishConfigs())
        if ((rec.type == 1 || rec.type == 3) && n++ % 2 == 0) data.Albums().push_back(id);
    for (size_t i = 0; i < data.Albums().size() && i < 4; ++i) data.Prefect().push_back(data.Albums()[i]);
    const auto& boxes = ConfigInit::Instance().StarRewardConfig();
    ASSERT_FALSE(boxes.empty());
    data.StarsBoxs().push_back(boxes.front().id);

    kl::Transform* button = FindDeep(MainView::Instance()->transform(), "BtnAlbum");
    ASSERT_NE(button, nullptr) << "no album button on the hub";
    button->gameObject()->GetComponent<kl::Button>()->Click();
    AlbumView* album = AlbumView::Instance();
    ASSERT_NE(album, nullptr);
    ASSERT_TRUE(album->content->activeSelf());
    engine.StepFixed(40);
    picture("fish");

    album->ClickType(AlbumView::kPerfectPage);
    engine.StepFixed(40);
    picture("perfect");

    album->ClickType(AlbumView::kFishPage);
    album->boxs.back().Get()->GetComponent<kl::Button>()->Click();
    engine.StepFixed(20);
    picture("box");
    album->albumPropBox->ClickClose();
    engine.StepFixed(20);

    album->ClickPropShow(*album->typeFish.front());
    engine.StepFixed(20);
    picture("card");
    album->albumPropShow->ClickClose();
    engine.StepFixed(20);

    // A known sea food: its name, picture and the coins it pays.
    auto known = std::find_if(album->typeDebris.begin(), album->typeDebris.end(),
                              [](const IFishConfig* r) { return AlbumView::Known(*r, AlbumView::kSeaFoodPage); });
    ASSERT_NE(known, album->typeDebris.end());
    album->ClickType(AlbumView::kSeaFoodPage);
    album->ClickPropShow(**known);
    engine.StepFixed(20);
    picture("card_seafood");
    kelpline::GameDefinition().shutdown();
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, AlbumScreenshotTest, PhoneShots());

}  // namespace
