/*
 * Runs the scraping of one help customer: the scene objects are built once and hidden, and each
 * showing makes a fresh scraping world with the customer's model and a knife in it. Show copies
 * the customer and creates the world before Init fills it. From then on the screen acts as the
 * barnacles' host: it is told how many there are, turns that into a share per barnacle, and adds
 * one share per scraped piece to currentBarnacleValue, which feeds the read-out and the badge.
 * ClickClose turns the sum into a ratio, tears the world down and hands the ratio to the customer
 * queue.
 */
#include "src/view/Help/HelpView.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UITweens.h"
#include "src/data/GameData.h"
#include "src/game/AreaManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/CustomerManager.h"
#include "src/manager/ResourceManager.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/LocalInit.h"
#include "src/scale/KnifeMove.h"
#include "src/scale/ScrapeItem.h"
#include "src/scale/ScrapeModels.h"
#include "src/scale/ScrapeWord.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/view/Common/UIKit.h"
#include "src/view/Main/MainView.h"

namespace kelpline {

using namespace kl;

namespace {
// A result that is empty or equal to the key counts as untranslated, so the fallback is shown and
// not a raw key. Without a LocalInit instance the fallback is used as well.
std::string Local(const std::string& key, const char* fallback) {
    std::string s = LocalInit::Instance() ? LocalInit::Instance()->Get(key) : std::string();
    return s.empty() || s == key ? fallback : s;
}
// Asks exists() first so that single() is not reached without a manager; area 0 stands in then.
int CurrentArea() { return AreaManager::exists() ? AreaManager::single().CurrentArea : 0; }
}  // namespace

std::string HelpView::ModelPath(int area, int customerId) {
    return Format("prefab/barnacle/{0}/barnacle_{1}", area, customerId);
}

// The first screen keeps the slot; OnDestroy empties it only for its owner, so a second screen
// going away does not unregister the first.
void HelpView::Awake() {
    if (!instance_) instance_ = this;
}

// The world may lie outside this screen's own hierarchy (scrapeParent is null by default), so it
// would not go down with the screen and is destroyed here.
void HelpView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    if (ScrapeWord* w = scrapeWord.Get()) Destroy(w->gameObject());
}

