// The album popup over a small sea: its pages, the star boxes and the detail card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "src/localization/LanguageFile.h"
#include "src/modules/localization/LocalInit.h"
#include "src/result/PopupFixture.h"
#include "src/view/Album/AlbumItem.h"
#include "src/view/Album/AlbumPropBox.h"
#include "src/view/Album/AlbumPropShow.h"
#include "src/view/Album/AlbumView.h"
#include "src/view/Result/Stars.h"
#include "src/view/ViewStack.h"

using namespace kelpline;
using namespace kl;
using namespace kl::test;

namespace {

std::vector<int> Ids(const std::vector<const IFishConfig*>& records) {
    std::vector<int> ids;
    for (const IFishConfig* r : records) ids.push_back(r->id);
    return ids;
}

// On the canvas: the part of an element `size` big around its middle (its whole rectangle, or the text drawn).
Rect CanvasRect(GameObject* go, Vec2 size) {
    auto* rt = go->GetComponent<RectTransform>();
    const Rect r = rt->rect();
    const Vec2 mid{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    const Affine2 m = rt->CanvasMatrix();
    const Vec2 a = m.Apply({mid.x - size.x * 0.5f, mid.y - size.y * 0.5f});
    const Vec2 b = m.Apply({mid.x + size.x * 0.5f, mid.y + size.y * 0.5f});
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}
Rect CanvasRect(GameObject* go) { return CanvasRect(go, go->GetComponent<RectTransform>()->size()); }

// Fish 301 (10 m, 1 star, scales), 303 (10 m, 2 stars, no scales), 305 (50 m, 20 stars, scales); sea food 302
// (0 m, 2 stars) and 306 (5 m, 4 stars, pays 25); festival fish 304 (0 m, scales), which no page lists. All caught:
// 29 stars; 301 scraped perfectly as well: 30. Box 1 at 5 stars holds 100 coins and 3 bait, box 2 at 30 stars
// 100 coins.
class AlbumViewTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        tables["csv/0/FishConfig_0"] =
            "id,type,name,rarity,star,hp,sc,sd,size,icon,min,max,count,season,cash,appear,x,y,lmin,lmax,lw\r\n"
            "305,1,f305,0,20,1,30,1,1,11003,50,90,3,1,10,1,0,0,0,0,0\r\n"
            "303,1,f303,0,2,1,0,1,1,11002,10,40,3,1,10,1,0,0,0,0,0\r\n"
            "306,3,f306,0,4,1,0,1,1,13002,5,60,3,1,25,1,0,0,0,0,0\r\n"
            "301,1,f301,0,1,1,12,1,1,11001,10,30,3,1,10,1,0,0,0,0,0\r\n"
            "304,2,f304,0,5,1,12,1,1,21001,0,30,3,1,10,1,0,0,0,0,0\r\n"
            "302,3,f302,0,2,1,0,1,1,13001,0,20,3,1,7,1,0,0,0,0,0\r\n";
        tables["csv/0/StarRewardConfig_0"] =
            "id,condition,prop1,count1,prop2,count2\r\n1,5,101_money,100,102_bait,3\r\n2,30,101_money,100,,\r\n";
        tables["csv/0/PropConfig_0"] = "id,name\r\n101,money\r\n102,bait\r\n";
        LoadTables(0);
        view = AlbumView::Create(&canvas->transform());
    }
    void CatchAll() { data().Albums() = {301, 302, 303, 305, 306}; }
    void Key(KeyCode key) {
        Input::QueueEvent({InputEventType::KeyDown, key});
        engine.StepFixed();
        Input::QueueEvent({InputEventType::KeyUp, key});
        engine.StepFixed();
    }
    AlbumItem* Entry(size_t i) { return view->objs.at(i).Get()->GetComponent<AlbumItem>(); }
    GameObject* Box(size_t i) { return view->boxs.at(i).Get(); }
    void TapBox(size_t i) { Box(i)->GetComponent<Button>()->Click(); }
    std::string MapFile() const { return GameData::MapFileName("local", 0); }

    AlbumView* view = nullptr;
};

}  // namespace

