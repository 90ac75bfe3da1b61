/*
 * Builds the shop's detail panel in code and repaints it for one gear record at a time. Create
 * lays out the whole widget tree once and stores the pointers the other methods use, so it has to
 * run before them. RefreshUI then fills texts, swaps pictures and switches objects on or off, and
 * reads the player's coins and diamonds itself to decide how the price is shown. The lock and the
 * sinker switch are separate calls, left to the caller. Presses change nothing here: they leave as
 * the signals OnItemUpgrade and OnSwitchPressed.
 */
#include "src/view/Shop/ShopContent.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "src/csv/IShopViewData.h"
#include "src/data/GameData.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Common/UIKit.h"

namespace kelpline {

using namespace kl;

namespace {
const Color kCream = Color::Hex(0xFFF3DC);
const Color kGold = Color::Hex(0xF5D62E);
const Color kIce = Color::Hex(0x7FE3FF);

// An element with its pivot at `pivot`, placed at `pos` from the parent's point `anchor`.
GameObject* Box(const char* name, Transform* parent, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
    GameObject* go = CreateUIObject(name, parent);
    go->GetComponent<RectTransform>()->Place(anchor, pivot, pos, size);
    return go;
}

UIImage* Picture(GameObject* go, const std::string& sprite) {
    UIImage* img = AddImage(go, Sprite(sprite));
    img->preserveAspect = true;
    // Pictures take no pointer input, so one laid over a button, such as the advertisement mark,
    // does not swallow the press.
    img->raycastTarget = false;
    return img;
}

Text* Line(GameObject* go, int fontSize, Color color, TextAlign align = TextAlign::Center) {
    Text* t = UIKit::Label(go, "", fontSize, color, align);
    t->style.outlineWidth = 3;
    t->style.wrap = true;  // lets the best fit shrink a long name or effect instead of running past the panel
    return t;
}

// A caption that follows the language: its text now, and again whenever the language changes.
void Bound(Text* label, const char* key, const char* english) {
    label->SetText(TextOf(key, english));
    label->gameObject()->AddComponent<LocalTxt>()->key = key;
}

// A coin or diamond amount: the icon left of its number.
Text* Amount(GameObject* half, const std::string& icon, Color color) {
    Picture(Box("Icon", &half->transform(), {0, 0.5f}, {0, 0.5f}, {0, 0}, {96, 96}), icon);
    // The number starts 108 units in: the 96-unit icon and a gap of 12. FitAmount adds the same
    // 108, so the two must change together.
    GameObject* num = Box("Num", &half->transform(), {0, 0.5f}, {0, 0.5f}, {108, 0}, {200, 90});
    return Line(num, 64, color, TextAlign::Left);
}

// The sinker switch: one button per state, each showing that state; pressing it asks for the other.
Button* SwitchButton(ShopContent* c, Transform* p, bool on) {
    // Both state buttons sit at the same spot in the top right corner. That works because
    // ShowOnOff leaves at most one of them active.
    GameObject* go = Box(on ? "BtnOn" : "BtnOff", p, {1, 1}, {1, 1}, {-28, -28}, {200, 96});
    Button* b = AddButton(go, Sprite(on ? "ui/shop/switch_on" : "ui/shop/switch_off"),
                          [c, on] { c->OnSwitchPressed.Emit(on ? 0 : 1); });
    GameObject* caption = Box("Label", &go->transform(), {0.5f, 0}, {0.5f, 1}, {0, -4}, {240, 50});
    Bound(Line(caption, 36, Color::White()), on ? "on" : "off", on ? "On" : "Off");
    return b;
}

// Fits an amount to its number (icon, gap, text), so the amounts of the row can be centred as a group. Returns
// the width.
float FitAmount(GameObject* half, Text* number) {
    auto* numRect = number->gameObject()->GetComponent<RectTransform>();
    // Measures the text as it stands, so SetText must come first. A preferred width of 120 gives
    // 128 for the number and 236 for the whole amount; a very long number stops at 300, which
    // makes 408.
    const float textWidth = std::min(number->PreferredSize().x + 8, 300.0f);
    numRect->SetSize({textWidth, numRect->size().y});
    auto* rt = half->GetComponent<RectTransform>();
    const float width = 108 + textWidth;
    rt->SetSize({width, rt->size().y});
    return width;
}

// Moves only the centre, x units from the middle of the price panel, and keeps the size FitAmount
// gave it.
void PlaceHalf(GameObject* half, float x) {
    auto* rt = half->GetComponent<RectTransform>();
    rt->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, rt->size());
}
}  // namespace

