// The look of the overlay: a dimmed screen behind a popup board dialog with a sea-glass message box and big buttons,
// sea-glass tip banners that pop in, and a turning gear for waits. Labels shrink to fit their boxes.
#include "engine/core/Bind.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIBuild.h"
#include "src/tools/Tips/Tips.h"
#include "src/tween/UITweenAlpha.h"
#include "src/tween/UITweenRotation.h"
#include "src/tween/UITweenScale.h"
#include "src/view/Common/PopupFrame.h"

namespace kelpline {

using namespace kl;

namespace {

const Color kInk = Color::Hex(0x1B2A41);
const Color kCream = Color::Hex(0xFFF6E0);

UIImage* AddPanel(GameObject* go, const char* sprite, float l, float b, float r, float t) {
    UIImage* img = AddImage(go, Sprite(sprite));
    img->type = UIImage::Type::Sliced;
    img->border[0] = l;
    img->border[1] = b;
    img->border[2] = r;
    img->border[3] = t;
    return img;
}

Text* AddFittedText(GameObject* go, int size, Color color, bool bold = false, float outline = 0) {
    Text* t = AddText(go, "", size, color, TextAlign::Center, TextVAlign::Middle);
    t->style.bestFit = true;
    t->style.minFontSize = 20;
    t->style.wrap = true;
    t->style.bold = bold;
    t->style.outlineWidth = outline;
    return t;
}

// A tip banner: sea-glass with a rich-text label; it pops up and fades in when a copy is activated.
void BuildTip(GameObject& root, bool activity) {
    root.layer = kUILayer;
    root.AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {Tips::kTipWidth, 170});
    root.AddComponent<CanvasGroup>()->blocksRaycasts = false;
    UIImage* bg = AddPanel(&root, activity ? "ui/panel_wood" : "ui/panel_glass", 48, 52, 48, 52);
    bg->raycastTarget = false;
    GameObject* label = CreateStretched("Text", &root.transform(), {56, 30}, {-56, -30});
    Text* text = AddFittedText(label, 46, activity ? kCream : kInk, true, activity ? 3.0f : 0.0f);
    text->style.richText = !activity;
    text->spriteAtlas = {Sprite("ui/icons/diamond")};
    auto* pop = root.AddComponent<UITweenScale>();
    pop->startScale = {0.6f, 0.6f, 1};
    pop->tagetScale = {1, 1, 1};
    pop->Speed = 1 / 0.25f;
    pop->curve = AnimationCurve({{0, 0, 0, 4.5f}, {0.7f, 1.08f, 0, 0}, {1, 1, 0, 0}});
    auto* fade = root.AddComponent<UITweenAlpha>();
    fade->beginAlpha = 0;
    fade->targetAlpha = 1;
    fade->Speed = 1 / 0.2f;
}

const Prefab kTipPrefab{"Tip", [](GameObject& root) { BuildTip(root, false); }};
const Prefab kTipActivityPrefab{"TipActivity", [](GameObject& root) { BuildTip(root, true); }};

Button* AddBigButton(Transform* parent, const char* name, const char* sprite, Vec2 pos, Text** label) {
    GameObject* go = CreateUIObject(name, parent, {0.5f, 0}, pos, {360, 150});
    Button* button = AddButton(go, Sprite(sprite));
    if (auto* img = go->GetComponent<UIImage>()) {
        img->type = UIImage::Type::Sliced;
        img->border[0] = 48;
        img->border[1] = 40;
        img->border[2] = 48;
        img->border[3] = 40;
    }
    GameObject* labelGo = CreateStretched("Caption", &go->transform(), {28, 22}, {-28, -26});
    *label = AddFittedText(labelGo, 54, Color::White(), true, 3);
    return button;
}

}  // namespace

void Tips::Build(GameObject& root) {
    Transform* rt = &root.transform();

    // Dialog: a popup board over a dim layer that swallows taps, on the screen stack as its own view (OK is its
    // default button, No, when shown, its close button).
    auto* dialogView = root.AddComponent<ViewBase>();
    PopupFrame::Parts frame =
        PopupFrame::Build(*dialogView, {.size = {920, 800}, .closeButton = false, .titleSize = 62, .titleWidth = 760});
    GameObject* dialog = frame.content;
    Transform* panel = &frame.board->transform();
    Text* titleText = frame.title;
    titleText->color = kCream;
    GameObject* box = CreateUIObject("MessageBox", panel, {0.5f, 0.5f}, {0, 20}, {800, 360});
    AddPanel(box, "ui/panel_glass", 48, 52, 48, 52);
    GameObject* message = CreateStretched("Message", &box->transform(), {50, 40}, {-50, -40});
    Text* messageText = AddFittedText(message, 46, kInk);
    messageText->spriteAtlas = {Sprite("ui/icons/diamond")};
    Text* okLabel = nullptr;
    Text* noLabel = nullptr;
    Button* ok = AddBigButton(panel, "BtnOk", "ui/button_green", {200, 60}, &okLabel);
    Button* no = AddBigButton(panel, "BtnNo", "ui/button_red", {-200, 60}, &noLabel);
    dialogView->defaultButton = ok;
    dialogView->closeButton = no;

    // Wait: a dim layer, a turning gear and its caption.
    GameObject* wait = CreateStretched("Wait", rt);
    AddImage(wait, Sprite(), Color(0, 0, 0, 0.45f));
    GameObject* gear = CreateUIObject("Spinner", &wait->transform(), {0.5f, 0.5f}, {0, 60}, {200, 200});
    AddImage(gear, Sprite("ui/icons/settings"))->raycastTarget = false;
    auto* spin = gear->AddComponent<UITweenRotation>();
    spin->playType = TweenType::loop;
    spin->beginRotation = {0, 0, 0};
    spin->tagetRotation = {0, 0, -360};
    spin->Speed = 1 / 1.2f;
    GameObject* caption = CreateUIObject("Caption", &wait->transform(), {0.5f, 0.5f}, {0, -110}, {860, 110});
    Text* waitText = AddFittedText(caption, 48, Color::White(), true, 3);
    wait->SetActive(false);

    // Tips float over everything (drawn last), above the middle of the screen.
    GameObject* tipRoot = CreateUIObject("TipRoot", rt, {0.5f, 0.62f}, {0, 0}, {10, 10});
    GameObject* tip = Instantiate(kTipPrefab, &tipRoot->transform());
    tip->SetActive(false);
    GameObject* tipActivity = Instantiate(kTipActivityPrefab, &tipRoot->transform());
    tipActivity->SetActive(false);

    Tips* tips = root.AddComponent<Tips>();
    tips->dialogView = dialogView;
    tips->dialogObj = dialog;
    tips->titleTxt = titleText;
    tips->content = messageText;
    tips->btnOk = ok;
    tips->btnNo = no;
    tips->btnOkTxt = okLabel;
    tips->btnNoTxt = noLabel;
    tips->tipObj = tip;
    tips->tipTxt = tip->GetComponentInChildren<Text>(true);
    tips->tipActivityObj = tipActivity;
    tips->tipActivityTxt = tipActivity->GetComponentInChildren<Text>(true);
    tips->waitObj = wait;
    tips->waitTxt = waitText;
    ok->AddListener(Bind(tips, &Tips::OnClickOk));
    no->AddListener(Bind(tips, &Tips::OnClickNo));
}

}  // namespace kelpline
