#pragma once
// The festival part of a festival fish's scrape model: a character card lying on the fish's skin under its
// scales (drawn over the body, under the tiles), revealed as they come off. When the model starts, the scraping
// screen's festival overlay chooses which character it hides.
#include <string>

#include "engine/core/Component.h"

namespace kl {
class SpriteRenderer;
class TextRenderer;
}  // namespace kl

namespace kelpline {

class ZongZiFish : public kl::Component {
public:
    static constexpr float kCardShare = 0.34f;  // the card's side, a share of the model's width

    kl::SpriteRenderer* collectionItem = nullptr;  // the card
    kl::TextRenderer* collectionText = nullptr;    // its character
    std::string path = "Image/activity/duanwu/fishText_";

    // Adds the hidden card to a scrape model made by ScrapeModels (its ScrapeItem on root); bodyWidth in world units.
    static ZongZiFish* Attach(kl::GameObject& root, float bodyWidth);

    // Shows the card of character id (path + id) with its name.
    void SetCollectionItem(int id);
    int collectionId() const { return id_; }

    void Start() override;

private:
    int id_ = -1;
};

}  // namespace kelpline
