/*
 * Builds a picture with a text child on a scrape model and fills both once an id is known. Attach
 * creates them empty, Start hands this component to the scraping screen's overlay if there is one,
 * and SetCollectionItem loads the picture and the localised text.
 */
#include "src/activity/DuanWu/ZongZiFish.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "src/modules/localization/TextOf.h"
#include "src/scale/ScrapeItem.h"
#include "src/view/Scrape/ScrapeOverlays.h"
#include "src/view/Scrape/ScrapeView.h"

namespace kelpline {

using namespace kl;

ZongZiFish* ZongZiFish::Attach(GameObject& root, float bodyWidth) {
    auto* item = root.GetComponent<ScrapeItem>();
    // Hanging the card under the item's scale transform makes it follow that scaling; without one
    // it hangs on the root.
    Transform* parent = item && item->scale ? item->scale : &root.transform();
    auto* fish = root.AddComponent<ZongZiFish>();
    // Same order as the body but nearer, so it draws over the skin and under the scales (the next order up).
    GameObject* card = GameObject::Create("collectionItem", parent);
    card->transform().SetLocalPosition({0, 0, -0.005f});
    fish->collectionItem = card->AddComponent<SpriteRenderer>(Sprite());
    // A bodyWidth of 2 gives a card side of 0.68, with the text raised by 0.0272 and sized 0.2856.
    const float side = bodyWidth * kCardShare;
    fish->collectionItem->size = {side, side};
    fish->collectionItem->sortingOrder = 0;
    GameObject* text = GameObject::Create("character", &card->transform());
    // Card and text share sorting order 0, so the small negative z puts the text in front.
    text->transform().SetLocalPosition({0, side * 0.04f, -0.001f});
    fish->collectionText = text->AddComponent<TextRenderer>("", side * 0.42f);
    fish->collectionText->style.bold = true;
    fish->collectionText->style.outlineWidth = 3;
    fish->collectionText->color = Color::Hex(0xFFE27A);
    fish->collectionText->sortingOrder = 0;
    return fish;
}

void ZongZiFish::SetCollectionItem(int id) {
    id_ = id;
    // With the default path, id 3 loads Image/activity/duanwu/fishText_3 and looks up the text
    // zika_3.
    if (collectionItem) collectionItem->sprite = Sprite(path + std::to_string(id));
    if (collectionText) collectionText->SetText(TextOf(Format("zika_{0}", id)));
}

void ZongZiFish::Start() {
    if (ScrapeView* view = ScrapeView::Instance())
        if (view->activityDuanWuScrape) view->activityDuanWuScrape->SetItemId(*this);
}

}  // namespace kelpline
