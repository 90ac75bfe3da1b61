#pragma once
// The popups over a small sea: fish 101 (fish, size 3), 102 (sea food, cash 25), 103 (fish, size 0.5), 104
// (sea food), 501 (dragon-scale chest worth 3 × 4 scales) in areas 0 and 1; an empty save; a UI canvas.
#include <vector>

#include "engine/core/Format.h"
#include "engine/ui/UIBuild.h"
#include "src/view/ViewFixture.h"

using namespace kelpline;

namespace kl::test {

class PopupFixture : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        const char* header =
            "id,type,name,rarity,star,hp,sc,sd,size,icon,min,max,count,season,cash,appear,x,y,lmin,lmax,lw\r\n";
        std::string rows =
            "101,1,f101,0,2,1,1,1,3.0,11001,0,100,3,1,40,1,0,0,0,0,0\r\n"
            "102,3,f102,0,1,1,1,1,1,13001,0,100,3,1,25,1,0,0,0,0,0\r\n"
            "103,1,f103,0,3,1,1,1,0.5,11002,0,100,3,1,10,1,0,0,0,0,0\r\n"
            "104,3,f104,0,1,1,1,1,1,13002,0,100,3,1,7,1,0,0,0,0,0\r\n"
            "501,5,chest,0,0,1,1,1,1,c,0,100,3,1,0,1,0,0,3,5,4\r\n";
        tables["csv/0/FishConfig_0"] = header + rows;
        tables["csv/1/FishConfig_1"] = header + rows;
        tables["csv/1/Config_1"] = tables["csv/0/Config_0"];
        LoadTables(0);
        LoadBoth();
        data().Buff() = {};  // the worn skins' bonus is set by each test
    }
    // Adds fish 201, 202, … (drawn with the first sea's fish pictures) to the current sea; returns their ids.
    std::vector<int> AddFishKinds(int count) {
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) {
            int id = 201 + i;
            tables[Format("csv/{0}/FishConfig_{0}", area)] +=
                Format("{0},1,f{0},0,{1},1,1,1,1,{2},0,100,3,1,10,1,0,0,0,0,0\r\n", id, i % 4, 11001 + i % 15);
            ids.push_back(id);
        }
        LoadTables(area);
        return ids;
    }
    void UseArea(int index) {
        area = index;
        LoadTables(index);
    }
    static IFishConfig Record(int id) { return *ConfigInit::Instance().GetFishConfigData(id); }
};

}  // namespace kl::test
