/*
 * Pins the JSON form of the save records in both directions, without files or encryption. Writing
 * must give an exact key order and leave out absent optional records; reading must tolerate bad
 * single keys but reject text that is no complete object.
 */
#include <gtest/gtest.h>

#include "src/data/DataMap.h"
#include "src/data/DataUnion.h"
#include "src/data/JsonRecord.h"

using namespace kelpline;

TEST(RecordJsonTest, KeysAreWrittenInDeclarationOrder) {
    EXPECT_EQ(ToJsonText(FishData{7, 30}), R"({"id":7,"value":30})");
    DataUnion u;
    u.maps = {{0, 12}};
    // The whole text is compared, so adding, renaming or moving a field, or changing a default,
    // fails here.
    EXPECT_EQ(ToJsonText(u),
              R"({"gameId":"","openId":"","diamond":0,"maps":[{"id":0,"maxDepth":12}],"shipId":0,"roleId":0,)"
              R"("roles":[],"ships":[],"aquariumData":{"capacity":5,"capacityAdd":0,"allGen":0,"gen":0,)"
              R"("maxGenTime":180,"lastGetTime":"","unlocked":[],"fishs":[],"eggs":[]},"dailyMission":)"
              R"({"taskProgressList":[],"taskFlags":0,"boxFlags":0,"refreshDate":0,"totalActivity":0},)"
              R"("totalAdsCount":0,"adsCountFlags":0})");
    DataMap m;
    m.weekData = WeekData{"2026-12-28", 1, 2};
    std::string text = ToJsonText(m);
    // rfind with position 0 matches only at the very start, so this is a prefix test.
    EXPECT_EQ(text.rfind(R"({"gameId":"","openId":"","timestamp":0,"dayTime":"","bagMaxTime":"","bagCapacity":10,)", 0),
              0u);
    EXPECT_NE(text.find(R"("buff":{"roleBf":0,"shipBf":0},"weekData":{"weekTime":"2026-12-28")"), std::string::npos);
    EXPECT_EQ(text.find("duanWu"), std::string::npos);  // absent until the load repair creates it
}

TEST(RecordJsonTest, AbsentKeysKeepDefaultsAndUnknownOrMistypedOnesAreIgnored) {
    auto m = FromJsonText<DataMap>(
        R"({"money":7,"bogus":{"x":1},"bait":"lots","timestamp":1767000000000,"special":{"dragon":true},)"
        R"("duanWu":{"yz":2},"longMen":null,"albums":[1,"two"]})");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->money, 7);
    EXPECT_EQ(m->bait, 0);
    EXPECT_EQ(m->bagCapacity, 10);
    EXPECT_EQ(m->knifeLevel, 1);
    // This value exceeds 32 bits, so the field needs a wider type than money.
    EXPECT_EQ(m->timestamp, 1767000000000);
    EXPECT_TRUE(m->special.dragon);
    ASSERT_TRUE(m->duanWu);
    EXPECT_EQ(m->duanWu->yz, 2);
    EXPECT_FALSE(m->longMen);
    EXPECT_FALSE(m->weekData);
    // One wrong element discards the whole list, including the valid 1.
    EXPECT_TRUE(m->albums.empty());
    EXPECT_EQ(FromJsonText<DataMap>(R"({"money":4294967296})")->money, 0);  // out of range

    // Empty text, roots that are not objects and cut-off text yield no record at all, rather than
    // one full of defaults.
    for (const char* bad : {"", "[]", "42", "{\"money\":", "null"}) EXPECT_FALSE(FromJsonText<DataMap>(bad)) << bad;
}
