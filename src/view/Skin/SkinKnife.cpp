/*
 * Lets the player browse one knife per tier and pick the one to use. Build lays out the widgets
 * and comes first; Init then reads the save and the knife table into knifeList, knifeLevel_,
 * nowLevel and nowIndex, and RefreshUI paints the panel from those. nowIndex is the knife on show
 * and moves with the arrows, while nowLevel is the knife in use and changes only in Init and
 * ClickUse. Nothing here follows the save by itself, so a new knife level appears after the next
 * Init.
 */
#include "src/view/Skin/SkinKnife.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIBuild.h"
#include "src/data/GameData.h"
#include "src/game/ConfigInit.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Common/UIKit.h"

namespace kelpline {

using namespace kl;

namespace {
// A knife's frame with its picture and, beside it under the same parent, its name "tName".
UIImage* Frame(Transform* p, const char* name, Vec2 at, float size) {
    GameObject* frame = CreateUIObject(name, p, {0.5f, 1}, at, {size, size});
    AddImage(frame, Sprite("ui/skin/knife_frame"))->raycastTarget = false;
    GameObject* pic =
        CreateStretched("Icon", &frame->transform(), {size * 0.1f, size * 0.1f}, {-size * 0.1f, -size * 0.1f});
    UIImage* img = AddImage(pic, Sprite());
    img->preserveAspect = true;
    img->raycastTarget = false;
    // A neighbour's name keeps within 15 units of its frame's sides, clear of the chosen knife's frame beside it.
    const float nameWidth = size + (size < 300 ? 30 : 70);
    GameObject* label = CreateUIObject("tName", &frame->transform(), {0.5f, 0}, {0, -68}, {nameWidth, 56});
    Text* t = UIKit::Label(label, "", size > 300 ? 52 : 40, Color::White());
    t->style.outlineWidth = 3;
    return img;
}
// Climbs from the picture to its frame and looks the name up there, so it depends on the layout
// Frame builds: renaming or moving "tName" makes it return null, and the name then silently stops
// changing.
Text* NameOf(UIImage* image) {
    Transform* frame = image->transform().parent();
    Transform* name = frame ? frame->Find("tName") : nullptr;
    return name ? name->gameObject()->GetComponent<Text>() : nullptr;
}
}  // namespace

SkinKnife* SkinKnife::Build(GameObject* panel) {
    auto* knife = panel->AddComponent<SkinKnife>();
    Transform* p = &panel->transform();
    GameObject* stage = CreateUIObject("Stage", p, {0.5f, 1}, {0, -kStageTop}, {900, kStageHeight});
    AddImage(stage, Sprite("ui/skin/stage_tall"))->raycastTarget = false;
    // The neighbours first, so the chosen knife overlaps them.
    const float middle = -kStageTop - kStageHeight / 2 + 40;
    // middle is -10 - 320 + 40 = -290, so the neighbours sit at -195 and the chosen knife at -140;
    // the arrows are centred on -290 itself.
    knife->KnifeLeft = Frame(p, "KnifeLeft", {-262, middle + 95}, 190);
    knife->KnifeRight = Frame(p, "KnifeRight", {262, middle + 95}, 190);
    knife->knifeNow = Frame(p, "KnifeNow", {0, middle + 150}, 300);
    GameObject* left = CreateUIObject("btnLeft", p, {0, 1}, {0, 0}, {120, 120});
    knife->btnLeft = AddButton(left, Sprite("ui/icons/arrow_left"), [knife] { knife->ClickLeft(); });
    left->GetComponent<RectTransform>()->Place({0, 1}, {0.5f, 0.5f}, {78, middle}, {120, 120});
    GameObject* right = CreateUIObject("btnRight", p, {1, 1}, {0, 0}, {120, 120});
    knife->btnRight = AddButton(right, Sprite("ui/icons/arrow_right"), [knife] { knife->ClickRight(); });
    right->GetComponent<RectTransform>()->Place({1, 1}, {0.5f, 0.5f}, {-78, middle}, {120, 120});

    GameObject* value = CreateUIObject("tValue", p, {0.5f, 1}, {0, -kDetailTop}, {640, 70});
    knife->tValue = UIKit::Label(value, "", 50, Color::Hex(0xFFD23F));
    knife->tValue->style.outlineWidth = 3;

    const float row = -kDetailTop - 110;
    // The use button, the in-use mark and the lock text share this row; RefreshUI leaves exactly
    // one of them visible for a knife on show.
    GameObject* use = CreateUIObject("btnUse", p, {0.5f, 1}, {0, row}, {420, 140});
    knife->btnUse = UIKit::Button(use, "green", TextOf("use", "Use"));
    if (Text* caption = use->GetComponentInChildren<Text>(true))
        caption->gameObject()->AddComponent<LocalTxt>()->key = "use";
    knife->btnUse->AddListener([knife] { knife->ClickUse(); });
    knife->usedNow = CreateUIObject("usedNow", p, {0.5f, 1}, {0, row}, {420, 130});
    AddImage(knife->usedNow, Sprite("ui/skin/in_use"))->raycastTarget = false;
    GameObject* usedLabel = CreateStretched("Label", &knife->usedNow->transform(), {110, 14}, {-30, -14});
    UIKit::Label(usedLabel, TextOf("inuse", "In use"), 54, Color::White())->style.outlineWidth = 3;
    usedLabel->AddComponent<LocalTxt>()->key = "inuse";
    GameObject* lock = CreateUIObject("tLock", p, {0.5f, 1}, {0, row}, {860, 140});
    knife->tLock = UIKit::Label(lock, TextOf("knifelock", "Upgrade your scraper in the shop to unlock it"), 46,
                                Color::Hex(0xFFF3DC));
    knife->tLock->style.outlineWidth = 3;
    knife->tLock->style.wrap = true;
    lock->AddComponent<LocalTxt>()->key = "knifelock";

    GameObject* strip = CreateUIObject("Strip", p, {0.5f, 1}, {0, -kDetailTop - 300}, {900, 100});
    knife->strip_ = &strip->transform();
    GameObject* count = CreateUIObject("Count", p, {0.5f, 1}, {0, -kDetailTop - 420}, {820, 64});
    knife->tCount_ = UIKit::Label(count, "", 44, Color::Hex(0xFFF3DC));
    knife->tCount_->style.outlineWidth = 3;
    return knife;
}

// Keeps one entry per id, starting with the first met and replacing it while its level is still
// below knifeLevel. With tier 1 at levels 1 to 3, tier 2 at 4 to 6, tier 3 from 7, damage never
// falling and knifeLevel 5, tier 1 ends at 3, tier 2 stops at 5 and tier 3 stays at 7. The table
// must come in level order without gaps inside a tier, because the test looks at the kept level
// and not at the new one.
std::vector<IKnifeConfig> SkinKnife::TierKnives(const std::vector<IKnifeConfig>& table, int knifeLevel) {
    std::vector<IKnifeConfig> tiers;
    for (const IKnifeConfig& k : table) {
        auto kept = std::find_if(tiers.begin(), tiers.end(), [&](const IKnifeConfig& t) { return t.id == k.id; });
        if (kept == tiers.end()) {
            tiers.push_back(k);
        } else if (k.damage >= kept->damage && kept->level < knifeLevel) {
            // Levels of a tier often share a damage value: a later level at least as sharp still moves the tier
            // up to the player's level, so the current tier shows the knife in hand.
            *kept = k;
        }
    }
    std::stable_sort(tiers.begin(), tiers.end(),
                     [](const IKnifeConfig& a, const IKnifeConfig& b) { return a.id < b.id; });
    return tiers;
}

void SkinKnife::Init() {
    GameData& data = GameData::single();
    knifeLevel_ = data.KnifeLevel();
    std::vector<IKnifeConfig> table;
    // TierKnives needs level order, and this copy takes whatever order KnifeConfigs iterates in.
    for (const auto& [level, k] : ConfigInit::Instance().KnifeConfigs()) table.push_back(k);
    knifeList = TierKnives(table, knifeLevel_);
    nowLevel = data.SelectKnifeLevel();
    // A choice of zero or less, or at or above the player's level, becomes the player's level, so
    // nowLevel never names a locked knife: at level 5 a saved 9 turns into 5, while a saved 3
    // stays.
    if (nowLevel <= 0 || nowLevel >= knifeLevel_) nowLevel = knifeLevel_;
    nowIndex = -1;
    for (size_t i = 0; i < knifeList.size(); ++i)
        if (knifeList[i].level == nowLevel) nowIndex = static_cast<int>(i);
    // The list holds one level per tier, so a saved level inside a passed tier has no exact match:
    // a saved 2 with tier 1 shown at level 3 lands on tier 1 through its id. nowLevel stays 2, so
    // the use button is offered there.
    if (nowIndex < 0 && !knifeList.empty()) {
        // A choice the list does not show (a table that changed under the save): its tier, else the first.
        const IKnifeConfig* chosen = ConfigInit::Instance().GetKnifeConfigData(nowLevel);
        nowIndex = 0;
        for (size_t i = 0; chosen && i < knifeList.size(); ++i)
            if (knifeList[i].id == chosen->id) nowIndex = static_cast<int>(i);
        Log::Warning(Format("选择的刀等级{0}不在刀列表中", nowLevel));
    }
    RefreshUI();
}

// A refresh that arrives before Init finds nowIndex at -1, and RefreshUI then shows no knife.
void SkinKnife::OnEnable() {
    if (LocalInit* texts = LocalInit::Instance()) languageChanged_ = texts->AddRefresh([this] { RefreshUI(); });
}

void SkinKnife::OnDisable() { languageChanged_.Reset(); }

// The player's own level counts as earned: at level 5 a knife of level 5 is open and one of level
// 6 is locked.
bool SkinKnife::Locked(const IKnifeConfig& knife) const { return knife.level > knifeLevel_; }

void SkinKnife::ShowKnife(UIImage* image, const IKnifeConfig* knife) {
    if (!image) return;
    Transform* frame = image->transform().parent();
    // The whole frame is switched, which takes the picture and the name with it and leaves no
    // empty slot at either end of the list.
    if (frame) frame->gameObject()->SetActive(knife != nullptr);
    if (!knife) return;
    const bool locked = Locked(*knife);
    image->sprite = Sprite(knife->IconPath());
    image->color = locked ? Color::Black() : Color::White();
    if (Text* name = NameOf(image)) LocalTxt::SetLabel(name, LocalTxt::TextType::Text, locked ? "???" : knife->Name());
}

void SkinKnife::RefreshUI() {
    const int count = static_cast<int>(knifeList.size());
    // True for an empty list and before Init. nowKnife is left as it was, which is why ClickUse
    // tests nowIndex as well.
    if (nowIndex < 0 || nowIndex >= count) {
        for (UIImage* img : {knifeNow, KnifeLeft, KnifeRight}) ShowKnife(img, nullptr);
        for (GameObject* go : {btnUse ? btnUse->gameObject() : nullptr, usedNow,
                               btnLeft ? btnLeft->gameObject() : nullptr, btnRight ? btnRight->gameObject() : nullptr})
            if (go) go->SetActive(false);
        return;
    }
    // ClickUse acts on this copy, so it must be renewed whenever nowIndex moves; both arrows do so
    // by calling RefreshUI.
    nowKnife = knifeList[nowIndex];
    const bool locked = Locked(nowKnife);
    LocalTxt::SetLabel(tValue, LocalTxt::TextType::Text,
                       TextOf("knifedesc", "Scraping power") + Format(" +{0}", nowKnife.damage));
    // nowLevel is at most the player's level after Init, so a locked knife cannot match it and the
    // mark never appears together with the lock text.
    if (usedNow) usedNow->SetActive(nowKnife.level == nowLevel);
    if (btnUse) btnUse->gameObject()->SetActive(!locked && nowKnife.level != nowLevel);
    if (tLock) tLock->gameObject()->SetActive(locked);
    ShowKnife(knifeNow, &nowKnife);
    ShowKnife(KnifeLeft, nowIndex > 0 ? &knifeList[nowIndex - 1] : nullptr);
    ShowKnife(KnifeRight, nowIndex + 1 < count ? &knifeList[nowIndex + 1] : nullptr);
    if (btnLeft) btnLeft->gameObject()->SetActive(nowIndex > 0);
    if (btnRight) btnRight->gameObject()->SetActive(nowIndex + 1 < count);
    RefreshStrip();
}

void SkinKnife::RefreshStrip() {
    if (!strip_) return;
    const size_t count = knifeList.size();
    // The slots are rebuilt only when the number of tiers changes; otherwise the loop further down
    // repaints the ones already there.
    if (stripIcons_.size() != count) {
        // The icon's parent is the slot, so its frame goes too; destroying the icon alone would
        // leave empty frames behind.
        for (UIImage* icon : stripIcons_) Destroy(icon->transform().parent()->gameObject());
        stripIcons_.clear();
        // Slots stand 90 apart until the row would pass 880: 8 tiers keep 90, 11 get 880 / 11 =
        // 80. The max keeps the divisor at 1 or more.
        const float pitch = std::min(90.0f, 880.0f / static_cast<float>(std::max<size_t>(count, 1)));
        const float left = -(static_cast<float>(count) - 1) * pitch / 2;
        for (size_t i = 0; i < count; ++i) {
            GameObject* slot = CreateUIObject(Format("Tier{0}", i), strip_, {0.5f, 0.5f},
                                              {left + static_cast<float>(i) * pitch, 0}, {pitch - 10, pitch - 10});
            AddImage(slot, Sprite("ui/skin/knife_frame"))->raycastTarget = false;
            GameObject* pic = CreateStretched("Icon", &slot->transform(), {8, 8}, {-8, -8});
            UIImage* img = AddImage(pic, Sprite());
            img->preserveAspect = true;
            img->raycastTarget = false;
            stripIcons_.push_back(img);
        }
    }
    int earned = 0;
    for (size_t i = 0; i < count; ++i) {
        const bool locked = Locked(knifeList[i]);
        earned += locked ? 0 : 1;
        stripIcons_[i]->sprite = Sprite(knifeList[i].IconPath());
        stripIcons_[i]->color = locked ? Color::Black() : Color::White();
        const float s = static_cast<int>(i) == nowIndex ? 1.25f : 1.0f;
        // The slot is scaled and not the icon, so the frame grows too; at a pitch of 90 a slot of
        // 80 becomes 100, the height of the strip.
        stripIcons_[i]->transform().parent()->SetLocalScale({s, s, 1});
    }
    if (tCount_)
        LocalTxt::SetLabel(tCount_, LocalTxt::TextType::Text,
                           Format(TextOf("knivesearned", "Scrapers earned: {0}/{1}"), earned, count));
}

void SkinKnife::ClickLeft() {
    // The list does not wrap: at the first knife a click does nothing and makes no sound.
    if (nowIndex <= 0) return;
    --nowIndex;
    if (SoundManager::Instance()) SoundManager::Instance()->PlaySound("SkinSlide");
    RefreshUI();
}

void SkinKnife::ClickRight() {
    if (nowIndex + 1 >= static_cast<int>(knifeList.size())) return;
    ++nowIndex;
    if (SoundManager::Instance()) SoundManager::Instance()->PlaySound("SkinSlide");
    RefreshUI();
}

void SkinKnife::ClickUse() {
    if (nowIndex < 0 || Locked(nowKnife)) return;
    GameData& data = GameData::single();
    data.SetSelectKnifeLevel(nowKnife.level);
    nowLevel = nowKnife.level;
    // Swapped directly instead of through RefreshUI, as nothing else on the panel depends on
    // nowLevel.
    if (btnUse) btnUse->gameObject()->SetActive(false);
    if (usedNow) usedNow->SetActive(true);
    if (SoundManager::Instance()) SoundManager::Instance()->PlaySound("SkinWear");
    // A failed write is only logged: nowLevel and the panel keep the new choice.
    if (!data.SaveData()) Log::Error(Format("选择刀{0}后保存失败", nowLevel));
}

}  // namespace kelpline