TEST_F(AlbumViewTest, PagesListTheirKindsByDepthThenIdAndCountTheirStars) {
    data().Albums() = {301, 305, 302};
    view->Show();
    EXPECT_EQ(Ids(view->typeFish), (std::vector<int>{301, 303, 305}));
    EXPECT_EQ(Ids(view->typeDebris), (std::vector<int>{302, 306}));
    EXPECT_EQ(Ids(view->typePerfect), (std::vector<int>{301, 305})) << "scaled fish only, never festival kinds";
    EXPECT_TRUE(view->typeOther.empty());
    EXPECT_EQ(view->totleStars, 23 + 6 + 21);
    EXPECT_EQ(view->totleGetedStars, 21 + 2);
    EXPECT_EQ(view->tStarNum->text(), "23");

    ASSERT_EQ(view->nowTypeIndex, AlbumView::kFishPage);
    ASSERT_EQ(view->objs.size(), 3u);
    const bool fishKnown[] = {true, false, true};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Entry(i)->unlocked, fishKnown[i]) << i;
        EXPECT_EQ(Entry(i)->star->shown(), Entry(i)->fishConfig->star > 5 ? 5 : Entry(i)->fishConfig->star);
    }
    EXPECT_EQ(Entry(1)->tName->text(), "???");
    EXPECT_EQ(view->btnTypes[0]->sprite, view->spSelect[1]);
    EXPECT_EQ(view->btnTypes[2]->sprite, view->spSelect[0]);

    // Caught but never scraped perfectly: still a silhouette on the perfect page.
    view->ClickType(AlbumView::kPerfectPage);
    engine.StepFixed();
    ASSERT_EQ(view->objs.size(), 2u);
    EXPECT_FALSE(Entry(0)->unlocked);
    EXPECT_EQ(view->btnTypes[3]->sprite, view->spSelect[1]);
    EXPECT_EQ(view->btnTypes[0]->sprite, view->spSelect[0]);

    view->ClickType(AlbumView::kSeaFoodPage);
    engine.StepFixed();
    ASSERT_EQ(view->objs.size(), 2u);
    EXPECT_TRUE(Entry(0)->unlocked);
    EXPECT_FALSE(Entry(1)->unlocked);
}

TEST_F(AlbumViewTest, AnEmptyTableLeavesThePagesEmptyAndTheTotalAtOne) {
    tables["csv/0/FishConfig_0"] =
        "id,type,name,rarity,star,hp,sc,sd,size,icon,min,max,count,season,cash,appear,x,y,lmin,lmax,lw\r\n";
    LoadTables(0);
    view->Show();
    EXPECT_EQ(view->totleStars, 1);
    EXPECT_TRUE(view->objs.empty());
    EXPECT_EQ(view->boxs.size(), 2u);
}

// 29 of 30 stars: the box is grey and shows its contents; at 30 it pays once, turns into the opened box, and the
// coins and the box's mark are in the same write of the area record.
TEST_F(AlbumViewTest, TheBoxAt30StarsShowsItsContentsAt29AndPaysOnceAt30InOneSave) {
    CatchAll();
    data().AddMoney(50);
    view->Show();
    ASSERT_EQ(view->totleGetedStars, 29);
    ASSERT_EQ(view->boxs.size(), 2u);
    EXPECT_EQ(Box(0)->GetComponent<UIImage>()->sprite, view->spBoxs[0]) << "box 1 is reached";
    EXPECT_EQ(Box(1)->GetComponent<UIImage>()->sprite, view->spBoxs[2]) << "box 2 is out of reach";
    EXPECT_EQ(Box(1)->transform().Find("text")->gameObject()->GetComponent<Text>()->text(), "30");

    TapBox(1);
    EXPECT_EQ(data().Money(), 50);
    EXPECT_TRUE(data().StarsBoxs().empty());
    ASSERT_TRUE(view->albumPropBox->content->activeSelf());
    ASSERT_EQ(view->albumPropBox->lineCount(), 1u);
    EXPECT_EQ(view->albumPropBox->objs[0].Get()->transform().Find("Text")->gameObject()->GetComponent<Text>()->text(),
              "100");
    StepSeconds(0.3f);
    view->albumPropBox->ClickClose();
    StepSeconds(0.3f);
    EXPECT_FALSE(view->albumPropBox->content->activeSelf());

    data().Prefect() = {301};
    view->HideWithoutAnim();
    view->Show();
    ASSERT_EQ(view->totleGetedStars, 30);
    EXPECT_EQ(Box(1)->GetComponent<UIImage>()->sprite, view->spBoxs[0]);
    data().Buff().roleBf = 5;
    TapBox(1);
    EXPECT_EQ(data().Money(), 50 + 104);
    EXPECT_EQ(Box(1)->GetComponent<UIImage>()->sprite, view->spBoxs[1]);
    EXPECT_FALSE(view->albumPropBox->content->activeSelf());

    DataMap saved = ReadFile<DataMap>(MapFile());
    EXPECT_EQ(saved.money, 50 + 104);
    EXPECT_EQ(saved.starBoxs, std::vector<int>{2});

    TapBox(1);  // opened: only its contents
    EXPECT_EQ(data().Money(), 50 + 104);
    EXPECT_TRUE(view->albumPropBox->content->activeSelf());

    // After a restart the box is still open and pays nothing more.
    view->HideWithoutAnim();
    view->albumPropBox->HideWithoutAnim();
    data().dataMap = DataMap{};
    LoadBoth();
    view->Show();
    EXPECT_EQ(Box(1)->GetComponent<UIImage>()->sprite, view->spBoxs[1]);
    TapBox(1);
    EXPECT_EQ(data().Money(), 50 + 104);
}

