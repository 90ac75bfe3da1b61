// The sea areas' parts of the hub: the bay's locked sea map and the storm sea's thunder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "src/main/HubFixture.h"
#include "src/view/Main/IArea.h"

using namespace kelpline;

namespace kl::test {
namespace {

// The two depths lie on either side of the limit: 199 shows only the locked twin, whose text must
// name 200, and 200 shows only the open button.
TEST_F(HubFixture, TheBayShowsTheSeaMapFrom200MetresAndItsLockedTwinBelow) {
    for (int depth : {199, 200}) {
        SCOPED_TRACE(depth);
        data().dataMap.maxDepth = depth;
        // The last pass destroyed its area, so the view starts this one without a pointer to any.
        view->area = nullptr;
        auto* bay = static_cast<Area0*>(IArea::Attach(*view, 0));
        ASSERT_TRUE(bay->mapBtnGo);
        ASSERT_TRUE(bay->mapBtnLock);
        ASSERT_TRUE(bay->txtMapLock);
        EXPECT_EQ(bay->mapBtnGo->activeSelf(), depth >= 200);
        EXPECT_EQ(bay->mapBtnLock->activeSelf(), depth < 200);
        if (depth < 200) {
            EXPECT_NE(bay->txtMapLock->text().find("200"), std::string::npos) << bay->txtMapLock->text();
        }
        Destroy(bay);
        engine.StepFixed();
    }
}

TEST_F(HubFixture, TheStormSeaRumblesEverySixToNineteenSecondsButNotDuringATrip) {
    auto* storm = static_cast<Area2*>(IArea::Attach(*view, 2));
    std::vector<int> frames;
    int frame = 0;
    storm->playSound = [&](std::string_view s) {
        if (s == "Thunder") frames.push_back(frame);
    };
    // Covers 120 seconds at 60 steps each. With the longest gaps, rumbles fall at 3, 22, 41 and so
    // on up to 117 seconds, which makes seven, so at least six is certain.
    for (; frame < 60 * 120; ++frame) engine.StepFixed();
    ASSERT_GE(frames.size(), 6u);
    EXPECT_NEAR(frames[0], 3 * 60, 2);
    for (size_t i = 1; i < frames.size(); ++i) {
        int gap = frames[i] - frames[i - 1];
        EXPECT_GE(gap, 6 * 60 - 2);
        EXPECT_LE(gap, 19 * 60 + 2);
    }
    const size_t before = frames.size();
    status->isFishing = true;
    // These 40 seconds are more than twice the longest gap, so a storm that ignored the trip would
    // be heard here.
    for (int i = 0; i < 60 * 40; ++i, ++frame) engine.StepFixed();
    EXPECT_EQ(frames.size(), before);
    status->isFishing = false;
}

}  // namespace
}  // namespace kl::test
