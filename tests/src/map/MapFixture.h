#pragma once
// The sea map over four seas on a chain: the bay (0, open from the start), the reef (1) at 300 m in the bay, the
// deep (2) at 600 m on the reef, the trench (3) at 1000 m in the deep. The bay's Config: lamp at 500 m, sinker at
// 100 m, sea map at 200 m. An empty save loaded for the bay, a UI canvas; keys go through the screen stack.
#include "engine/input/Input.h"
#include "engine/ui/UIBuild.h"
#include "src/view/ViewFixture.h"

using namespace kelpline;

namespace kl::test {

class MapFixture : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        tables["csv/def/MapConfig"] =
            "index,lockType,uniteMap,condition,name,nameCN,eggCount,eggRatio\r\n"
            "0,0,0,0,Bay,海湾,1,0.5\r\n1,1,0,300,Reef,礁石海,1,0.5\r\n2,1,1,600,Deep,深海,1,0.5\r\n"
            "3,1,2,1000,Trench,海沟,1,0.5\r\n";
        tables["csv/0/Config_0"] =
            "name,value\r\ndefBait,5\r\nlightUnlock,500\r\nsinkerUnlock,100\r\nmapUnlock,200\r\n";
        tables["csv/1/Config_1"] = tables["csv/0/Config_0"];
        tables["csv/1/FishConfig_1"] = tables["csv/0/FishConfig_0"];
        LoadTables(0);
        LoadBoth();
    }
};

}  // namespace kl::test
