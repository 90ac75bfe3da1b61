/*
 * Builds one exchange row and fills it from a DuiHuanItem. Create makes every group a row could
 * need, and Refresh then shows those with a cost, closes the gaps between them and stores the
 * click action. Button colour, label and the limit text come from the owner through the SetBtn
 * methods, because the item holds no count of uses. A click goes from the button through
 * ClickButton to the stored callback.
 */
#include "src/view/Activity/DuanWu/DuiHuanChild.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "src/view/Common/UIKit.h"

namespace kelpline {

using namespace kl;

namespace {
// Widths of a cost group and a plus sign, and the left margin; Create and Refresh both compute
// positions from them.
constexpr float kPart = 110, kPlus = 40, kLeft = 20;

GameObject* Box(const char* name, Transform* parent, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
    GameObject* go = CreateUIObject(name, parent);
    go->GetComponent<RectTransform>()->Place(anchor, pivot, pos, size);
    return go;
}

// A cost or reward group: the icon with "x{n}" under it.
GameObject* Part(const char* name, Transform* parent, const std::string& icon, Text** label, float width = kPart) {
    // Created at x 0; PlaceAt or the caller moves it afterwards. The icon's 84 and the label's 48
    // fit the height of 134 without overlapping.
    GameObject* go = Box(name, parent, {0, 0.5f}, {0, 0.5f}, {0, 0}, {width, 134});
    GameObject* ic = Box("Icon", &go->transform(), {0.5f, 1}, {0.5f, 1}, {0, 0}, {84, 84});
    UIImage* img = AddImage(ic, Sprite(icon));
    img->preserveAspect = true;
    img->raycastTarget = false;
    GameObject* n = Box("Count", &go->transform(), {0.5f, 0}, {0.5f, 0}, {0, 0}, {width, 48});
    *label = UIKit::Label(n, "x0", 38, Color::White());
    (*label)->style.outlineWidth = 3;
    (*label)->style.wrap = true;
    (*label)->style.bestFit = true;
    return go;
}

// Takes kPlus of width, the same step Refresh adds for it.
GameObject* Plus(Transform* parent) {
    GameObject* go = Box("Plus", parent, {0, 0.5f}, {0, 0.5f}, {0, 0}, {kPlus, 60});
    Text* t = UIKit::Label(go, "+", 56, Color::Hex(0xFFE27A));
    t->style.outlineWidth = 3;
    return go;
}

// Moves the group sideways only; its y is read back and kept.
void PlaceAt(GameObject* go, float x) {
    auto* rt = go->GetComponent<RectTransform>();
    rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
}
}  // namespace

// Returns a row with placeholder texts and no action; the owner positions it and must call Refresh
// before it shows real values.
DuiHuanChild* DuiHuanChild::Create(Transform* parent) {
    GameObject* root = CreateUIObject("DuiHuanChild", parent, {0.5f, 1}, {0, 0}, {kWidth, kHeight});
    root->GetComponent<RectTransform>()->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {kWidth, kHeight});
    UIKit::Panel(root, "panel_glass");
    auto* row = root->AddComponent<DuiHuanChild>();
    Transform* t = &root->transform();
    row->part1 = Part("Rope", t, "Image/activity/duanwu/sz", &row->labels[0]);
    row->addIcon1 = Plus(t);
    row->part2 = Part("Leaves", t, "Image/activity/duanwu/yz", &row->labels[1]);
    row->addIcon2 = Plus(t);
    row->part3 = Part("Rice", t, "Image/activity/duanwu/mi", &row->labels[2]);
    // "=" and what the row grants, then the button with the uses left under it.
    const float after = kLeft + 3 * kPart + 2 * kPlus;
    // The reward side is fixed, placed after the widest cost side: 20 + 3 * 110 + 2 * 40 = 430.
    // The arrow is centred at 460 and the reward runs from 494 to 654, clear of the button, which
    // starts at 900 - 16 - 176 = 708.
    GameObject* eq = Box("Equals", t, {0, 0.5f}, {0.5f, 0.5f}, {after + 30, 0}, {56, 56});
    AddImage(eq, Sprite("ui/icons/arrow_right"))->raycastTarget = false;
    GameObject* result = Part("Result", t, "Image/prop/money", &row->labels[3], 160);
    result->GetComponent<RectTransform>()->SetAnchoredPosition({after + 64, 0});
    row->resultIcon = result->transform().Find("Icon")->gameObject()->GetComponent<UIImage>();
    row->resultIcon->alsoShows = {Sprite("Image/prop/bait"), Sprite("Image/prop/money")};  // a row pays either
    row->labels[3]->color = Color::Hex(0xFFE27A);
    GameObject* btn = Box("Button", t, {1, 0.5f}, {1, 0.5f}, {-16, 18}, {176, 88});
    row->btnSp = {Sprite("ui/button_green"), Sprite("ui/button_grey")};
    row->button = UIKit::Button(btn, "green", "");
    // Attached once; ClickButton looks up callback at the time of the click, so Refresh need not
    // add listeners.
    row->button->AddListener([row] { row->ClickButton(); });
    row->btnImage = btn->GetComponent<UIImage>();
    row->btnLabel = btn->transform().Find("Label")->gameObject()->GetComponent<Text>();
    row->btnLabel->style.fontSize = 40;
    row->btnLabel->style.wrap = true;
    row->btnLabel->style.bestFit = true;
    GameObject* tip = Box("Tip", t, {1, 0}, {1, 0}, {-16, 4}, {176, 36});
    row->btnTip = UIKit::Label(tip, "", 28, Color::White());
    row->btnTip->style.bold = false;
    row->btnTip->style.outlineWidth = 2;
    return row;
}