ShopContent* ShopContent::Create(Transform* parent) {
    GameObject* root = CreateStretched("ShopContent", parent);
    UIKit::Inset(root);
    auto* c = root->AddComponent<ShopContent>();
    Transform* p = &root->transform();

    c->nameLabel = Line(Box("Name", p, {0.5f, 1}, {0.5f, 1}, {0, -36}, {600, 96}), 66, kGold);

    // The picture pops around its centre.
    GameObject* icon = Box("Icon", p, {0.5f, 1}, {0.5f, 0.5f}, {0, -300}, {220, 220});
    c->icon = Picture(icon, "");
    icon->transform().SetLocalScale({kIconRest, kIconRest, 1});
    GameObject* special = Box("Knife40m", p, {0.5f, 1}, {0.5f, 0.5f}, {0, -300}, {360, 360});
    Picture(special, "ui/shop/knife_special");
    Picture(CreateStretched("Knife", &special->transform(), {40, 40}, {-40, -40}), "sprites/knife/knife_10");
    special->SetActive(false);
    c->knifeIcon_40m = special;

    c->progressIcons = {Sprite("ui/shop/pip_empty"), Sprite("ui/shop/pip_full")};
    GameObject* bar = Box("Progress", p, {0.5f, 1}, {0.5f, 0.5f}, {0, -530}, {5 * 96, 80});
    for (int i = 0; i < kPips; ++i) {
        // The 2 is the middle index of five pips, which puts them at -192, -96, 0, 96 and 192.
        // Another kPips needs a new middle here and a new bar width above.
        GameObject* pip = Box("Pip", &bar->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {(i - 2) * 96.0f, 0}, {72, 72});
        c->progresses[i] = Picture(pip, "ui/shop/pip_empty");
    }
    c->progressBar_ = bar;

    c->attLabel = Line(Box("Effect", p, {0.5f, 1}, {0.5f, 1}, {0, -585}, {820, 140}), 52, kCream);

    // Unlocked: the price over the upgrade button (or the ribbon at the top level).
    GameObject* open = CreateStretched("Unlocked", p);
    // Price, button, ribbon and the unavailable text all hang below this object, so ShowLock can
    // hide them together whatever RefreshUI has chosen among them.
    c->unlocked = open;
    Transform* o = &open->transform();
    GameObject* price = Box("Price", o, {0.5f, 1}, {0.5f, 0.5f}, {0, -790}, {760, 110});
    c->pricePanel = price;
    c->coinHalf_ = Box("Coins", &price->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {310, 110});
    c->priceMoney = Amount(c->coinHalf_, "ui/icons/coin", kGold);
    c->diamondHalf_ = Box("Diamonds", &price->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {310, 110});
    c->priceDiamond = Amount(c->diamondHalf_, "ui/icons/diamond", kIce);

    GameObject* up = Box("Upgrade", o, {0.5f, 0}, {0.5f, 0}, {0, 40}, {520, 160});
    c->upgradeButton = UIKit::Button(up, "green", TextOf("upgrade", "Upgrade"));
    // UIKit::Button got only the text of the moment, so the language binding is added by hand.
    // This relies on the caption being a child named "Label"; ShowAdMark looks it up by the same
    // name.
    up->transform().Find("Label")->gameObject()->AddComponent<LocalTxt>()->key = "upgrade";
    c->upgradeButton->AddListener([c] { c->ClickUpgdate(); });
    GameObject* ad = Box("AdIcon", &up->transform(), {0, 0.5f}, {0, 0.5f}, {34, 6}, {84, 84});
    Picture(ad, "ui/icons/ads");
    ad->SetActive(false);
    c->adGo = ad;

    GameObject* ribbon = Box("Max", o, {0.5f, 0}, {0.5f, 0}, {0, 40}, {500, 167});
    Picture(ribbon, "ui/shop/max_ribbon");
    Bound(Line(Box("Label", &ribbon->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 8}, {320, 80}), 54, Color::White()),
          "maxlevel", "Max level");
    ribbon->SetActive(false);
    c->maxLabel = ribbon;

    GameObject* gap = Box("Unavailable", o, {0.5f, 0}, {0.5f, 0}, {0, 60}, {820, 260});
    Bound(Line(gap, 50, kCream), "shop_unavailable", "This level cannot be bought right now.");
    gap->SetActive(false);
    c->unavailable = gap;

    // Locked: the padlock and the depth that opens the tab, where the price and the button would be.
    GameObject* shut = CreateStretched("Locked", p);
    c->locked = shut;
    Picture(Box("Padlock", &shut->transform(), {0.5f, 0}, {0.5f, 0}, {0, 160}, {150, 150}), "ui/icons/lock");
    c->lockLabel = Line(Box("LockText", &shut->transform(), {0.5f, 0}, {0.5f, 0}, {0, 40}, {820, 100}), 56, kCream);
    shut->SetActive(false);

    c->btnOn = SwitchButton(c, p, true);
    c->btnOff = SwitchButton(c, p, false);
    // Must follow the two lines above: InitUI hides both switch buttons through btnOn and btnOff.
    c->InitUI();
    return c;
}

