/*
 * Keeps the edited string in text_ and mirrors it into the text component, placeholder and caret.
 * Typed and assigned text both pass through Insert, which filters and cuts it, and Refresh then
 * lays out the result and scrolls it. Focus is one file-wide pointer, moved by ActivateInputField
 * and cleared by DeactivateInputField or OnDisable. Update reads the keyboard only for the focused
 * field, applying typed text first, then Backspace, then the checks that end editing.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"

namespace kl {
namespace {
// The id is kept beside the pointer so that focused() can tell whether the field still exists
// before handing the pointer out.
ObjectId gFocusedId = 0;
InputField* gFocused = nullptr;

// Length of the UTF-8 sequence a lead byte starts; 1 for a stray continuation byte so nothing loops.
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

bool IsAsciiAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
}  // namespace

size_t InputField::CodePointCount(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i += SequenceLength(static_cast<unsigned char>(s[i]))) ++n;
    return n;
}

std::string InputField::Filter(ContentType type, const std::string& current, const std::string& typed) {
    std::string out;
    for (size_t i = 0; i < typed.size();) {
        // Clamped to the bytes left, so a sequence cut off at the end of the input is not read
        // past its end.
        size_t len = std::min(SequenceLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
        unsigned char c = static_cast<unsigned char>(typed[i]);
        std::string_view piece(typed.data() + i, len);
        i += len;
        if (len == 1 && (c < 0x20 || c == 0x7f)) continue;  // one line: no newlines or tabs
        bool ok = true;
        // A minus passes only as the very first character: "-5-3" typed into an empty field gives
        // "-53", and "-5" typed after "12" adds just "5".
        if (type == ContentType::IntegerNumber)
            ok = (c >= '0' && c <= '9') || (c == '-' && current.empty() && out.empty());
        else if (type == ContentType::Alphanumeric)
            ok = len == 1 && IsAsciiAlnum(c);
        if (ok) out += piece;
    }
    return out;
}

InputField* InputField::focused() { return gFocused && Object::IsAlive(gFocusedId) ? gFocused : nullptr; }
bool InputField::isFocused() const { return focused() == this; }

void InputField::Awake() {
    if (!GetComponent<RectMask2D>()) gameObject()->AddComponent<RectMask2D>();
}

void InputField::Start() { Refresh(); }

void InputField::SetTextWithoutNotify(const std::string& t) {
    // Cleared before Insert, so the filter and the limit judge the new text alone and a leading
    // minus is accepted.
    text_.clear();
    Insert(t);
    Refresh();
}

void InputField::SetText(const std::string& t) {
    std::string before = text_;
    SetTextWithoutNotify(t);
    // Compared after filtering, so an assignment that ends up as the same text stays silent.
    if (text_ != before && onValueChanged) onValueChanged(text_);
}

void InputField::Insert(const std::string& typed) {
    std::string add = Filter(contentType, text_, typed);
    if (characterLimit > 0) {
        size_t room = static_cast<size_t>(characterLimit);
        size_t have = CodePointCount(text_);
        // Also keeps the unsigned room - have below from wrapping around.
        if (have >= room) return;
        size_t cut = 0;
        // Counts characters but advances in bytes: with a limit of 5 and "abc" present, two more
        // fit, so three 3-byte characters are cut at byte 6.
        for (size_t n = 0; cut < add.size() && n < room - have; ++n)
            cut += SequenceLength(static_cast<unsigned char>(add[cut]));
        add.resize(std::min(cut, add.size()));
    }
    text_ += add;
}

void InputField::Backspace() {
    if (text_.empty()) return;
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    text_.erase(i);
}

void InputField::Changed() {
    blinkStart_ = Time::unscaledTime();  // the caret shows steadily while typing
    Refresh();
    if (onValueChanged) onValueChanged(text_);
}

void InputField::ActivateInputField() {
    if (isFocused() || !interactable || !isActiveAndEnabled()) return;
    // The old field must finish first, since its deactivation clears the focus and switches text
    // input off; done later, it would undo the lines below.
    if (InputField* other = focused()) other->DeactivateInputField();
    gFocused = this;
    gFocusedId = GetInstanceId();
    blinkStart_ = Time::unscaledTime();
    Input::SetTextInputWanted(true);
    EnsureCaret();
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    // Focus is dropped before Refresh so the caret hides, and onEndEdit comes last so a callback
    // that focuses a field is not undone here.
    gFocused = nullptr;
    gFocusedId = 0;
    Input::SetTextInputWanted(false);
    Refresh();
    if (onEndEdit) onEndEdit(text_);
}

void InputField::OnDisable() {
    if (!isFocused()) return;
    // Torn down or hidden while editing: stop asking for text, but no callbacks into a closing screen.
    gFocused = nullptr;
    gFocusedId = 0;
    Input::SetTextInputWanted(false);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

bool InputField::caretVisible() const {
    if (!isFocused()) return false;
    float period = caretBlinkRate > 0 ? 1.0f / caretBlinkRate : 0.0f;
    if (period <= 0) return true;
    // At the default rate of 0.85 a blink lasts about 1.18 s, and the caret shows for the first
    // 0.59 s of it.
    float t = std::fmod(Time::unscaledTime() - blinkStart_, period);
    return t < period * 0.5f;
}

bool InputField::TappedOutside() const {
    for (const PointerEvent& p : Input::pointerEvents()) {
        if (p.phase != PointerPhase::Down) continue;
        // Does its own raycast because a press elsewhere is never delivered to this field. A press
        // on empty screen counts as outside too.
        Graphic* hit = EventSystem::Get().Raycast(p.position);
        if (!hit || !hit->gameObject()->transform().IsChildOf(&transform())) return true;
    }
    return false;
}

void InputField::Update() {
    if (!isFocused()) return;
    if (!interactable) {
        DeactivateInputField();
        return;
    }
    bool changed = false;
    if (const std::string& typed = Input::inputString(); !typed.empty()) {
        std::string before = text_;
        Insert(typed);
        // Insert may reject everything, so only a real difference counts as a change.
        changed = text_ != before;
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
        Backspace();
        changed = true;
    }
    // Typing and Backspace in one frame lead to a single onValueChanged, sent before any
    // onEndEdit.
    if (changed) Changed();
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) ||
        Input::GetKeyDown(KeyCode::Escape) || TappedOutside()) {
        DeactivateInputField();
        return;
    }
    if (caret) caret->SetEnabled(caretVisible());
}

void InputField::EnsureCaret() {
    if (caret || !textComponent) return;
    // Parented to the text object, so the caret moves along when Refresh scrolls the text.
    GameObject* go = CreateUIObject("Caret", &textComponent->transform(), {0, 0.5f}, {0, 0}, {caretWidth, 10});
    caret = AddImage(go, Sprite(), textComponent->color);
    caret->raycastTarget = false;
}

void InputField::Refresh() {
    if (placeholder) placeholder->SetEnabled(text_.empty());
    if (!textComponent) return;
    // Typed markup has to appear literally, and the text has to stay on one line for the scrolling
    // below.
    textComponent->style.richText = false;
    textComponent->style.wrap = false;
    textComponent->SetText(text_);
    RectTransform* trt = textComponent->rectTransform();
    if (!trt) return;
    // The resting x is captured once, before the first shift; reading it again later would add up
    // the shifts.
    if (!haveTextBase_) {
        textBaseX_ = trt->anchoredPosition().x;
        haveTextBase_ = true;
    }
    const TextLayout& l = textComponent->layout();
    float box = trt->size().x;
    float end = 0;
    if (text_.empty()) {
        end = textComponent->style.align == TextAlign::Left     ? 0
              : textComponent->style.align == TextAlign::Center ? box * 0.5f
                                                                : box;
    } else {
        for (const TextPiece& p : l.pieces) end = std::max(end, p.x + p.width);
    }
    // Keep the end of the text (where the caret sits) inside the box when the text is wider than it.
    float shift = end + caretWidth > box ? end + caretWidth - box : 0.0f;
    Vec2 pos = trt->anchoredPosition();
    // With a box of 300, text ending at 340 and a caret of 4, the shift is 44, which puts the
    // caret's right edge exactly on the box's edge. Shorter text returns to the base position.
    trt->SetAnchoredPosition({textBaseX_ - shift, pos.y});
    if (caret) {
        if (auto* crt = caret->rectTransform()) {
            crt->Place({0, 0.5f}, {0, 0.5f}, {end, 0},
                       {caretWidth, static_cast<float>(textComponent->style.fontSize) * 1.2f});
        }
        caret->SetEnabled(caretVisible());
    }
}

InputField* AddInputField(GameObject* go, const std::string& placeholderText, int fontSize, float padding) {
    // The field needs a graphic of its own to catch taps in the padding, where neither text child
    // reaches.
    if (!go->GetComponent<Graphic>()) AddImage(go, Sprite(), Color::White());
    auto* field = go->AddComponent<InputField>();
    GameObject* ph = CreateStretched("Placeholder", &go->transform(), {padding, 0}, {-padding, 0});
    Text* phText = AddText(ph, placeholderText, fontSize, Color{0.5f, 0.55f, 0.6f, 1}, TextAlign::Left);
    phText->style.wrap = false;
    GameObject* tx = CreateStretched("Text", &go->transform(), {padding, 0}, {-padding, 0});
    field->textComponent = AddText(tx, "", fontSize, Color::Hex(0x1B2A41), TextAlign::Left);
    field->placeholder = phText;
    return field;
}

}  // namespace kl