void DuiHuanChild::Refresh(const DuiHuanItem& row, std::function<void()> onClick) {
    callback = std::move(onClick);
    part1->SetActive(row.sz > 0);
    part2->SetActive(row.zz > 0);
    part3->SetActive(row.mi > 0);
    // The first plus joins rope and leaves only.
    addIcon1->SetActive(row.sz > 0 && row.zz > 0);
    // The second plus stands before rice whenever another cost shows, so rope with rice still gets
    // a sign although leaves are hidden.
    addIcon2->SetActive((row.zz > 0 && row.mi > 0) || (row.sz > 0 && row.mi > 0));
    // The groups that show sit side by side from the left.
    float x = kLeft;
    for (GameObject* go : {part1, addIcon1, part2, addIcon2, part3}) {
        // Hidden groups take no width, which is why the switches above must be set first. Rope and
        // rice alone: rope at 20, the second plus at 130, rice at 170. All three costs end at 430,
        // where the reward side begins.
        if (!go->activeSelf()) continue;
        PlaceAt(go, x);
        x += go == addIcon1 || go == addIcon2 ? kPlus : kPart;
    }
    labels[0]->SetText(Format("x{0}", row.sz));
    labels[1]->SetText(Format("x{0}", row.zz));
    labels[2]->SetText(Format("x{0}", row.mi));
    labels[3]->SetText(Format("x{0}", row.add));
    resultIcon->sprite = Sprite(row.propType == GameConfig::PropType::Bait ? "Image/prop/bait" : "Image/prop/money");
}

// Grey means both the grey sprite and no clicks; the two are set together.
void DuiHuanChild::SetBtnGray(bool gray) {
    if (button) button->interactable = !gray;
    if (btnImage) btnImage->sprite = btnSp[gray ? 1 : 0];
}

void DuiHuanChild::SetBtnLabel(const std::string& text) {
    if (btnLabel) btnLabel->SetText(text);
}

void DuiHuanChild::SetBtnTip(const std::string& text) {
    if (btnTip) btnTip->SetText(text);
}

// Does nothing until Refresh has supplied an action.
void DuiHuanChild::ClickButton() {
    if (callback) callback();
}

}  // namespace kelpline
