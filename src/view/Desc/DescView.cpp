/*
 * Keeps a set of description cards stacked on one popup board and shows those whose object name
 * matches a request. Create builds the cards and stores them in panels; Show normalises the wanted
 * name and each card's name the same way, switches the cards and opens the popup only if one
 * matched. A new card therefore needs just a distinct object name and an entry in panels.
 */
#include "src/view/Desc/DescView.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Common/PopupFrame.h"
#include "src/view/Common/UIKit.h"

namespace kelpline {

using namespace kl;

namespace {
// Makes a wrapped, outlined label that has its text from the start and also carries the key in a
// LocalTxt component. The label is returned so that the caller can adjust its style.
Text* Bound(GameObject* go, const char* key, const char* english, int size, Color colour) {
    Text* t = UIKit::Label(go, TextOf(key, english), size, colour);
    t->style.wrap = true;
    t->style.outlineWidth = 3;
    go->AddComponent<LocalTxt>()->key = key;
    return t;
}

// A card: its picture, title and text, named so Show finds it.
GameObject* Card(Transform* board, const char* name, const char* picture, const char* titleKey,
                 const char* titleEnglish, const char* textKey, const char* textEnglish) {
    // Each card fills the whole board, so cards overlap and Show has to leave only the matching
    // ones active.
    GameObject* card = CreateStretched(name, board);
    GameObject* title = CreateUIObject("Title", &card->transform(), {0.5f, 1}, {0, -PopupFrame::kTitleTop}, {640, 110});
    Bound(title, titleKey, titleEnglish, 80, Color::White())->style.outlineWidth = 4;
    GameObject* pic = CreateUIObject("Picture", &card->transform(), {0.5f, 1}, {0, -210}, {520, 372});
    UIImage* img = AddImage(pic, Sprite(picture));
    img->preserveAspect = true;
    img->raycastTarget = false;
    GameObject* well = CreateUIObject("Well", &card->transform(), {0.5f, 0}, {0, 60}, {860, 330});
    UIKit::Inset(well);
    GameObject* text = CreateStretched("Text", &well->transform(), {40, 30}, {-40, -30});
    Bound(text, textKey, textEnglish, 44, Color::Hex(0xFFF3DC));
    return card;
}
}  // namespace

// Trims the ends, then lowers the case: "  Diamond " becomes "diamond". Blanks inside the name
// stay, and a name of blanks alone gives an empty string. The casts to unsigned char are required,
// since isspace and tolower are undefined for negative char values, which bytes of non-ASCII text
// can be.
std::string DescView::NormalName(std::string_view name) {
    size_t begin = 0, end = name.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(name[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(name[end - 1]))) --end;
    std::string out(name.substr(begin, end - begin));
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

DescView* DescView::Create(Transform* canvas) {
    auto* view = PopupFrame::Make<DescView>(canvas, "DescView");
    PopupFrame::Parts frame = PopupFrame::Build(*view, {.size = {1000, 1120}, .onClose = [view] { view->Hide(); }});
    Transform* p = &frame.board->transform();
    view->panels.push_back(Card(p, "Diamond", "ui/desc/diamond", "diamond", "Diamonds", "diamonddesc",
                                "Diamonds make up the coins you are short of when you upgrade your gear. Earn them "
                                "with missions, ad rewards and the fish of your aquarium."));
    return view;
}

void DescView::Awake() {
    if (!instance_) instance_ = this;
}

void DescView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

bool DescView::Show(std::string_view name) {
    const std::string wanted = NormalName(name);
    bool any = false;
    // The loop does not stop at the first match, because the remaining cards still have to be
    // switched off.
    for (GameObject* card : panels) {
        if (!card) continue;
        const bool match = NormalName(card->name) == wanted;
        card->SetActive(match);
        any = any || match;
    }
    // Returning here, before the sound and the opening, keeps an unknown name from bringing up an
    // empty board.
    if (!any) {
        Log::Warning("没有找到描述：" + std::string(name));
        return false;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("UIClick");
    ShowWithoutAnim();
    return true;
}

void DescView::Hide() { HideWithoutAnim(); }

}  // namespace kelpline
