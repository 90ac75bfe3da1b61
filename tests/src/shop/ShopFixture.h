#pragma once
// The shop over a small sea: gear tables of 11 knife levels and 6 levels of every other kind (tier id =
// ⌈level / 5⌉), one price for every level (`price`, 150 unless a test sets it before LoadGear), the sinker
// unlocking at 100 m and the light at 120 m; an empty save; the shop built under a UI canvas; an advertisement
// the test finishes or fails; a count of the record writes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/ui/UIBuild.h"
#include "src/modules/ScriptedAds.h"
#include "src/view/Shop/ShopContent.h"
#include "src/view/Shop/ShopController.h"
#include "src/view/Shop/ShopView.h"
#include "src/view/ViewFixture.h"

namespace kl::test {

class ShopFixture : public WithScriptedAds<ViewFixture> {
protected:
    using Kind = kelpline::GameConfig::ShopItemType;

    void SetUp() override {
        WithScriptedAds::SetUp();
        tables["csv/0/Config_0"] = "name,value\r\ndefBait,5\r\nsinkerUnlock,100\r\nlightUnlock,120\r\n";
        LoadGear();
        LoadBoth();
        data().hooks().postData = [this](const std::string&) { ++areaWrites; };
        data().hooks().postUnion = [this](const std::string&) { ++accountWrites; };
        view = kelpline::ShopView::Create(&canvas->transform());
        content = view->shopContent;
        engine.StepFixed();
    }

    // (Re)loads the gear tables; `skipKnifeLevel` leaves that knife level out (a gap).
    void LoadGear(int skipKnifeLevel = 0) {
        std::string knife = "level,id,speed,damage,price\r\n";
        for (int l = 1; l <= 11; ++l)
            if (l != skipKnifeLevel) knife += Format("{0},{1},2500,{2},{3}\r\n", l, (l + 4) / 5, l * 2, price);
        tables["csv/0/KnifeConfig_0"] = knife;
        auto gear = [this](const char* header, const char* effect) {
            std::string t = std::string(header) + "\r\n";
            for (int l = 1; l <= 6; ++l) t += Format("{0},{1},{2},{3}\r\n", l, (l + 4) / 5, Format(effect, l), price);
            return t;
        };
        tables["csv/0/RodConfig_0"] = gear("level,id,time,speed,length,price", "30,2.5,{0}0");
        tables["csv/0/HookConfig_0"] = gear("level,id,damage,price", "{0}");
        tables["csv/0/HookMatConfig_0"] = gear("level,id,maxFishCount,price", "{0}");
        tables["csv/0/SinkerConfig_0"] = gear("level,id,depth,price", "{0}5");
        tables["csv/0/LightConfig_0"] = gear("level,id,range,price", "{0}.5");
        LoadTables(0);
    }

    void Open() {
        view->Show();
        engine.StepFixed(20);
    }
    void Close() {
        view->Hide();
        engine.StepFixed(20);
    }
    void Tab(Kind kind) { view->tabButtons[static_cast<int>(kind)]->Click(); }
    void Tap(KeyCode key) {
        Input::QueueEvent({InputEventType::KeyDown, key});
        engine.StepFixed();
        Input::QueueEvent({InputEventType::KeyUp, key});
        engine.StepFixed();
    }
    void Wallet(int coins, int diamonds) {
        data().dataMap.money = coins;
        data().dataUnion.diamond = diamonds;
    }
    int Filled() const {
        int n = 0;
        for (auto* pip : content->progresses) n += pip->sprite.path() == content->progressIcons[1].path();
        return n;
    }

    int price = 150;
    int areaWrites = 0, accountWrites = 0;
    kelpline::ShopView* view = nullptr;
    kelpline::ShopContent* content = nullptr;
};

}  // namespace kl::test
