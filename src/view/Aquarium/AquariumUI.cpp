/*
 * Makes the small interface pieces the aquarium views are assembled from. Box creates and places
 * an object, and labels, icons, buttons, the diamond counter and the card frame are built on it.
 * The LocalKey overloads resolve the text, hand it to the plain string version and then attach the
 * key to the label through Localise. The remaining helpers put a fish model under an icon, format
 * coloured names and rates, and show tips.
 */
#include "src/view/Aquarium/AquariumUI.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "src/common/Common.h"
#include "src/csv/IAquariumFishConfig.h"
#include "src/game/GameConfig.h"
#include "src/manager/ResourceManager.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Common/UIKit.h"
#include "src/view/ViewBase.h"

namespace kelpline {

using namespace kl;

GameObject* AquariumUI::Box(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
    GameObject* go = CreateUIObject(name, parent);
    go->GetComponent<RectTransform>()->Place(anchor, pivot, pos, size);
    return go;
}

Text* AquariumUI::Label(Transform* parent, const std::string& text, Vec2 anchor, Vec2 pos, Vec2 size, int fontSize,
                        int align) {
    GameObject* go = Box("Label", parent, anchor, {0.5f, 0.5f}, pos, size);
    // 0 is left, 2 is right and any other value is centred.
    TextAlign a = align == 0 ? TextAlign::Left : (align == 2 ? TextAlign::Right : TextAlign::Center);
    Text* t = UIKit::Label(go, text, fontSize, Color::White(), a);
    t->style.outlineWidth = 3;
    // Text takes no taps, so a label lying on a button does not get in its way.
    t->raycastTarget = false;
    return t;
}

UIImage* AquariumUI::Icon(Transform* parent, const std::string& sprite, Vec2 anchor, Vec2 pos, float size) {
    GameObject* go = Box("Icon", parent, anchor, {0.5f, 0.5f}, pos, {size, size});
    UIImage* img = AddImage(go, Sprite(sprite));
    // The box is square; a picture of another shape keeps its proportions inside it.
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

kl::Button* AquariumUI::Button(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                               const std::string& colour, const std::string& caption, std::function<void()> onClick,
                               const std::string& icon) {
    GameObject* go = Box(name, parent, anchor, {0.5f, 0.5f}, pos, size);
    kl::Button* b = UIKit::Button(go, colour, caption);
    // An empty handler is not added, so a caller may pass none and attach its own to the returned
    // button.
    if (onClick) b->AddListener(std::move(onClick));
    // Looked up by child name, so the caption is styled only if the button has a child called
    // Label; both uses below allow for null.
    Transform* label = go->transform().Find("Label");
    if (label) {
        if (auto* t = label->gameObject()->GetComponent<Text>()) {
            // The caption follows the button's height up to a cap: 120 high gives 50, 200 high
            // would give 84 and is held at 56.
            t->style.fontSize = std::min(56, static_cast<int>(size.y * 0.42f));
            t->style.outlineWidth = 3;
        }
    }
    if (!icon.empty()) {
        // On a button 100 high the icon is 56 wide with its left edge at 24 and its right edge at
        // 80. The caption area then starts at 86, so the two do not overlap.
        float s = size.y * 0.56f;
        Icon(&go->transform(), icon, {0, 0.5f}, {24 + s / 2, 4}, s);
        if (label) label->gameObject()->GetComponent<RectTransform>()->Stretch({30 + s, 12}, {-16, -16});
    }
    return b;
}

kl::Button* AquariumUI::Button(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                               const std::string& colour, LocalKey caption, std::function<void()> onClick,
                               const std::string& icon) {
    // TextOf yields a string, which selects the string overload; the key is attached afterwards,
    // once the label exists.
    kl::Button* b =
        Button(name, parent, anchor, pos, size, colour, TextOf(caption.key, caption.english), std::move(onClick), icon);
    if (Transform* label = b->transform().Find("Label"))
        Localise(label->gameObject()->GetComponent<Text>(), caption.key);
    return b;
}

Text* AquariumUI::Label(Transform* parent, LocalKey text, Vec2 anchor, Vec2 pos, Vec2 size, int fontSize, int align) {
    return Localise(Label(parent, TextOf(text.key, text.english), anchor, pos, size, fontSize, align), text.key);
}

// Returns the label it was given, null included, so it can wrap the call that makes the label.
Text* AquariumUI::Localise(Text* label, const char* key) {
    if (label) label->gameObject()->AddComponent<LocalTxt>()->key = key;
    return label;
}

// Returns the number's text, which reads 0 until the caller sets it. With font size 40 the row is
// 60 high, the diamond 52 wide and the number starts at 62.
Text* AquariumUI::Diamonds(Transform* parent, Vec2 anchor, Vec2 pos, float width, int fontSize) {
    GameObject* row = Box("Diamonds", parent, anchor, {0.5f, 0.5f}, pos, {width, fontSize * 1.5f});
    float s = fontSize * 1.3f;
    Icon(&row->transform(), "Image/prop/diamond", {0, 0.5f}, {s / 2, 0}, s);
    GameObject* num = CreateStretched("Num", &row->transform(), {s + 10, 0}, {0, 0});
    Text* t = UIKit::Label(num, "0", fontSize, Color::Hex(0x9FF3FF), TextAlign::Left);
    t->style.outlineWidth = 3;
    t->raycastTarget = false;
    return t;
}

GameObject* AquariumUI::ShowModel(Transform* icon, int fishId) {
    if (!icon) return nullptr;
    // The old model goes first, so repeated calls do not stack models, and a pointer returned
    // earlier for this icon must no longer be used. If the prefab does not load, the icon stays
    // empty and the caller gets null.
    Common::Single().DestroyAllChild(icon);
    std::shared_ptr<const Prefab> prefab =
        ResourceManager::Single().LoadObject(Format("prefab/aquariumUI/fish_am_ui_{0}", fishId));
    return prefab ? Instantiate(*prefab, icon) : nullptr;
}

std::string AquariumUI::FishName(const IAquariumFishConfig& cfg) {
    Color c = GameConfig::rarityColor[static_cast<size_t>(std::clamp(cfg.rarity, 0, 4))];
    char hex[16];
    // Adding 0.5 before the cut rounds to the nearest step: a channel of 0.5 becomes 128, written
    // 80. For channels within 0 to 1 the text is seven characters, well inside the buffer.
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", static_cast<int>(c.r * 255 + 0.5f),
                  static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f));
    return Format("<color={0}>{1}</color>", hex, TextOf(cfg.name));
}

