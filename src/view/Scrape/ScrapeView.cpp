/*
 * Runs the scraping screen, where fish from the bag are scraped into meat one at a time. Show
 * builds a fresh scraping world and Init fills the list; ClickFishItem selects a fish and, after a
 * pause, CreateFish brings in its model. Tiles coming off raise the score, and CheckActioned turns
 * the scraped fish into meat and saves when the player moves on or closes. Two flags steer this:
 * waiting refuses selecting and closing while a model is on its way, and actioned says the current
 * fish has lost a tile. Hide takes the world down and releases its pictures.
 */
#include "src/view/Scrape/ScrapeView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UITweens.h"
#include "src/data/GameData.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameConfig.h"
#include "src/manager/ResourceManager.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/TextOf.h"
#include "src/scale/KnifeMove.h"
#include "src/scale/ScrapeItem.h"
#include "src/scale/ScrapeModels.h"
#include "src/scale/ScrapeWord.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Common/UIKit.h"
#include "src/view/Main/SafeArea.h"
#include "src/view/Scrape/FishItemUI.h"
#include "src/view/Scrape/ScrapeOverlays.h"

namespace kelpline {

using namespace kl;

namespace {
// The mission index RefreshUI advances by one for each fish scraped completely.
constexpr int kPerfectMission = 2;

// Values shown or paid go to the nearest whole number, exact halves to the even neighbour.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// The position runs from the anchor point in the parent to the pivot of the box, so anchor and
// pivot {0.5, 1} with y -24 put the top edge 24 below the parent's top.
GameObject* Box(const char* name, Transform* parent, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
    GameObject* go = CreateUIObject(name, parent);
    go->GetComponent<RectTransform>()->Place(anchor, pivot, pos, size);
    return go;
}

int CurrentArea() { return ConfigInit::Instance().CurrentArea(); }

// The list entry: a glass tile with the fish icon and a gold frame while it is the fish being scraped.
void BuildEntry(GameObject& root) {
    GameObject* go = &root;
    go->layer = kUILayer;
    go->AddComponent<RectTransform>()->Place({0, 0.5f}, {0, 0.5f}, {0, 0},
                                             {ScrapeView::kEntrySize, ScrapeView::kEntrySize});
    auto* item = go->AddComponent<FishItemUI>();
    UIImage* back = UIKit::Panel(go, "panel_glass");
    back->raycastTarget = true;
    GameObject* sel = CreateStretched("Select", &go->transform(), {-8, -8}, {8, 8});
    UIImage* frame = AddImage(sel, Sprite("ui/frame_rarity_3"));
    frame->type = UIImage::Type::Sliced;
    for (float& b : frame->border) b = 40;
    frame->raycastTarget = false;
    item->select = sel;
    GameObject* icon = Box("Icon", &go->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {170, 170});
    item->icon = AddImage(icon, Sprite());
    item->icon->preserveAspect = true;
    item->icon->raycastTarget = false;
    item->iconRect = icon->GetComponent<RectTransform>();
    Button* b = go->AddComponent<Button>();
    b->targetGraphic = back;
    // The item and the button are components of the same object, so the captured pointer lasts as
    // long as the button that uses it.
    b->AddListener([item] { item->OnClickItem(); });
}
}  // namespace

// Interface elements go under the canvas, while scrapeParent is kept for the world that each Show
// creates. Only the content object is switched off at the end; the root stays active, which is why
// Update has to ask IsOpen.
ScrapeView* ScrapeView::Create(Transform* canvas, Transform* scrapeParent) {
    GameObject* root = CreateStretched("ScrapeView", canvas);
    auto* view = root->AddComponent<ScrapeView>();
    view->scrapeParent = scrapeParent;
    ScrapeWord::PreloadBackdrops();  // under the loading cover, not in the first opening's frame
    GameObject* content = CreateStretched("Content", &root->transform());
    view->content = content;
    GameObject* safe = CreateStretched("Safe", &content->transform());
    safe->AddComponent<SafeArea>();
    Transform* p = &safe->transform();

    // Top: the fish's name and how much of its scale value is off, the close button at the corner.
    GameObject* top = Box("Top", p, {0.5f, 1}, {0.5f, 1}, {0, -24}, {1040, 250});
    UIKit::Panel(top, "panel_wood");
    GameObject* name = Box("Name", &top->transform(), {0.5f, 1}, {0.5f, 1}, {-40, -28}, {760, 100});
    view->textName = UIKit::Label(name, "", 70, Color::White());
    view->textName->style.outlineWidth = 4;
    GameObject* plate = Box("Score", &top->transform(), {0.5f, 0}, {0.5f, 0}, {-40, 30}, {420, 92});
    UIKit::Plate(plate);
    GameObject* scaleIcon = Box("Icon", &plate->transform(), {0, 0.5f}, {0, 0.5f}, {16, 0}, {72, 72});
    AddImage(scaleIcon, Sprite("sprites/scrape/0/11001/scale"))->raycastTarget = false;
    GameObject* score = Box("Text", &plate->transform(), {0, 0.5f}, {0, 0.5f}, {100, 0}, {300, 80});
    view->textScale = UIKit::Label(score, "0/0", 56, Color::Hex(0xFFE27A));
    view->textScale->style.outlineWidth = 3;
    GameObject* close = Box("Close", &top->transform(), {1, 1}, {1, 1}, {-20, -20}, {130, 130});
    view->closeButton = AddButton(close, Sprite("ui/icons/close"), [view] { view->ClickClose(); });

    // Under it, the zoom: closer to the left, the whole fish to the right.
    GameObject* zoom = Box("Zoom", p, {0.5f, 1}, {0.5f, 1}, {0, -300}, {640, 64});
    UIImage* track = AddImage(zoom, Sprite("ui/gauge_track"));
    track->type = UIImage::Type::Sliced;
    for (float& b : track->border) b = 28;
    GameObject* fill = CreateStretched("Fill", &zoom->transform(), {12, 12}, {-12, -12});
    UIImage* fillImg = AddImage(fill, Sprite("ui/gauge_fill"));
    fillImg->type = UIImage::Type::Filled;
    fillImg->fillMethod = UIImage::FillMethod::Horizontal;
    fillImg->raycastTarget = false;
    GameObject* handle = Box("Handle", &zoom->transform(), {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {96, 96});
    AddImage(handle, Sprite("ui/icons/zoom"))->raycastTarget = false;
    view->slider = zoom->AddComponent<Slider>();
    view->slider->fill = fillImg;
    view->slider->handle = handle->GetComponent<RectTransform>();
    // The slider's value is a factor on the camera size, so 1 is the widest view and kMinZoom the
    // closest.
    view->slider->minValue = kMinZoom;
    view->slider->maxValue = 1;
    view->slider->SetValue(1, false);
    view->slider->onValueChanged = [view](float v) { view->OnSliderChange(v); };

    // The how-to hint over the board.
    view->TipObj = Box("TipObj", p, {0.5f, 0}, {0.5f, 0}, {0, 600}, {900, 130});
    UIKit::Plate(view->TipObj);
    GameObject* swipe = Box("Swipe", &view->TipObj->transform(), {0, 0.5f}, {0, 0.5f}, {20, 0}, {150, 90});
    AddImage(swipe, Sprite("ui/icons/swipe"))->raycastTarget = false;
    GameObject* hint = Box("Text", &view->TipObj->transform(), {0, 0.5f}, {0, 0.5f}, {190, 0}, {690, 110});
    view->hintText = UIKit::Label(hint, "", 40, Color::White(), TextAlign::Left);
    view->hintText->style.wrap = true;
    view->hintText->style.bold = false;

    // The perfect ribbon, hidden until a fish comes off clean.
    GameObject* perf = Box("Perfect", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {760, 285});
    view->perfect = perf->AddComponent<CanvasGroup>();
    AddImage(perf, Sprite("ui/perfect_banner"))->raycastTarget = false;
    GameObject* perfLabel = Box("Text", &perf->transform(), {0.5f, 0}, {0.5f, 0}, {0, 68}, {560, 110});
    view->perfectText = UIKit::Label(perfLabel, "", 84, Color::White());
    view->perfectText->style.outlineWidth = 5;
    perf->SetActive(false);

    // Bottom: the next button over the list of the bag's fish.
    GameObject* next = Box("Next", p, {0.5f, 0}, {0.5f, 0}, {0, 330}, {480, 150});
    view->nextBtn = UIKit::Button(next, "green", TextOf("nextone"));
    view->nextBtnText = next->transform().Find("Label")->gameObject()->GetComponent<Text>();
    view->nextBtn->AddListener([view] { view->ClickNext(); });
    view->defaultButton = view->nextBtn;  // Enter, while it shows
    next->SetActive(false);

    GameObject* well = Box("List", p, {0.5f, 0}, {0.5f, 0}, {0, 40}, {1040, 270});
    UIKit::Inset(well);
    GameObject* list = CreateStretched("Viewport", &well->transform(), {24, 20}, {-24, -20});
    list->AddComponent<RectMask2D>();
    // An invisible image gives the viewport something to hit, so a drag that starts between two
    // entries also scrolls the list.
    AddImage(list, Sprite(), Color{0, 0, 0, 0})->raycastTarget = true;
    GameObject* entries = CreateUIObject("Entries", &list->transform());
    auto* entriesRect = entries->GetComponent<RectTransform>();
    // Anchored to the viewport's left edge and stretched over its height, so sizeDelta.x is the
    // full content width. Init and RemoveEntry set it from the number of entries.
    entriesRect->anchorMin = {0, 0};
    entriesRect->anchorMax = {0, 1};
    entriesRect->pivot = {0, 0.5f};
    entriesRect->sizeDelta = {0, 0};
    view->scrollRect = list->AddComponent<ScrollRect>();
    view->scrollRect->content = entriesRect;
    view->scrollRect->horizontal = true;
    view->scrollRect->vertical = false;
    static const Prefab entry{"FishItem", BuildEntry};
    // An inactive template; Init clones it into the same parent.
    view->fishItem = Instantiate(entry, &entries->transform());
    view->fishItem->SetActive(false);

    content->SetActive(false);
    return view;
}

void ScrapeView::Awake() {
    if (!instance_) instance_ = this;
    if (fishItem) fishItem->SetActive(false);
}

void ScrapeView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

bool ScrapeView::IsOpen() const { return content && content->activeSelf(); }

// The showTip hook takes precedence over the shared Tips object; with neither present the text is
// dropped.
void ScrapeView::Tip(const std::string& text) {
    if (showTip) {
        showTip(text);
    } else if (Tips::single) {
        Tips::single->ShowTip(text, 0);
    }
}

void ScrapeView::Show() {
    const Vec2 screen = Camera::OutputSize();
    // An orthographic size is half the visible height, so multiplying a model's camera size by
    // this factor keeps the visible width the same on every screen shape: half the width is always
    // the camera size times 1.7777778. The factor is 1 on a 1920 x 1080 output and about 3.16 on
    // 1080 x 1920.
    screenBv = screen.y / screen.x * 1.7777778f;
    ShowWithoutAnim();
    if (nextBtn) nextBtn->gameObject()->SetActive(false);
    if (ScrapeWord* old = scrapeWord.Get()) kl::Destroy(old->gameObject());
    // The world has to exist before Init runs, because Init puts the knife under its knifeParent.
    ScrapeWord* world = ScrapeWord::Create(scrapeParent, this);
    world->ShowScrape(true);
    scrapeWord = world;
    GameData& data = GameData::single();
    if (TipObj) TipObj->SetActive(data.MaxDepth() < 100 || CurrentArea() == 1);
    // Texts of the language in use now.
    if (hintText) hintText->SetText(TextOf("tutorialscrape"));
    if (perfectText) perfectText->SetText(TextOf("perfectscrape"));
    // Cleared before Init and not after it, since Init sets the flag again when the knife can't be
    // loaded.
    waiting = false;
    Init();
    if (perfect) perfect->gameObject()->SetActive(false);
    if (activityLongLinScrape) activityLongLinScrape->Refresh();
    Sound("Bell");
}

// Rebuilds the list from the bag, makes sure there is a knife and schedules the first selection.
// It expects the new world to be in place already.
void ScrapeView::Init() {
    currentScaleValue = 0;
    actioned = false;
    for (FishItemUI* e : fishItems) e->Destroy();
    fishItems.clear();
    nowFish = nullptr;
    const ConfigInit& cfg = ConfigInit::Instance();
    float x = 0;
    for (const FishData& f : GameData::single().FishDatas()) {
        const IFishConfig* rec = cfg.GetFishConfigData(f.id);
        // A fish without a config gets no entry here and stays in the bag.
        if (!rec) continue;
        GameObject* go = Instantiate(*fishItem, fishItem->transform().parent());
        if (!go) continue;
        go->SetActive(true);
        go->GetComponent<RectTransform>()->Place({0, 0.5f}, {0, 0.5f}, {x, 0}, {kEntrySize, kEntrySize});
        // Entries stand 20 apart, and x ends up as the content width, including the gap after the
        // last one.
        x += kEntrySize + 20;
        auto* item = go->GetComponent<FishItemUI>();
        item->fishConfig = *rec;
        item->fishData = f;
        item->SetSelect(false);
        item->SetImage(rec->FishIcon());
        item->ClickBack([this](FishItemUI* e) { EntryClicked(e); });
        fishItems.push_back(item);
    }
    if (scrollRect && scrollRect->content) scrollRect->content->sizeDelta = {x, 0};

    // Hide clears knifeMove, so each opening makes a new knife of the level selected at that
    // moment.
    if (!knifeMove && scrapeWord) {
        const IKnifeConfig* knife = cfg.GetKnifeConfigData(GameData::single().SelectKnifeLevel());
        const std::string path = knife ? ScrapeModels::KnifePath(knife->id) : std::string("prefab/knife/knife_?");
        std::shared_ptr<const Prefab> prefab = knife ? ResourceManager::Single().LoadObject(path) : nullptr;
        if (!prefab) {
            Log::Error(Format("刮刀模型缺失，无法刮鳞：{0}", path));
            // Without a knife the screen closes again, but through a deferred call: Show is still
            // running at this point, and hiding at once would pull the world and the list from
            // under its remaining steps. Until then waiting keeps taps and the close button from
            // doing anything; Hide clears it.
            Tweens::DelayedCall(0, [this] {
                Hide();
                if (showMain) showMain();
            }).SetTarget(gameObject());
            waiting = true;
            return;
        }
        GameObject* go = Instantiate(*prefab, scrapeWord->knifeParent);
        knifeMove = go->GetComponent<KnifeMove>();
        if (knifeMove) knifeMove->config = *knife;
    }

    // The first fish is selected a moment later, once the list has been put back to its start. If
    // the player selects an entry sooner, ClickFishItem kills this call and schedules its own.
    delayedCall = Tweens::DelayedCall(0.1f, [this] {
        if (scrollRect && scrollRect->content) {
            scrollRect->content->SetAnchoredPosition({0, 0});
            scrollRect->StopMovement();
        }
        nowFish = nullptr;
        waiting = false;
        if (!fishItems.empty()) ClickFishItem(fishItems.front(), true);
    });
    delayedCall.SetTarget(gameObject());
}

void ScrapeView::EntryClicked(FishItemUI* item) {
    // Once a tile is off, the list no longer switches fish; the player gets a tip and has to use
    // the next button. An untouched fish can be swapped freely.
    if (actioned) {
        Tip(TextOf("pleaseclicknextone"));
        return;
    }
    ClickFishItem(item, false);
}

// Makes an entry the current fish. With first set there is no earlier fish to settle, so the
// settling and the bag check are skipped; Init and SkipFish call it that way.
void ScrapeView::ClickFishItem(FishItemUI* item, bool first) {
    if (first) nowFish = nullptr;
    if (waiting || !item || item == nowFish) {
        Log::Info(Format("waiting:{0}  nowFish is null:{1}", waiting ? "True" : "False", nowFish ? "False" : "True"));
        return;
    }
    if (!first) {
        // Settles the old fish before nowFish changes and before the meat is counted, because it
        // may add a piece of meat. It can destroy the old entry, but not item, which was found to
        // be a different one above.
        CheckActioned();
        GameData& data = GameData::single();
        // With a capacity of 10 and 9 pieces held, settling a scraped fish makes 10, so no further
        // fish is started and the dialog leads to closing. Clearing actioned leaves the settling
        // in ClickClose nothing to add.
        if (data.FishMeatCount() >= data.MaxBagCapacity()) {
            actioned = false;
            if (nextBtn) nextBtn->gameObject()->SetActive(false);
            const std::string mes = TextOf("meathasreached"), title = TextOf("reminder"), ok = TextOf("sure");
            auto close = [this] { ClickClose(); };
            if (showDialog) {
                showDialog(mes, title, ok, close);
            } else if (Tips::single) {
                Tips::single->ShowDialog(mes, close, nullptr, title, ok, "", false);
            }
            return;
        }
    }
    if (nowFish) nowFish->SetSelect(false);
    item->SetSelect(true);
    nowFish = item;
    maxScaleCount = item->fishConfig.scaleCount;
    const std::string name = TextOf(item->fishConfig.name);
    if (textName) {
        textName->SetText(name);
        // Clamped because the value indexes a colour table; 0 is shown in plain white.
        const int r = std::clamp(item->fishConfig.rarity, 0, 4);
        textName->color = r == 0 ? Color::White() : GameConfig::rarityColor[static_cast<size_t>(r)];
    }
    if (textNameOld) textNameOld->SetText(name);
    float delay = 0.1f;
    // CheckActioned leaves this flag set on purpose for this test: after a scraped fish the next
    // model waits 0.4 seconds, otherwise 0.1. It must be cleared before RefreshUI, which shows the
    // next button by it.
    if (actioned) {
        delay = 0.4f;
        actioned = false;
    }
    popped_ = 0;
    // Zero tiles means not known yet, and it keeps RefreshUI from reporting a perfect scrape until
    // SetEveryScaleValue has given the new model's count.
    tiles_ = 0;
    perfectDone_ = false;
    RefreshUI();
    // Uses the pause before CreateFish to load the model's pictures in the background.
    PrepareModelPictures(*item);
    // Stays set until the camera movement in CreateFish ends, or until SkipFish or Hide clears it.
    waiting = true;
    if (activityLongLinScrape) activityLongLinScrape->Clear();
    delayedCall.Kill();
    delayedCall = Tweens::DelayedCall(delay, [this] { CreateFish(); });
    delayedCall.SetTarget(gameObject());
}

void ScrapeView::Sound(std::string_view name) {
    if (ScrapeWord* world = scrapeWord.Get()) {
        world->PlaySound(name);
    } else if (SoundManager* sm = SoundManager::Instance()) {
        sm->PlaySound(name);
    }
}

void ScrapeView::ReleasePictures(const std::vector<std::string>& paths) {
    if (RenderDevice* device = RenderDevice::Current())
        for (const std::string& path : paths) device->textures().ReleaseSource(Sprite::InternPath(path));
}

// With b and c held from the last model and a and b to keep, only c is released, and a and b are
// remembered for the next call. An empty list releases everything held.
void ScrapeView::ReleaseUnusedAssets(const std::vector<std::string>& keep) {
    ResourceManager::Single().ReleaseUnused();
    // The pictures of the last model go unless the next model is the same fish. The last one has moved out of
    // sight by now (it leaves faster than the next one comes).
    std::vector<std::string> gone;
    for (const std::string& path : modelSprites_)
        if (std::find(keep.begin(), keep.end(), path) == keep.end()) gone.push_back(path);
    ReleasePictures(gone);
    modelSprites_ = keep;
}

// Picks the pictures under the fish's own folder by testing that the path starts with it. The
// closing slash matters: without it, the folder of id 110 would also match that of id 1100.
std::vector<std::string> ScrapeView::ModelPictures(const FishItemUI& item) const {
    const std::string model = ScrapeModels::ModelPath(CurrentArea(), item.fishData.id);
    // Only the model's own: a hand-drawn creature's body is its swimming picture, and urchins share theirs.
    const std::string own = Format("sprites/scrape/{0}/{1}/", CurrentArea(), item.fishData.id);
    std::vector<std::string> paths;
    if (const ScrapeModels::Pictures* pictures = ScrapeModels::PicturesOf(model))
        for (const auto& [path, width] : pictures->widths)
            if (path.rfind(own, 0) == 0) paths.push_back(path);
    return paths;
}

void ScrapeView::PrepareModelPictures(const FishItemUI& item) {
    RenderDevice* device = RenderDevice::Current();
    const ScrapeModels::Pictures* pictures =
        ScrapeModels::PicturesOf(ScrapeModels::ModelPath(CurrentArea(), item.fishData.id));
    if (!device || !pictures) return;
    // Framed as CreateFish frames it: pixels per world unit once the camera has come to rest. A height not known
    // yet is taken as half the width; the picture is then near its size, and a stand-in until the exact one is made.
    const Vec2 framed = pictures->framed;
    const float half = ScrapeModels::CameraSizeFor(framed.x, framed.y > 0 ? framed.y : framed.x * 0.5f) * screenBv;
    // Written as a negation so that a NaN is turned away too, before it is used as a divisor.
    if (!(half > 0)) return;
    // The output height covers 2 * half world units. At 1920 pixels and a half of 8 that is 120
    // pixels per unit, so a picture 3 units wide is loaded 360 pixels wide.
    const float pixelsPerUnit = Camera::OutputSize().y / (2 * half);
    for (const auto& [path, width] : pictures->widths)
        device->textures().PreloadInBackground(path, static_cast<int>(std::lround(width * pixelsPerUnit)), 0);
    // Remembered apart from modelSprites_ until CreateFish takes them over, so that Hide can
    // release them if the model is never made.
    prepared_ = ModelPictures(item);
}

// Runs at the end of the pause set by ClickFishItem. It swaps the held pictures, creates the
// model, and moves the camera to the model's size; the player gets control back when that movement
// ends.
void ScrapeView::CreateFish() {
    if (!nowFish || !scrapeWord) {
        ReleaseUnusedAssets({});
        return;
    }
    ReleaseUnusedAssets(ModelPictures(*nowFish));
    prepared_.clear();
    const std::string path = ScrapeModels::ModelPath(CurrentArea(), nowFish->fishData.id);
    std::shared_ptr<const Prefab> prefab = ResourceManager::Single().LoadObject(path);
    // A fish whose model can't be loaded, or has no ScrapeItem, is passed over through SkipFish
    // and not removed from the bag.
    if (!prefab) {
        Log::Error(Format("刮鳞模型缺失，这条鱼留在背包里：{0}", path));
        SkipFish(nowFish);
        return;
    }
    GameObject* go = Instantiate(*prefab, scrapeWord->modelParent);
    ScrapeWord::SetLayer(*go);
    ScrapeItem* model = go->GetComponent<ScrapeItem>();
    nowFishObj = model;
    if (!model) {
        Log::Error(Format("刮鳞模型缺失，这条鱼留在背包里：{0}", path));
        kl::Destroy(go);
        SkipFish(nowFish);
        return;
    }
    model->MoveIn();
    // The resting size for this fish, kept in a member because OnSliderChange scales it later.
    cameraSize = model->cameraSize * screenBv;
    // Locked while the tween writes the camera size, as the slider's handler writes the same
    // value.
    if (slider) slider->interactable = false;
    Camera* cam = scrapeWord->scrapeCamera;
    Handle<ScrapeView> self(this);
    Tweens::To([cam] { return cam->orthographicSize; }, [cam](float v) { cam->orthographicSize = v; }, cameraSize,
               kCameraSeconds)
        .SetTarget(cam->gameObject())
        .OnComplete([self] {
            ScrapeView* v = self.Get();
            if (!v) return;
            if (v->slider) {
                v->slider->SetValue(1, false);
                v->slider->interactable = true;
            }
            // Only now may the player pick another fish or close the screen.
            v->waiting = false;
        });
    if (CurrentArea() == 1 && ConfigInit::Instance().GameConfig().activityLongLin && activityLongLinScrape)
        activityLongLinScrape->Init(*model, nowFish->fishConfig);
}

// Drops the entry from the list only, then starts the first one left or closes the screen. Each
// call shortens the list, so a row of fish without models comes to an end.
void ScrapeView::SkipFish(FishItemUI* item) {
    actioned = false;
    nowFish = nullptr;
    RemoveEntry(item);
    // ClickFishItem refuses to run while this is set, even for a first selection.
    waiting = false;
    if (!fishItems.empty()) {
        ClickFishItem(fishItems.front(), true);
    } else {
        Hide();
        if (showMain) showMain();
    }
}

// Removes one entry and closes the gap, so the rest start at 0 again. The bag is not touched; an
// entry that is not in the list is ignored.
void ScrapeView::RemoveEntry(FishItemUI* item) {
    auto it = std::find(fishItems.begin(), fishItems.end(), item);
    if (it == fishItems.end()) return;
    fishItems.erase(it);
    item->Destroy();
    float x = 0;
    for (FishItemUI* e : fishItems) {
        e->GetComponent<RectTransform>()->Place({0, 0.5f}, {0, 0.5f}, {x, 0}, {kEntrySize, kEntrySize});
        x += kEntrySize + 20;
    }
    if (scrollRect && scrollRect->content) scrollRect->content->sizeDelta = {x, 0};
}

void ScrapeView::Update() {
    // The root stays active while the screen is closed, so this runs every frame and must do
    // nothing then.
    if (!IsOpen()) return;
    if (KnifeMove* knife = knifeMove.Get())
        if (ScrapeWord* world = scrapeWord.Get()) knife->FollowPointer(*world->scrapeCamera);
}

void ScrapeView::OnSliderChange(float value) {
    if (ScrapeWord* world = scrapeWord.Get()) world->scrapeCamera->orthographicSize = cameraSize * value;
}

// Spreads the fish's value over its tiles: a value of 50 on 40 tiles makes 1.25 each. It relies on
// maxScaleCount, which ClickFishItem sets, and a count of 0 gives a value of 0 instead of
// dividing.
void ScrapeView::SetEveryScaleValue(int count) {
    tiles_ = count;
    everyScaleValue = count > 0 ? static_cast<float>(maxScaleCount) / static_cast<float>(count) : 0;
}

// Called for each tile that comes off. Setting actioned commits the player to this fish: RefreshUI
// shows the next button, and leaving will turn the fish into meat.
void ScrapeView::IncrementTotalValue() {
    actioned = true;
    ++popped_;
    currentScaleValue += everyScaleValue;
    RefreshUI();
}

void ScrapeView::RefreshUI() {
    // Rounded for display and capped, so adding up fractions can't show more than the maximum. A
    // value of 50 on 120 tiles already reads 50/50 at 119 tiles (49.58), which is why the perfect
    // check below counts tiles.
    const int shown = std::min(RoundEven(currentScaleValue), maxScaleCount);
    if (textScale) textScale->SetText(Format("{0}/{1}", shown, maxScaleCount));
    if (nextBtn) nextBtn->gameObject()->SetActive(actioned);
    // The same limit as in ClickNext, so the caption says completed exactly when a press will
    // close the screen.
    if (nextBtnText) nextBtnText->SetText(TextOf(fishItems.size() < 2 ? "completed" : "nextone"));
    // Every tile off, once per fish: the rounded read-out can reach the full value a tile or two early.
    if (tiles_ > 0 && popped_ >= tiles_ && !perfectDone_) {
        // Later refreshes of the same fish would otherwise count the mission and play the ribbon
        // again.
        perfectDone_ = true;
        GameData::single().UpdateMissionProgress(kPerfectMission, 1);
        PlayPerfect();
        if (nowFish && nowFish->fishConfig.type == static_cast<int>(GameConfig::FishType::ActivityFish) &&
            activityDuanWuScrape)
            activityDuanWuScrape->AddItemId();
        if (CurrentArea() == 1 && ConfigInit::Instance().GameConfig().activityLongLin && activityLongLinScrape)
            activityLongLinScrape->GetLin();
    }
}

// Plays the ribbon: it grows to 1.3 in 0.4 seconds, settles to 1 by 0.6 and rises to y 100 by 1.2.
// The fade starts at 0.9 and ends together with the rise, and then the object is hidden.
void ScrapeView::PlayPerfect() {
    if (!perfect) return;
    GameObject* go = perfect->gameObject();
    Transform& t = go->transform();
    // Stops a ribbon still playing, whose last step would hide the new one. Alpha, position and
    // scale are then reset, because the previous run leaves them at their end values.
    Tweens::KillTweensOf(go);
    go->SetActive(true);
    perfect->alpha = 1;
    auto* rt = go->GetComponent<RectTransform>();
    rt->SetAnchoredPosition({50, 0});
    t.SetLocalScale({0, 0, 1});
    Sound("Perfect");
    Handle<GameObject> h(go);
    Tweens::Sequence()
        .Append(Tweens::Scale(t, 1.3f, 0.4f))
        .Append(Tweens::Scale(t, 1.0f, 0.2f))
        .Append(Tweens::To([rt] { return rt->anchoredPosition().y; },
                           [rt](float y) {
                               rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
                           },
                           100.0f, 0.6f))
        .Insert(0.9f, UITweens::Fade(*perfect, 0, 0.3f))
        .AppendCallback([h] {
            if (GameObject* g = h.Get()) g->SetActive(false);
        })
        .SetTarget(go)
        .SetRealTime();
}

// Settles the current fish and returns true if it was turned into meat. An untouched fish keeps
// its entry and its place in the bag, and only its model leaves.
bool ScrapeView::CheckActioned() {
    ScrapeItem* model = nowFishObj.Get();
    nowFishObj = nullptr;
    if (!actioned || !nowFish) {
        currentScaleValue = 0;
        everyScaleValue = 0;
        if (model) model->MoveOut(false);
        return false;
    }
    GameData& data = GameData::single();
    // A fish with even one tile off becomes meat, worth its rounded score but at least
    // kMinMeatValue.
    const int value = std::max(RoundEven(currentScaleValue), kMinMeatValue);
    // Copied, because RemoveEntry destroys the entry that owns both records and they are still
    // needed after it.
    const FishData fish = nowFish->fishData;
    const IFishConfig record = nowFish->fishConfig;
    data.AddMeat(fish.id, value);
    data.RemoveFish(fish);
    RemoveEntry(nowFish);
    nowFish = nullptr;
    std::vector<int>& perfects = data.Prefect();
    // Only ordinary fish are recorded as perfect, and each id once. This reads the tile counters,
    // so it has to happen before ClickFishItem resets them for the next fish.
    if (tiles_ > 0 && popped_ >= tiles_ && record.type == static_cast<int>(GameConfig::FishType::Fish) &&
        std::find(perfects.begin(), perfects.end(), fish.id) == perfects.end())
        perfects.push_back(fish.id);
    if (model) model->MoveOut(true);
    currentScaleValue = 0;
    everyScaleValue = 0;
    // Saved last, so that the meat, the removed fish and the perfect record are all in place when
    // the data is written.
    if (!data.SaveData()) Log::Error(Format("刮鳞后存档失败：鱼{0}，鱼肉{1}", fish.id, value));
    return true;
}

void ScrapeView::BrokenTip() {
    if (nowFish && nowFish->fishConfig.type == static_cast<int>(GameConfig::FishType::ActivityFish) &&
        activityDuanWuScrape)
        activityDuanWuScrape->BrokenTip();
}

void ScrapeView::ClickNext() {
    if (fishItems.size() < 2) {
        ClickClose();
        return;
    }
    // The successor is chosen before ClickFishItem settles the current fish and takes its entry
    // out of the list. With A, B and C and C current, it wraps round to A and scrolls back to the
    // start.
    auto it = std::find(fishItems.begin(), fishItems.end(), nowFish);
    FishItemUI* next = nullptr;
    if (it == fishItems.end() || it + 1 == fishItems.end()) {
        next = fishItems.front();
        if (scrollRect && scrollRect->content) scrollRect->content->SetAnchoredPosition({0, 0});
    } else {
        next = *(it + 1);
    }
    ClickFishItem(next, false);
}

void ScrapeView::ClickClose() {
    if (waiting) return;
    // Blocks a second press while the fish is being settled; Hide clears it again.
    waiting = true;
    // Must come before Hide, which drops the entries and the current fish and would leave nothing
    // to settle.
    CheckActioned();
    Hide();
    if (showMain) showMain();
}

// Closes the screen without settling the fish, so a caller that wants the meat calls CheckActioned
// first, as ClickClose does.
void ScrapeView::Hide() {
    waiting = false;
    // A selection still pending would otherwise fire on the closed screen.
    delayedCall.Kill();
    nowFish = nullptr;
    nowFishObj = nullptr;
    knifeMove = nullptr;
    for (FishItemUI* e : fishItems) e->Destroy();
    fishItems.clear();
    // Out of sight at once (it is destroyed at the end of the frame), so its pictures can go now.
    if (ScrapeWord* world = scrapeWord.Get()) {
        world->gameObject()->SetActive(false);
        kl::Destroy(world->gameObject());
    }
    scrapeWord = nullptr;
    ReleaseUnusedAssets({});
    // Covers a fish that was selected but whose model was not created yet; its pictures are not in
    // the list released just before.
    ReleasePictures(prepared_);
    prepared_.clear();
    HideWithoutAnim();
    if (activityLongLinScrape) activityLongLinScrape->Close();
}

KnifeMove* ScrapeView::Knife() const { return knifeMove.Get(); }

std::optional<int> ScrapeView::TileDurability() const {
    // An empty result means no fish is selected, which a caller can tell apart from a durability
    // of 0.
    if (!nowFish) return std::nullopt;
    return nowFish->fishConfig.scaleDurability;
}

}  // namespace kelpline