HelpView* HelpView::Create(Transform* canvas) {
    GameObject* root = CreateStretched("HelpView", canvas);
    auto* view = root->AddComponent<HelpView>();
    GameObject* content = CreateStretched("Content", &root->transform());
    view->content = content;
    // The play area: a press anywhere not on a button scrapes.
    GameObject* area = CreateStretched("PlayArea", &content->transform());
    // Fully transparent and left out of raycasts, so this layer does not take presses itself.
    AddImage(area, Sprite(), Color(0, 0, 0, 0))->raycastTarget = false;

    GameObject* top = CreateUIObject("Top", &content->transform(), {0.5f, 1}, {0, -90}, {760, 200});
    UIKit::Panel(top, "panel_wood");
    GameObject* name = CreateUIObject("Name", &top->transform(), {0.5f, 1}, {0, -24}, {700, 70});
    view->textName = UIKit::Label(name, "", 52, Color::White());
    view->textName->style.outlineWidth = 3;
    GameObject* pct = CreateUIObject("Barnacle", &top->transform(), {0.5f, 0}, {0, 26}, {700, 80});
    view->textBarnacle = UIKit::Label(pct, "", 60, Color::Hex(0xFFE27A));
    view->textBarnacle->style.outlineWidth = 4;

    // Zoom: a slider along the bottom, the done button under it.
    GameObject* zoom = CreateUIObject("Zoom", &content->transform(), {0.5f, 0}, {0, 330}, {700, 60});
    UIImage* track = AddImage(zoom, Sprite("ui/gauge_track"));
    track->type = UIImage::Type::Sliced;
    for (float& b : track->border) b = 28;
    track->borderScale = 0.6f;
    GameObject* fillGo = CreateStretched("Fill", &zoom->transform(), {10, 10}, {-10, -10});
    UIImage* fill = AddImage(fillGo, Sprite("ui/gauge_fill"));
    fill->type = UIImage::Type::Filled;
    fill->fillMethod = UIImage::FillMethod::Horizontal;
    fill->raycastTarget = false;
    auto* s = zoom->AddComponent<Slider>();
    // The same lower bound that OnSliderChange clamps to, so the handle has no dead stretch at its
    // low end.
    s->minValue = kMinZoom;
    s->fill = fill;
    s->SetValue(1, false);
    // Capturing the bare view pointer works because the slider sits below the view's own root
    // object. The listener is attached after the first SetValue.
    s->onValueChanged = [view](float v) { view->OnSliderChange(v); };
    view->slider = s;
    for (int side = 0; side < 2; ++side) {
        GameObject* icon = CreateUIObject(side ? "ZoomIn" : "ZoomOut", &zoom->transform(), {side ? 1.0f : 0.0f, 0.5f},
                                          {side ? 60.0f : -60.0f, 0}, {80, 80});
        // A larger slider value means a larger camera size and so a wider view. That is why the
        // right end, side 1, carries the zoom_out picture although its object is called ZoomIn.
        AddImage(icon, Sprite(side ? "ui/icons/zoom_out" : "ui/icons/zoom_in"))->raycastTarget = false;
    }

    GameObject* close = CreateUIObject("Close", &content->transform(), {0.5f, 0}, {0, 140}, {420, 150});
    Button* done = UIKit::Button(close, "green", Local("helpdone", "Done"));
    done->AddListener([view] { view->ClickClose(); });
    // The one button fills both roles, so the default action and the close action both end in
    // ClickClose.
    view->defaultButton = done;
    view->closeButton = done;

    GameObject* hint = CreateUIObject("Tip", &content->transform(), {0.5f, 0.5f}, {0, -420}, {820, 150});
    UIKit::Panel(hint, "panel_glass");
    GameObject* hintText = CreateStretched("Text", &hint->transform(), {30, 16}, {-30, -16});
    Text* ht = UIKit::Label(hintText, Local("helpcleantip", "Drag across the barnacles to scrape them off!"), 40,
                            Color::Hex(0x1B2A41));
    ht->style.wrap = true;
    hint->SetActive(false);
    view->TipObj = hint;

    GameObject* badge = CreateUIObject("Perfect", &content->transform(), {0.5f, 0.5f}, {50, 0}, {700, 260});
    AddImage(badge, Sprite("ui/perfect_banner"))->preserveAspect = true;
    // The badge lies over the middle of the model; without this it would catch the strokes of a
    // player who is still scraping.
    badge->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    badge->SetActive(false);
    view->perfect = badge;

    // Only the content is hidden; the root object with the HelpView component stays active.
    content->SetActive(false);
    return view;
}

// Builds a new world on each call. The world has to be stored in scrapeWord before Init runs,
// because Init fetches it from there and stops early without one.
void HelpView::Show() {
    // Height over width, scaled so that a 16:9 landscape screen gives 1: 1080 / 1920 × 1.7778 = 1,
    // while 1080 wide by 1920 high gives about 3.16. Init multiplies the camera size by it. The
    // floor of 1 on the width prevents a division by zero.
    screenBv = static_cast<float>(Screen::height()) / static_cast<float>(std::max(1, Screen::width())) * 1.7777778f;
    // Kept as the screen's own value, which the read-out, the tile durability and the final ratio
    // use. Without a queue the previous customer stays.
    if (CustomerManager* queue = CustomerManager::Instance()) customer = queue->customerConfig;
    ShowWithoutAnim();
    if (slider) slider->SetValue(1, false);
    if (ScrapeWord* old = scrapeWord.Get()) Destroy(old->gameObject());
    ScrapeWord* world = ScrapeWord::Create(scrapeParent, this);
    scrapeWord = world;
    world->ShowScrape(false);
    if (perfect) perfect->SetActive(false);
    Init();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Bell");

    DataCenter& settings = DataCenter::instance();
    const bool first = settings.GetInt(kHintKey, 0) == 0;
    if (TipObj) TipObj->SetActive(first);
    if (first && TipObj) {
        // Marked as seen when the hint appears, not when it goes, so closing the screen early does
        // not bring it back at the next visit.
        settings.SetInt(kHintKey, 1);
        // A handle and not the bare pointer, since the hint may be destroyed before the delay runs
        // out.
        Handle<GameObject> tip(TipObj);
        Tweens::DelayedCall(
            kHintSeconds,
            [tip] {
                if (tip) tip->SetActive(false);
            },
            true)
            .SetTarget(TipObj);
    }
}