void ShopContent::InitUI() { ShowOnOff(-1); }

void ShopContent::ClickUpgdate() { OnItemUpgrade.Emit(); }

// There is no early return: for a null record the name, effect and picture are emptied and the
// price, pips and button are hidden, so nothing of the previous tab stays in view.
void ShopContent::RefreshUI(const IShopViewData* data, GameConfig::ShopItemType tab) {
    LocalTxt::SetLabel(nameLabel, LocalTxt::TextType::Text, data ? data->Name() : std::string());
    LocalTxt::SetLabel(attLabel, LocalTxt::TextType::Text, data ? data->AttDesc() : std::string());

    // Stops a pop that is still running, as when tabs are switched within its 0.4 seconds.
    // Otherwise the old tween would go on writing the scale that is reset here for the new one.
    iconAniSequence.Kill();
    Transform& it = icon->transform();
    it.SetLocalScale({kIconRest, kIconRest, 1});
    iconAniSequence = Tweens::Sequence()
                          .Append(Tweens::Scale(it, kIconPop, kIconStepSeconds).SetEase(Ease::OutBack))
                          .Append(Tweens::Scale(it, kIconRest, kIconStepSeconds).SetEase(Ease::OutBack))
                          .SetRealTime();
    icon->sprite = data ? data->Icon() : Sprite();

    const bool available = data != nullptr;
    const bool top = available && data->IsMaxLevel();
    // Exactly one of button, ribbon and unavailable text is on, since top can be true only when
    // there is a record.
    upgradeButton->gameObject()->SetActive(available && !top);
    maxLabel->SetActive(top);
    unavailable->SetActive(!available);
    pricePanel->SetActive(available && !top);
    if (available && !top) {
        GameData& g = GameData::single();
        const int price = data->Price(), coins = g.Money(), diamonds = g.Diamond();
        // Take a price of 100. With 30 coins and 50 diamonds the sum of 80 falls short: the full
        // 100 is shown in coins, with the advertisement mark. With 30 coins and 90 diamonds it
        // shows 30 coins and 70 diamonds. With 100 coins or more it shows 100 coins alone.
        // ShopModel::Upgrade charges by the same split, so a change to one needs the other.
        bool showCoins = true, showDiamonds = false;
        int coinText = price;
        if (coins + diamonds < price) {
            ShowAdMark(true);
        } else if (coins < price) {
            ShowAdMark(false);
            coinText = coins;
            // Without a single coin the coin half would read 0, so it is left out and the diamonds
            // show the whole price.
            showCoins = coins > 0;
            showDiamonds = true;
            priceDiamond->SetText(Format("{0}", price - coins));
        } else {
            ShowAdMark(false);
        }
        priceMoney->SetText(Format("{0}", coinText));
        coinHalf_->SetActive(showCoins);
        diamondHalf_->SetActive(showDiamonds);
        // The shown amounts sit side by side, centred as a group.
        const float gap = 48;
        // The widths are taken after the texts are set. A hidden half counts as 0, and the gap is
        // added only when both halves show.
        const float coinWidth = showCoins ? FitAmount(coinHalf_, priceMoney) : 0;
        const float diamondWidth = showDiamonds ? FitAmount(diamondHalf_, priceDiamond) : 0;
        const float row = coinWidth + diamondWidth + (showCoins && showDiamonds ? gap : 0);
        // With widths of 236 and 208 the row is 492 wide: the coins are centred at -128 and the
        // diamonds at 142, which leaves the gap of 48 between them. A single amount ends up at 0,
        // the middle of the panel.
        PlaceHalf(coinHalf_, -row / 2 + coinWidth / 2);
        PlaceHalf(diamondHalf_, row / 2 - diamondWidth / 2);
    } else {
        ShowAdMark(false);
    }

    // -1 stands for "no pips" and hides the whole bar, whether the record is missing or reports -1
    // itself.
    const int progress = available ? data->Progress() : -1;
    progressBar_->SetActive(progress != -1);
    if (progress != -1) SetProgress(progress);

    // The tab is checked along with the id, so a record of another gear kind that has the same id
    // keeps its ordinary picture.
    const bool special = available && tab == GameConfig::ShopItemType::Knife && data->Id() == kSpecialKnifeId;
    icon->gameObject()->SetActive(available && !special);
    knifeIcon_40m->SetActive(special);
}