TEST_F(AlbumViewTest, ABoxPaysCoinsWithTheBonusAndBait) {
    data().Albums() = {305};
    data().SetBait(2);
    data().Buff() = {10, 5};
    view->Show();
    TapBox(0);
    EXPECT_EQ(data().Money(), 115);
    EXPECT_EQ(data().Bait(), 5);
    EXPECT_EQ(ReadFile<DataMap>(MapFile()).bait, 5);
}

TEST(AlbumBoxCoins, SinglePrecisionBonusIsTruncated) {
    struct Case {
        int amount, roleBf, shipBf, paid;
    } cases[] = {
        {100, 5, 0, 104},  // 100 × 1.05f = 104.99999
        {100, 3, 2, 104}, {100, 0, 0, 100}, {100, 20, 0, 120}, {390, 0, 0, 390}, {0, 10, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlbumView::BoxCoins(c.amount, c.roleBf, c.shipBf), c.paid)
            << c.amount << " +" << c.roleBf << "+" << c.shipBf;
}

TEST_F(AlbumViewTest, TheDetailCardShowsTheDepthsAndOnlyWhatIsKnown) {
    data().Albums() = {302};
    view->Show();
    StepSeconds(0.3f);
    AlbumPropShow* card = view->albumPropShow;

    view->ClickPropShow(*ConfigInit::Instance().GetFishConfigData(306));
    ASSERT_TRUE(card->content->activeSelf());
    EXPECT_EQ(card->tName->text(), "");
    EXPECT_EQ(card->tMes->text(), "Lives at: 5~60 m");
    EXPECT_TRUE(card->coinLabel->transform().parent()->gameObject()->activeSelf()) << "sea food shows its coins";
    EXPECT_EQ(card->coinLabel->text(), "25");
    EXPECT_FLOAT_EQ(card->mes->size().x, 1.2f * AlbumPropShow::kCardHeight);
    card->ClickClose();  // still growing: refused
    EXPECT_TRUE(card->content->activeSelf());
    StepSeconds(0.3f);

    // Escape closes the card over the album, then the album.
    Key(KeyCode::Escape);
    StepSeconds(0.3f);
    EXPECT_FALSE(card->content->activeSelf());
    EXPECT_TRUE(view->content->activeSelf());
    Key(KeyCode::Escape);
    StepSeconds(0.3f);
    EXPECT_FALSE(view->content->activeSelf());

    view->Show();
    view->ClickPropShow(*ConfigInit::Instance().GetFishConfigData(302));
    EXPECT_EQ(card->tName->text(), "f302");
    EXPECT_EQ(card->star->shown(), 2);
    view->ClickPropShow(*ConfigInit::Instance().GetFishConfigData(305));
    EXPECT_FALSE(card->coinLabel->transform().parent()->gameObject()->activeSelf()) << "a fish shows no coins";
}

// The star boxes and their counts never cover one another, however close the thresholds: crowded boxes move apart
// just enough, in their order, inside the bar, the last at its end; a box with room stays at its share of the bar.
TEST_F(AlbumViewTest, StarBoxesAndTheirCountsKeepApartAlongTheBar) {
    struct Case {
        const char* name;
        std::vector<int> conditions;
        int roomy;  // a box with room on both sides, or -1
    } cases[] = {
        {"the bay", {5, 11, 18, 27, 35, 44, 53, 59}, 3},
        {"the storm sea", {5, 12, 20, 31, 41, 51, 61, 68}, 3},
        {"bunched at the end", {20, 57, 58, 59, 60}, 0},
        {"bunched at the start", {1, 2, 3, 30, 60}, 3},
    };
    for (const Case& c : cases) {
        std::string table = "id,condition,prop1,count1,prop2,count2\r\n";
        for (size_t i = 0; i < c.conditions.size(); ++i)
            table += std::to_string(i + 1) + "," + std::to_string(c.conditions[i]) + ",101_money,100,,\r\n";
        tables["csv/0/StarRewardConfig_0"] = table;
        LoadTables(0);
        view->Show();
        canvas->GetComponent<Canvas>()->UpdateLayout();
        ASSERT_EQ(view->boxs.size(), c.conditions.size()) << c.name;
        const Rect bar = CanvasRect(view->boxParent->gameObject(), {view->boxParent->size().x, 1});
        std::vector<Rect> boxes, counts;
        for (auto& h : view->boxs) {
            GameObject* box = h.Get();
            Text* count = box->transform().Find("text")->gameObject()->GetComponent<Text>();
            boxes.push_back(CanvasRect(box));
            counts.push_back(CanvasRect(count->gameObject(), count->PreferredSize()));
        }
        for (size_t i = 0; i < boxes.size(); ++i) {
            const float x = boxes[i].Center().x;
            EXPECT_GE(x, bar.x - 0.01f) << c.name << " box " << i;
            EXPECT_LE(x, bar.x + bar.w + 0.01f) << c.name << " box " << i;
            if (i > 0) {
                EXPECT_GT(x, boxes[i - 1].Center().x) << c.name << ": box " << i << " out of order";
            }
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << c.name << ": boxes " << i << " and " << j;
                EXPECT_FALSE(counts[i].Overlaps(counts[j])) << c.name << ": counts " << i << " and " << j;
            }
        }
        EXPECT_NEAR(boxes.back().Center().x, bar.x + bar.w, 0.01f) << c.name << ": the last box is at the bar's end";
        if (c.roomy >= 0) {
            const float share = static_cast<float>(c.conditions[static_cast<size_t>(c.roomy)]) /
                                static_cast<float>(c.conditions.back());
            EXPECT_NEAR(boxes[static_cast<size_t>(c.roomy)].Center().x, bar.x + bar.w * share, 0.01f) << c.name;
        }
        view->HideWithoutAnim();
    }
}