// Resets the sum, then puts model and knife into the current world. A missing model or knife is
// logged and the rest of the screen still comes up.
void HelpView::Init() {
    ScrapeWord* world = scrapeWord.Get();
    currentBarnacleValue = 0;
    // The customer's name is both the key and the fallback, so a name without a translation
    // appears as it is written in the table.
    if (textName) textName->SetText(Local(customer.name, customer.name.c_str()));
    RefreshUI();
    if (GameObject* old = nowCustomerObj.Get()) Destroy(old);
    nowCustomerObj = nullptr;
    if (!world) return;
    const std::string path = ModelPath(CurrentArea(), customer.id);
    std::shared_ptr<const Prefab> model = ResourceManager::Single().LoadObject(path);
    ScrapeItem* item = nullptr;
    if (model) {
        GameObject* go = Instantiate(*model, world->modelParent);
        ScrapeWord::SetLayer(*go);
        nowCustomerObj = go;
        item = go->GetComponent<ScrapeItem>();
        if (item) item->MoveIn();
    } else {
        Log::Error("没有找到帮助模型：" + path);
    }
    // The model brings its own framing, or 5 when it has none or failed to load. This product is
    // what slider value 1 stands for.
    cameraSize = (item ? item->cameraSize : 5.0f) * screenBv;
    // Locked while the opening zoom runs; otherwise slider and tween would both write the
    // orthographic size.
    if (slider) slider->interactable = false;
    Handle<Camera> cam(world->scrapeCamera);
    Handle<HelpView> self(this);
    Tweens::To([cam] { return cam ? cam->orthographicSize : 0.0f; },
               [cam](float v) {
                   if (cam) cam->orthographicSize = v;
               },
               cameraSize, kZoomSeconds)
        .SetTarget(world->gameObject())
        .OnComplete([self] {
            // The tween belongs to the world object, so the view is checked separately before its
            // slider is touched. The value goes back to 1 to match the framing the tween has just
            // reached.
            if (!self || !self->slider) return;
            self->slider->SetValue(1, false);
            self->slider->interactable = true;
        });
    // Hide clears the pointer together with the world, so an ordinary reopening gets here without
    // a knife and loads the one selected at that time.
    if (!knifeMove) {
        const IKnifeConfig* record = ConfigInit::Instance().GetKnifeConfigData(GameData::single().SelectKnifeLevel());
        if (record) {
            std::shared_ptr<const Prefab> knife =
                ResourceManager::Single().LoadObject(ScrapeModels::KnifePath(record->id));
            if (knife) {
                GameObject* go = Instantiate(*knife, world->knifeParent);
                knifeMove = go->GetComponent<KnifeMove>();
                if (knifeMove) knifeMove->config = *record;
            }
        }
        // Reached for a missing table record, a missing prefab, or a prefab without a KnifeMove
        // component.
        if (!knifeMove) Log::Error("没有找到刀的模型");
    }
}

void HelpView::Update() {
    ScrapeWord* world = scrapeWord.Get();
    if (!knifeMove || !world || !world->scrapeCamera) return;
    knifeMove->FollowPointer(*world->scrapeCamera);
}

// Ignored while the view is waiting; PointUp has no such check, so a release always takes the
// knife away.
void HelpView::PointDown() {
    if (waiting) return;
    showKnife = true;
}

void HelpView::PointUp() { showKnife = false; }

void HelpView::OnSliderChange(float v) {
    ScrapeWord* world = scrapeWord.Get();
    if (!world || !nowCustomerObj || !world->scrapeCamera) return;
    // Relative to the framing Init worked out: with cameraSize 5, a value of 0.5 gives 2.5, and
    // 0.1 is raised to 0.3 and gives 1.5.
    world->scrapeCamera->orthographicSize = cameraSize * std::max(v, kMinZoom);
}

