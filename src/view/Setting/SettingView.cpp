/*
 * Builds the settings popup: rows of switches for music, sound and battery saver, a language
 * picker, and entry buttons below them. The switches hold no state of their own. A click changes
 * the sound manager or the stored frame rate cap, and RefreshUI then reads the state back and
 * shows the matching half of each pair. Create leaves both halves of a pair active and the entry
 * buttons inactive, so Show has to run before the board looks right.
 */
#include "src/view/Setting/SettingView.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "src/data/GameData.h"
#include "src/game/StartLoading.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/DropdownLanguage.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Common/PopupFrame.h"
#include "src/view/Common/UIKit.h"

namespace kelpline {

using namespace kl;

namespace {
const Color kInk = Color::Hex(0x1B2A41);
// The step exceeds the row height by 30, which is the gap between rows. Row 3 sits at -270 - 3 *
// 180 = -810, so another row needs room below that on the 1240-high board.
constexpr float kRowWidth = 880, kRowHeight = 150, kRowStep = 180, kFirstRow = -270;

// A row of the board: a glass strip with an icon and a label bound to its key; returns the strip.
GameObject* Row(Transform* board, int index, const char* icon, const char* key, const char* english) {
    GameObject* row = CreateUIObject("Row", board, {0.5f, 1}, {0, kFirstRow - kRowStep * static_cast<float>(index)},
                                     {kRowWidth, kRowHeight});
    UIKit::Panel(row, "panel_glass");
    GameObject* ic = CreateUIObject("Icon", &row->transform(), {0, 0.5f}, {44, 0}, {104, 104});
    AddImage(ic, Sprite(icon))->preserveAspect = true;
    GameObject* label = CreateUIObject("Label", &row->transform(), {0, 0.5f}, {176, 0}, {440, 100});
    Text* t = UIKit::Label(label, TextOf(key, english), 50, kInk, TextAlign::Left);
    t->style.outlineWidth = 0;
    t->style.wrap = true;
    label->AddComponent<LocalTxt>()->key = key;
    return row;
}

// The switch pair at the row's right end: the on look turns it off, the off look turns it on.
std::array<GameObject*, 2> Switch(GameObject* row, std::function<void(bool)> click) {
    // Both looks get the same place and size, so one must be inactive at a time; RefreshUI sees to
    // that.
    std::array<GameObject*, 2> pair{};
    for (int i = 0; i < 2; ++i) {
        GameObject* go = CreateUIObject(i == 0 ? "On" : "Off", &row->transform(), {1, 0.5f}, {-44, 0}, {200, 104});
        const bool turnsOn = i == 1;
        AddButton(go, Sprite(i == 0 ? "ui/switch_on" : "ui/switch_off"), [click, turnsOn] { click(turnsOn); });
        // The order matters to RefreshUI: slot 0 is the on look, slot 1 the off look.
        pair[static_cast<size_t>(i)] = go;
    }
    return pair;
}
}  // namespace

SettingView* SettingView::Create(Transform* canvas) {
    auto* view = PopupFrame::Make<SettingView>(canvas, "SettingView");
    PopupFrame::Parts frame = PopupFrame::Build(
        *view, {.title = TextOf("settings", "Settings"), .size = {1000, 1240}, .onClose = [view] { view->Hide(); }});
    frame.title->gameObject()->AddComponent<LocalTxt>()->key = "settings";
    Transform* p = &frame.board->transform();

    // The handlers here and below capture the bare view pointer, so the controls must not outlive
    // the view.
    view->musicSwitchs =
        Switch(Row(p, 0, "ui/icons/music", "music", "Music"), [view](bool on) { view->ClickMusicSwitch(on); });
    view->soundSwitchs =
        Switch(Row(p, 1, "ui/icons/sound", "sound", "Sound"), [view](bool on) { view->ClickSoundSwitch(on); });

    GameObject* language = Row(p, 2, "ui/icons/language", "language", "Language");
    GameObject* pick = CreateUIObject("BtnLanguage", &language->transform(), {1, 0.5f}, {-44, 0}, {340, 110});
    UIImage* face = AddImage(pick, Sprite("ui/button_blue"));
    // Sliced drawing stretches the middle of the picture, so its corners keep their shape at this
    // size.
    face->type = UIImage::Type::Sliced;
    face->border[0] = face->border[2] = 48;
    face->border[1] = face->border[3] = 40;
    GameObject* caption = CreateStretched("Caption", &pick->transform(), {16, 8}, {-16, -8});
    Text* captionText = UIKit::Label(caption, "", 46, Color::White());
    captionText->style.outlineWidth = 3;
    auto* dropdown = pick->AddComponent<Dropdown>();
    dropdown->captionText = captionText;
    dropdown->itemFontSize = 46;
    pick->AddComponent<DropdownLanguage>();
    view->btnLanguage = pick;
    view->languageDropdown = dropdown;
    // The keyboard's way to the language: a button over the picker that takes the focus; Enter steps to the next
    // language. It has no picture, so taps still go to the picker's list.
    GameObject* keys = CreateStretched("KeyboardPick", &pick->transform());
    // Wraps from the last language to the first: with 3 options, value 2 gives (2 + 1) % 3 = 0.
    // The count is read at each press, and the check also keeps an empty list from dividing by
    // zero.
    keys->AddComponent<Button>()->AddListener([dropdown] {
        const int count = static_cast<int>(dropdown->options().size());
        if (count > 1) dropdown->SetValue((dropdown->value() + 1) % count);
    });

    view->saverSwitchs = Switch(Row(p, 3, "ui/icons/battery", "batterysaver", "Battery saver (30 fps)"),
                                [view](bool on) { view->ClickSaverSwitch(on); });

    // Customer service and deleting the save stay hidden in this build; the redeem code is the one entry shown,
    // centred under the rows.
    auto entry = [&](const char* name, float x, const char* key, const char* english, std::function<void()> click) {
        GameObject* go = CreateUIObject(name, p, {0.5f, 0}, {x, 110}, {420, 130});
        UIKit::Button(go, "blue", TextOf(key, english))->AddListener(std::move(click));
        if (auto* caption = go->GetComponentInChildren<Text>(true))
            caption->gameObject()->AddComponent<LocalTxt>()->key = key;
        // Starts inactive; Show decides which entries appear.
        go->SetActive(false);
        return go;
    };
    view->btnKefu = entry("BtnKefu", -300, "service", "Service", [view] { view->ClickService(); });
    // Shares x 0 with BtnExchange, so the two cannot show together without new positions.
    view->btnClear = entry("BtnClear", 0, "clearsave", "Delete save", [view] { view->ClickClear(); });
    view->btnExchange = entry("BtnExchange", 0, "exchange", "Redeem code", [view] { view->ClickExchangeCode(); });
    return view;
}

void SettingView::Awake() {
    // The first view to wake keeps the slot; a later one leaves it alone.
    if (!instance_) instance_ = this;
}

void SettingView::OnDestroy() {
    // Clears the slot only for its holder, so destroying a second view does not drop the first.
    if (instance_ == this) instance_ = nullptr;
}

// Sets which entries show and refreshes the switches before the popup animates in, so it appears
// with the current state.
void SettingView::Show() {
    for (GameObject* hidden : {btnKefu, btnClear})
        if (hidden) hidden->SetActive(false);
    if (btnExchange) btnExchange->SetActive(true);  // a player can redeem a gift code
    if (btnLanguage) btnLanguage->SetActive(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("UIClick");
    RefreshUI();
    AnimPopupShow();
}

void SettingView::Hide() {
    // Closes the language list first, so an open list does not stay up while the popup leaves.
    if (languageDropdown) languageDropdown->Hide();
    AnimPopupHide(nullptr);
}

// Takes each state from its source rather than from the last click. Without a sound manager music
// and sound show as on; otherwise the volume must be strictly above kOnAbove. The saver shows as
// on only when the cap equals kSaverFrameRate exactly; any other cap shows it as off.
void SettingView::RefreshUI() {
    SoundManager* sound = SoundManager::Instance();
    isMusicOn = !sound || sound->Musicvolume() > kOnAbove;
    isSoundOn = !sound || sound->Soundvolume() > kOnAbove;
    isSaverOn = StartLoading::SettingsFrameRate() == kSaverFrameRate;
    auto show = [](std::array<GameObject*, 2>& pair, bool on) {
        if (pair[0]) pair[0]->SetActive(on);
        if (pair[1]) pair[1]->SetActive(!on);
    };
    show(musicSwitchs, isMusicOn);
    show(soundSwitchs, isSoundOn);
    show(saverSwitchs, isSaverOn);
}

void SettingView::ClickMusicSwitch(bool on) {
    Log::Info(std::string("点击音乐开关") + (on ? "True" : "False"));
    // Must come before RefreshUI, which reads the volume back to choose the look.
    if (SoundManager* sound = SoundManager::Instance()) sound->SwitchMusic(on);
    RefreshUI();
}

void SettingView::ClickSoundSwitch(bool on) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SwitchSound(on);
        sound->PlaySound("UIClick");  // heard only when switched on
    }
    RefreshUI();
}

