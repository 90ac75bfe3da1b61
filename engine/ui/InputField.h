#pragma once
// A one-line text entry. A tap focuses it: the caret blinks at the end of the text, typed text (UTF-8 text-input
// events, Chinese from an IME included) is appended, Backspace removes the last character, Enter submits and
// Escape or a tap anywhere else ends editing; each of those three calls onEndEdit with the text. Typed text is
// filtered by contentType and cut at characterLimit characters (code points; 0 = no limit). The text is drawn
// by textComponent (plain, never parsed as rich text), clipped to the field and scrolled so the caret's end
// stays visible; placeholder shows while the text is empty. While a field is focused it asks the app for text
// input (Input::SetTextInputWanted), which opens the on-screen keyboard or IME. One field is focused at a time.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace kl {

class Graphic;
class Text;
class UIImage;

class InputField : public Component, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, Alphanumeric };
    using Callback = std::function<void(const std::string&)>;

    Text* textComponent = nullptr;   // not owned; usually a child stretched over the field
    Graphic* placeholder = nullptr;  // not owned
    UIImage* caret = nullptr;        // made as a child of the text's parent on first focus when left empty
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;
    float caretBlinkRate = 0.85f;  // blinks per second (real time)
    float caretWidth = 4.0f;       // reference units
    bool interactable = true;
    Callback onValueChanged;  // after every change of the text
    Callback onEndEdit;       // when editing ends (Enter, Escape, a tap elsewhere)

    const std::string& text() const { return text_; }
    // Replaces the text (filtered and cut like typed text) and tells onValueChanged when it changed.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool isFocused() const;
    static InputField* focused();
    void ActivateInputField();
    void DeactivateInputField();  // ends editing and tells onEndEdit, when focused
    bool caretVisible() const;    // the caret shows (focused, in the visible half of a blink)

    // The part of `typed` this field's content type accepts when appended to `current`.
    static std::string Filter(ContentType type, const std::string& current, const std::string& typed);
    static size_t CodePointCount(const std::string& utf8);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& e) override;

private:
    void Insert(const std::string& typed);
    void Backspace();
    void Changed();
    void Refresh();
    bool TappedOutside() const;
    void EnsureCaret();
    std::string text_;
    float blinkStart_ = 0;
    float textBaseX_ = 0;
    bool haveTextBase_ = false;
};

// A field on `go` (given a white background when it has no graphic): a stretched text child
// "Text" and a grey placeholder child "Placeholder", both inset by `padding` reference units.
InputField* AddInputField(GameObject* go, const std::string& placeholderText, int fontSize, float padding = 20.0f);

}  // namespace kl
