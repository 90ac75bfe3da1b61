#include <gtest/gtest.h>

#include <set>

#include "tests/content/ContentFixture.h"

// The shipped gift codes can all be redeemed: each names a skin the skin tables know, or pays some coins, and no
// two are alike.
TEST(ContentTables, EveryGiftCodeGrantsSomething) {
    std::vector<content::LoggedLine> problems = content::LoadArea(0);
    EXPECT_TRUE(problems.empty()) << content::Describe(problems);
    const ConfigInit& cfg = ConfigInit::Instance();
    ASSERT_FALSE(cfg.ExchangeConfigs().empty());
    std::set<std::string> codes;
    using Type = IExchangeConfig::RewardType;
    bool kinds[3] = {false, false, false};
    for (const IExchangeConfig& e : cfg.ExchangeConfigs()) {
        EXPECT_TRUE(codes.insert(e.code).second) << e.code;
        kinds[static_cast<int>(e.rewardType)] = true;
        switch (e.rewardType) {
            case Type::money:
                EXPECT_GT(e.amount, 0) << e.code;
                break;
            case Type::role:
                EXPECT_NE(cfg.GetRoleConfigData(e.rewardId), nullptr) << e.code;
                break;
            case Type::ship:
                EXPECT_NE(cfg.GetShipConfigData(e.rewardId), nullptr) << e.code;
                break;
        }
    }
    EXPECT_TRUE(kinds[0] && kinds[1] && kinds[2]) << "a code of each kind";
}