// Stores the cap and saves it, then applies it to the running engine so that it takes effect
// without a restart. With no current engine the choice is only stored.
void SettingView::ClickSaverSwitch(bool on) {
    const int fps = on ? kSaverFrameRate : kFullFrameRate;
    DataCenter& store = DataCenter::instance();
    store.SetInt(StartLoading::kFrameRateCapKey, fps);
    store.PlayerPrefsSave();
    if (Engine* engine = Engine::TryCurrent()) engine->SetTargetFrameRate(fps);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("UIClick");
    RefreshUI();
}

void SettingView::ClickClear() {
    // Without the shared overlay there is no way to confirm, so nothing is deleted.
    if (!Tips::single) return;
    Tips::single->ShowDialog(
        TextOf("clearsavequestion", "Delete all saves?"),
        [] {
            // Deletion happens only in this callback, never on the click itself. The overlay is
            // checked again because the callback runs later, when it may be gone.
            GameData::single().DeleteData();
            if (Tips::single) Tips::single->ShowTip(TextOf("clearsavedone", "Saves deleted!"), 0);
        },
        nullptr, TextOf("reminder", "Reminder"), TextOf("delete", "Delete"), TextOf("cancel", "Cancel"), true);
}

void SettingView::ClickExchangeCode() {
    // With no handler set the click does nothing and the settings stay open. Otherwise the handler
    // runs first and the popup then goes at once, without its closing animation.
    if (!openExchange) return;
    openExchange("");
    HideWithoutAnim();
}

}  // namespace kelpline