// Builds a card's hidden frame, fills in the card's content, anim and closeButton, and returns the
// board for the caller to put its own pieces on. Tapping the backdrop and pressing the close
// button run the same onClose.
Transform* AquariumUI::CardFrame(ViewBase& card, Transform* parent, const std::string& name, Vec2 size,
                                 std::function<void()> onClose) {
    GameObject* content = CreateStretched(name, parent);
    GameObject* backdrop = CreateStretched("Backdrop", &content->transform());
    // onClose is copied here because the close button below still needs it; only that last use may
    // move it.
    AddButton(backdrop, Sprite(), onClose);
    if (auto* img = backdrop->GetComponent<UIImage>()) img->color = Color(0.02f, 0.08f, 0.16f, 0.35f);
    GameObject* board = Box("Board", &content->transform(), {0.5f, 0}, {0.5f, 0}, {0, 150}, size);
    // The board takes taps itself, otherwise a tap between its controls would reach the backdrop
    // and close the card.
    UIKit::Board(board)->raycastTarget = true;
    GameObject* close = Box("Close", &board->transform(), {1, 1}, {0.5f, 0.5f}, {-40, -40}, {120, 120});
    kl::Button* closeButton = AddButton(close, Sprite("ui/button_red"), std::move(onClose));
    Icon(&close->transform(), "ui/icons/close", {0.5f, 0.5f}, {0, 0}, 72);
    card.content = content;
    // anim is the board alone, without the full-screen backdrop.
    card.anim = &board->transform();
    card.closeButton = closeButton;
    content->SetActive(false);
    return &board->transform();
}

void AquariumUI::Tip(const std::string& text) {
    // Without a Tips object the message still goes to the log.
    if (Tips::single) Tips::single->ShowTip(text, 0);
    Log::Info("提示：" + text);
}

// 5 gives "5/min" with the English unit.
std::string AquariumUI::PerMinute(int value) { return Format("{0}/", value) + TextOf("minutes", "min"); }

}  // namespace kelpline