// Id 0 means no customer is set and yields no value; otherwise the endurance counts as at least 1,
// so an entry of 0 still gives 1.
std::optional<int> HelpView::TileDurability() const {
    if (customer.id == 0) return std::nullopt;
    return std::max(1, customer.endurance);
}

// Splits the customer's degree evenly over the barnacles: degree 200 and 8 barnacles give 25 each.
// A count of 0 gives a share of 0 and avoids the division.
void HelpView::SetEveryBarnacleValue(int count) {
    everyBarnacleValue = count > 0 ? static_cast<float>(customer.degree) / static_cast<float>(count) : 0.0f;
}

// Adds one share and refreshes, which can also set off the badge. With shares of 25 out of 200,
// the fourth call brings the read-out to 50.0%.
void HelpView::IncrementTotalValue() {
    currentBarnacleValue += everyBarnacleValue;
    RefreshUI();
}

std::string HelpView::BarnacleText() const {
    const float pct = customer.degree > 0 ? currentBarnacleValue / static_cast<float>(customer.degree) * 100.0f : 0.0f;
    char number[32];
    std::snprintf(number, sizeof number, ":%.1f%%", static_cast<double>(pct));
    return Local("barnaclecleaning", "Barnacles cleaned") + number;
}

void HelpView::RefreshUI() {
    if (textBarnacle) textBarnacle->SetText(BarnacleText());
    const float pct = customer.degree > 0 ? currentBarnacleValue / static_cast<float>(customer.degree) * 100.0f : 0.0f;
    // The sum is built from rounded float shares and may end slightly below the full degree, so
    // the test is against 99.9 and not 100.
    if (pct >= kPerfectPercent && perfect) PlayPerfect();
}

// Restarts from the beginning if the badge is already flying. Alpha, position and scale are all
// set back first, because an earlier run leaves the badge faded out and moved away.
void HelpView::PlayPerfect() {
    Transform& t = perfect->transform();
    Tweens::KillTweensOf(perfect);
    auto* group = perfect->GetComponent<CanvasGroup>();
    if (group) group->alpha = 1;
    if (auto* rt = perfect->GetComponent<RectTransform>()) rt->SetAnchoredPosition({50, 0});
    t.SetLocalScale({0, 0, 1});
    perfect->SetActive(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Perfect");
    Handle<GameObject> badge(perfect);
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::Scale(t, 1.3f, 0.4f))
        .Append(Tweens::Scale(t, 1.0f, 0.2f))
        .Append(Tweens::LocalMoveY(t, 100, 0.6f));
    // The steps before take 0.4 + 0.2 + 0.6 = 1.2 s. A 0.3 s fade starting at 0.9 s ends together
    // with the rise.
    if (group) seq.Insert(0.9f, UITweens::Fade(*group, 0, 0.3f));
    seq.AppendCallback([badge] {
           if (badge) badge->SetActive(false);
       })
        .SetRealTime()
        .SetTarget(perfect);
}

// The ratio has to be taken before the sum is zeroed: 150 cleaned of 200 gives 0.75. A degree of 0
// gives ratio 0. HelpBack comes last, after this screen is hidden and the hub is shown.
void HelpView::ClickClose() {
    if (waiting) return;
    const float ratio = customer.degree > 0 ? currentBarnacleValue / static_cast<float>(customer.degree) : 0.0f;
    currentBarnacleValue = 0;
    Hide();
    if (MainView* hub = MainView::Instance()) hub->Show();
    if (CustomerManager* queue = CustomerManager::Instance()) queue->HelpBack(ratio);
}

// Model and knife hang below the world and go with it, so the references to them are dropped too.
// knifeMove is a bare pointer and would otherwise point at a destroyed knife.
void HelpView::Hide() {
    nowCustomerObj = nullptr;
    knifeMove = nullptr;
    if (ScrapeWord* w = scrapeWord.Get()) Destroy(w->gameObject());
    scrapeWord = nullptr;
    HideWithoutAnim();
}

}  // namespace kelpline
