#pragma once
// Building blocks shared by the aquarium's screens and cards: elements placed by anchor and pivot (labels, icons,
// buttons and diamond amounts by their centre, `pos` from the parent's point `anchor`), bold outlined
// labels, coloured buttons with an optional icon, the diamond amount (icon and number) and the interface model of
// an aquarium fish. Sizes are reference units (1080 × 1920, y up).
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace kl {
class Button;
class Text;
class Transform;
class UIImage;
}  // namespace kl

namespace kelpline {

class IAquariumFishConfig;
class ViewBase;

class AquariumUI {
public:
    // A caption by its text key (with the English for a missing text); it follows a change of language.
    struct LocalKey {
        const char* key;
        const char* english;
    };

    static kl::GameObject* Box(const std::string& name, kl::Transform* parent, kl::Vec2 anchor, kl::Vec2 pivot,
                               kl::Vec2 pos, kl::Vec2 size);
    // A white bold label with a navy rim, shrinking to fit its box.
    static kl::Text* Label(kl::Transform* parent, const std::string& text, kl::Vec2 anchor, kl::Vec2 pos, kl::Vec2 size,
                           int fontSize, int align = 1);
    static kl::UIImage* Icon(kl::Transform* parent, const std::string& sprite, kl::Vec2 anchor, kl::Vec2 pos,
                             float size);
    // A coloured button with its caption; with `icon` the icon sits left of the caption (the advertisement mark).
    static kl::Button* Button(const std::string& name, kl::Transform* parent, kl::Vec2 anchor, kl::Vec2 pos,
                              kl::Vec2 size, const std::string& colour, const std::string& caption,
                              std::function<void()> onClick, const std::string& icon = "");
    static kl::Button* Button(const std::string& name, kl::Transform* parent, kl::Vec2 anchor, kl::Vec2 pos,
                              kl::Vec2 size, const std::string& colour, LocalKey caption, std::function<void()> onClick,
                              const std::string& icon = "");
    static kl::Text* Label(kl::Transform* parent, LocalKey text, kl::Vec2 anchor, kl::Vec2 pos, kl::Vec2 size,
                           int fontSize, int align = 1);
    // Makes `label` follow the language: it shows the text of `key` now and after every change.
    static kl::Text* Localise(kl::Text* label, const char* key);
    // The diamond icon with a number to its right; returns the number.
    static kl::Text* Diamonds(kl::Transform* parent, kl::Vec2 anchor, kl::Vec2 pos, float width, int fontSize);
    // Replaces the children of `icon` by the species' interface model ("prefab/aquariumUI/fish_am_ui_<id>").
    static kl::GameObject* ShowModel(kl::Transform* icon, int fishId);
    // The species' name in its rarity colour (rich text).
    static std::string FishName(const IAquariumFishConfig& cfg);
    // A card of the card area: a stretched content (hidden) over a clear backdrop that closes the card when tapped
    // beside it, and the wooden board (the card's animation target) near the bottom with a close button in its
    // corner (the card's close button). Sets the card's content, anim and closeButton; returns the board.
    static kl::Transform* CardFrame(ViewBase& card, kl::Transform* parent, const std::string& name, kl::Vec2 size,
                                    std::function<void()> onClose);
    // A floating tip (Tips), also logged as "提示：" + text.
    static void Tip(const std::string& text);
    // "{0}/" + "minutes": an income per minute.
    static std::string PerMinute(int value);
};

}  // namespace kelpline