// The cards' pictures keep clear of their texts: a box's reward pictures of their amounts, an entry's stars of its
// picture and of its depths, a sea food's coins of its name.
TEST_F(AlbumViewTest, TheCardsPicturesKeepClearOfTheirTexts) {
    data().Albums() = {306};
    view->Show();
    TapBox(1);
    StepSeconds(0.3f);
    canvas->GetComponent<Canvas>()->UpdateLayout();
    ASSERT_EQ(view->albumPropBox->lineCount(), 1u);
    GameObject* line = view->albumPropBox->objs[0].Get();
    EXPECT_FALSE(CanvasRect(line->transform().Find("Icon")->gameObject())
                     .Overlaps(CanvasRect(line->transform().Find("Text")->gameObject())));
    view->albumPropBox->ClickClose();
    StepSeconds(0.3f);

    view->ClickPropShow(*ConfigInit::Instance().GetFishConfigData(305));
    StepSeconds(0.3f);
    canvas->GetComponent<Canvas>()->UpdateLayout();
    AlbumPropShow* card = view->albumPropShow;
    const Rect stars = CanvasRect(card->star->gameObject());
    EXPECT_FALSE(stars.Overlaps(CanvasRect(card->fishIcon->transform().parent()->gameObject()))) << "the plate";
    EXPECT_FALSE(stars.Overlaps(CanvasRect(card->tMes->gameObject()))) << "the depths";
    card->ClickClose();
    StepSeconds(0.3f);

    view->ClickPropShow(*ConfigInit::Instance().GetFishConfigData(306));
    StepSeconds(0.3f);
    canvas->GetComponent<Canvas>()->UpdateLayout();
    ASSERT_EQ(card->tName->text(), "f306");
    EXPECT_FALSE(CanvasRect(card->coinLabel->transform().parent()->gameObject())
                     .Overlaps(CanvasRect(card->tName->gameObject())));
}

// The album is built with the scene, so its fixed texts follow the language by their keys: a player who changes
// the language and then opens it reads its title and page tabs, and every name on it, in the new language.
TEST_F(AlbumViewTest, ItsTitleAndTabsFollowAChangeOfLanguage) {
    const std::string file = LanguageFile({{"album", "Album", "图鉴"},
                                           {"fish", "Fish", "鱼"},
                                           {"seafood", "Sea food", "海鲜"},
                                           {"perfectpage", "Perfect scrapes", "完美刮鳞"}});
    auto* local = GameObject::Create("LocalInit")->AddComponent<LocalInit>();
    local->deviceLanguage = [] { return SystemLanguage::English; };
    local->dataSource = [file] { return std::optional<std::string>(file); };
    local->Init(nullptr);
    data().Albums() = {301};
    auto caption = [](UIImage* tab) {
        return tab->transform().Find("Label")->gameObject()->GetComponent<Text>()->text();
    };
    for (SystemLanguage language : {SystemLanguage::ChineseSimplified, SystemLanguage::English}) {
        const bool chinese = language == SystemLanguage::ChineseSimplified;
        local->language = language;
        local->Refresh();  // the settings' picker, with the album closed
        view->Show();
        engine.StepFixed();
        EXPECT_EQ(caption(view->btnTypes[0]), chinese ? "鱼" : "Fish");
        EXPECT_EQ(caption(view->btnTypes[2]), chinese ? "海鲜" : "Sea food");
        EXPECT_EQ(caption(view->btnTypes[3]), chinese ? "完美刮鳞" : "Perfect scrapes");
        EXPECT_EQ(StaleLabels(view->content, chinese), std::vector<std::string>{});
        view->HideWithoutAnim();
    }
}
