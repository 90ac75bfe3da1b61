/*
 * Assembles the common parts of a popup and hands back pointers for the caller to fill. Build
 * creates the content, backdrop, board, title and close button and wires them into the view's own
 * fields, ending with the content hidden. Well turns an element that is already placed into a
 * masked scrolling list, whose entries and height are left to the caller.
 */
#include "src/view/Common/PopupFrame.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/view/Common/UIKit.h"

namespace kelpline {

using namespace kl;

PopupFrame::Parts PopupFrame::Build(ViewBase& view, const Look& look) {
    Parts parts;
    Transform* root = &view.transform();
    parts.content = CreateStretched("Content", root);
    view.content = parts.content;
    view.holdsWorld = true;  // the dim covers the deck
    UIKit::Backdrop(&parts.content->transform());

    GameObject* board = CreateUIObject("Panel", &parts.content->transform(), {0.5f, 0.5f}, {0, 0}, look.size);
    UIKit::Board(board);
    // Only the board is animated; the backdrop is its sibling and does not move with it.
    view.anim = &board->transform();
    view.holdFrom = board;  // what is under the board stays as it was when the popup opened
    view.holdFromOpaqueInset = kBoardOpaqueInset;
    parts.board = board->GetComponent<RectTransform>();

    // Placed by its top edge (the pivot follows the anchor).
    GameObject* title =
        CreateUIObject("Title", &board->transform(), {0.5f, 1}, {0, -kTitleTop}, {look.titleWidth, kTitleHeight});
    parts.title = UIKit::Label(title, look.title, look.titleSize, Color::White());
    parts.title->style.outlineWidth = 4;
    // Without a key the title stays unbound, and a caller can attach its own LocalTxt, as
    // AttentionView does.
    if (!look.titleKey.empty()) title->AddComponent<LocalTxt>()->key = look.titleKey;

    if (look.closeButton) {
        GameObject* close = CreateUIObject("Close", &board->transform(), {1, 1}, {-kCloseInset, -kCloseInset},
                                           {kCloseSize, kCloseSize});
        ViewBase* v = &view;
        // Copied, because look may be a temporary of the caller while the button's callback lives
        // on.
        std::function<void()> onClose = look.onClose;
        parts.close = AddButton(close, Sprite("ui/icons/close"), [v, onClose] {
            if (onClose)
                onClose();
            else
                v->AnimPopupHide(nullptr);
        });
        // Without a close button neither field is set here, so such a popup must supply its own.
        view.closeButton = view.defaultButton = parts.close;
    }
    // Hidden until the view is shown; callers can still add to the board meanwhile.
    parts.content->SetActive(false);
    return parts;
}

PopupFrame::ScrollWell PopupFrame::Well(GameObject* well, Vec2 rimMin, Vec2 rimMax) {
    ScrollWell parts;
    UIKit::Inset(well);
    parts.well = well->GetComponent<RectTransform>();
    GameObject* viewport = CreateStretched("Viewport", &well->transform(), rimMin, rimMax);
    viewport->AddComponent<RectMask2D>();
    AddImage(viewport, Sprite(), Color{0, 0, 0, 0})->raycastTarget = true;  // drags that start between entries
    parts.viewport = viewport->GetComponent<RectTransform>();
    GameObject* list = CreateUIObject("List", &viewport->transform());
    parts.list = list->GetComponent<RectTransform>();
    // Spans the viewport's width and hangs from its top edge. With the pivot at the top, a larger
    // sizeDelta.y extends the list downwards and leaves the first entry in place.
    parts.list->anchorMin = {0, 1};
    parts.list->anchorMax = {1, 1};
    parts.list->pivot = {0.5f, 1};
    parts.list->sizeDelta = {0, 0};
    parts.list->SetAnchoredPosition({0, 0});
    parts.scroll = viewport->AddComponent<ScrollRect>();
    parts.scroll->content = parts.list;
    return parts;
}

}  // namespace kelpline
