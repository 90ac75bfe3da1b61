// The aquarium with fish and eggs, each card, the egg popup, the capacity popup, the album and the return popup at
// phone sizes in English and Chinese, for review (written to $KELPLINE_SHOT_DIR, else /tmp).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/core/Format.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShotDir.h"
#include "src/aquarium/AquariumFixture.h"
#include "src/game/AquariumItem.h"
#include "src/modules/localization/LocalInit.h"
#include "src/view/Aquarium/AquariumAlbumView.h"
#include "src/view/Aquarium/AquariumView.h"
#include "src/view/Aquarium/CapacityView.h"
#include "src/view/Aquarium/CardEgg.h"
#include "src/view/Aquarium/EggView.h"
#include "src/view/Aquarium/OfflineGenView.h"
#include "src/view/ViewStack.h"

using namespace kelpline;
using namespace kelpline::test;

namespace {

using kl::test::ShotDir;

class AquariumScreenshotTest : public AquariumFixture {};

// Matched against the first argument of each shot call below, so a picture renamed there must be
// renamed here too, or it silently drops out of the Chinese round. With these six names a full run
// writes 38 pictures: 13 for each of the two sizes in English and 6 for each in Chinese.
const std::set<std::string> kMain = {"tank",  "card_egg_incubating", "card_hatch_result",
                                     "album", "egg_popup",           "return_popup"};

TEST_F(AquariumScreenshotTest, TheAquariumItsCardsAndPopupsRenderAtPhoneSizesInBothLanguages) {
    Start();
    AquariumData& aq = data().dataUnion.aquariumData;
    // The second values add up to allGen below: 4 + 6 + 20 + 40 + 150 = 220. Change them together.
    aq.fishs = {{101, 4}, {102, 6}, {203, 20}, {304, 40}, {406, 150}};
    aq.allGen = 220;
    aq.unlocked = {101, 102, 203, 304, 406};
    // The order matters: the card pictures take index 0 as the waiting egg and index 1 as the
    // incubating one, started 200 seconds ago.
    aq.eggs = {{0, 0, ""}, {2, 303, Ago(200)}};
    aq.capacity = 8;
    aq.lastGetTime = Ago(30 * 60);
    data().AddDiamond(2500);
    LocalInit* texts = LocalInit::Instance();
    ASSERT_NE(texts, nullptr);
    for (SystemLanguage lang : {SystemLanguage::English, SystemLanguage::ChineseSimplified}) {
        // The screens are built in the language of the moment, as at every entry.
        texts->language = lang;
        texts->Refresh();
        Enter();
        // Looked up again in each round, after Enter, because a pointer from the previous language
        // would belong to the earlier screens.
        auto* view = ViewStack::Find<AquariumView>();
        ASSERT_NE(view, nullptr);
        AquariumLogic* logic = AquariumLogic::Instance();
        // These counts guard the fixed indices used further down, up to eggs[1] and fishs[4].
        ASSERT_EQ(logic->eggs.size(), 2u);
        ASSERT_EQ(logic->fishs.size(), 5u);
        const char* tag = lang == SystemLanguage::English ? "en" : "zh";
        for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2340}}) {
            // Declared before the render system that draws to it, so it is destroyed after it.
            auto device = kl::RenderDevice::CreateHeadless(w, h);
            kl::RenderSystem render(*device);  // draws only when a picture is taken
            // Every picture in English at both sizes; Chinese takes the main ones.
            const bool all = lang == SystemLanguage::English;
            auto shot = [&](const std::string& name, const std::function<void()>& setUp, float settle) {
                setUp();
                StepSeconds(settle);
                // Leaves only after the set-up and the settling time, so a skipped picture still
                // moves the screen on. The Chinese round depends on this: card_hatch_crack is not
                // taken there, but its set-up opens the card that card_hatch_result shows.
                if (!all && !kMain.count(name)) return;
                render.Render();
                // Name, size and language all go into the file name, as in
                // kelpline_aquarium_tank_1080x1920_en.png, so no picture of a run overwrites
                // another.
                auto path = ShotDir() / kl::Format("kelpline_aquarium_{0}_{1}x{2}_{3}.png", name, w, h, tag);
                EXPECT_TRUE(device->SavePng(path.string())) << path;
            };
            view->Show();
            shot(
                "tank", [] {}, 1.0f);
            shot(
                "card_egg_waiting", [&] { view->ShowCard(logic->eggs[0]->obj->GetComponent<AquariumItem>()); }, 0.5f);
            view->ClickCloseCard();
            shot(
                "card_egg_incubating", [&] { view->ShowCard(logic->eggs[1]->obj->GetComponent<AquariumItem>()); },
                0.5f);
            view->ClickCloseCard();
            shot(
                "card_fish", [&] { view->ShowCard(logic->fishs[4]->obj->GetComponent<AquariumItem>()); }, 0.5f);
            view->ClickCloseCard();
            shot(
                "card_addtime", [&] { view->ClickAddTime(); }, 0.5f);
            view->ClickCloseCard();
            shot(
                "card_hatch_crack", [&] { view->ShowEggHatch(logic->fishs[2]->obj->GetComponent<AquariumItem>()); },
                0.7f);
            // The empty set-up lets the same hatching go on: 0.7 s for the crack plus 0.8 s here
            // shows it 1.5 s after it began. Closing the card in between would lose the result.
            shot(
                "card_hatch_result", [] {}, 0.8f);
            view->ClickCloseCard();
            shot(
                "capacity", [&] { view->ClickShowAddCapacity(); }, 0.5f);
            ViewStack::Find<CapacityView>()->Close();
            // Time for the popup to finish closing, so that it is not in the next picture; the
            // waits after the later popups do the same.
            StepSeconds(0.4f);
            shot(
                "album", [&] { view->ClickAlbum(); }, 0.5f);
            ViewStack::Find<AquariumAlbumView>()->ClickEggType(1);
            shot(
                "album_dragon", [] {}, 0.1f);
            ViewStack::Find<AquariumAlbumView>()->Hide();
            StepSeconds(0.4f);
            shot(
                "egg_popup", [] { ViewStack::Find<EggView>()->Show(3); }, 0.5f);
            // Discarded, not kept: a kept egg would join the saved ones, and the count of two
            // checked after the next Enter would fail.
            ViewStack::Find<EggView>()->ClickDiscard();
            StepSeconds(0.4f);
            shot(
                "return_popup", [] { ViewStack::Find<OfflineGenView>()->Show(); }, 0.5f);
            ViewStack::Find<OfflineGenView>()->Hide();
            StepSeconds(0.4f);
            // The collected diamonds rising from the collect button on their way to the counter.
            shot(
                "collect_flight", [&] { view->ClickGetDiamond(); }, 0.6f);
            StepSeconds(1.5f);
            // Collecting has used up the half hour of earnings, so it is set again for the next
            // size and language.
            data().SetLastGetTime(Ago(30 * 60));
        }
    }
}

}  // namespace
