#pragma once
// The settings popup: music and sound switches, the language choice and the battery saver. A switch pair is two
// objects, index 0 the switched-on look and index 1 the switched-off look; a tap on the shown one flips it. Music
// or sound counts as on while its stored volume is above 0.2 (SoundManager keeps the levels and stores them at
// once). The language picker (DropdownLanguage) switches every bound text, picture and font at once, this popup's
// own rows included. The battery saver caps the frame rate at 30 frames a second instead of 60 (the settings key
// "FrameRateCap", read again at start-up). Three entries stay hidden in this build: customer service, deleting the
// save (behind a confirmation) and the redeem code, which opens the reward-exchange popup through `openExchange`.
// Instance() is the scene's popup.
#include <array>
#include <functional>
#include <string>

#include "src/view/ViewBase.h"

namespace kl {
class Dropdown;
class GameObject;
}  // namespace kl

namespace kelpline {

class SettingView : public ViewBase {
public:
    static constexpr float kOnAbove = 0.2f;  // a volume above this shows the switch on
    static constexpr int kSaverFrameRate = 30, kFullFrameRate = 60;

    static SettingView* Instance() { return instance_; }
    // Builds the popup (hidden) under a UI canvas.
    static SettingView* Create(kl::Transform* canvas);

    std::array<kl::GameObject*, 2> musicSwitchs{};  // 0 on, 1 off
    std::array<kl::GameObject*, 2> soundSwitchs{};
    std::array<kl::GameObject*, 2> saverSwitchs{};  // 0 on (30 frames a second), 1 off
    kl::GameObject* btnKefu = nullptr;
    kl::GameObject* btnClear = nullptr;
    kl::GameObject* btnExchange = nullptr;
    kl::GameObject* btnLanguage = nullptr;  // carries the language picker
    kl::Dropdown* languageDropdown = nullptr;
    bool isMusicOn = true;
    bool isSoundOn = true;
    bool isSaverOn = false;

    // Opens the reward-exchange popup with a code ("" from here); empty: that popup is not in the game yet.
    std::function<void(const std::string& code)> openExchange;

    void Show();
    void Hide();
    void RefreshUI();
    void ClickMusicSwitch(bool on);
    void ClickSoundSwitch(bool on);
    // Battery saver on: 30 frames a second, stored and applied at once.
    void ClickSaverSwitch(bool on);
    void ClickService() {}
    void ClickClear();
    void ClickExchangeCode();

    void Open() override { Show(); }
    void Awake() override;
    void OnDestroy() override;

private:
    static inline SettingView* instance_ = nullptr;
};

}  // namespace kelpline