void ShopContent::ShowAdMark(bool show) {
    adGo->SetActive(show);
    // The caption moves over to make room for the mark left of it.
    if (Transform* caption = upgradeButton->transform().Find("Label"))
        caption->gameObject()->GetComponent<RectTransform>()->Stretch({show ? 110.0f : 16.0f, 12}, {-16, -12});
}

void ShopContent::SetProgress(int progress) {
    // A progress of 3 fills pips 0 to 2. Zero or less leaves them all empty, and kPips or more
    // fills them all.
    for (int i = 0; i < kPips; ++i) progresses[i]->sprite = progressIcons[i < progress ? 1 : 0];
}

void ShopContent::ShowLock(bool isLocked) {
    // The two bodies swap as wholes. What RefreshUI set inside the unlocked one is kept while it
    // is hidden, so the two calls can come in either order.
    locked->SetActive(isLocked);
    unlocked->SetActive(!isLocked);
}

void ShopContent::SetlockLabel(const std::string& text) {
    LocalTxt::SetLabel(lockLabel, LocalTxt::TextType::Text, text);
}

void ShopContent::ShowOnOff(int type) {
    btnOn->gameObject()->SetActive(type == 1);
    btnOff->gameObject()->SetActive(type == 0);
}

// The panel is tested through its parents, so a locked tab or a hidden popup counts as showing no
// price. For the half its own flag is then enough.
bool ShopContent::coinPriceShown() const { return pricePanel->activeInHierarchy() && coinHalf_->activeSelf(); }

bool ShopContent::diamondPriceShown() const { return pricePanel->activeInHierarchy() && diamondHalf_->activeSelf(); }

// Looks only at the bar's own flag, so unlike the two price queries it can be true while the popup
// is hidden.
bool ShopContent::progressShown() const { return progressBar_->activeSelf(); }

}  // namespace kelpline
