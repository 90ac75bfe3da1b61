#pragma once
// The Dragon Gate: the dragon sea's scales are spent by holding a button (or Space / Enter), one scale after
// another, each `linCast ÷ cells` of them (integer division) filling the next cell of a grid laid over a reward
// picture. A full picture plays its completion (the placed scales vanish, revealing the picture) and its reward
// can be claimed: money, bait, a character skin or a boat skin. Four pictures follow one another; after the fourth
// claim the activity is finished. Earlier pictures can be browsed.
//
// Saving: one per-area save when a hold that spent scales ends (or when its picture fills), none for a hold that
// spent nothing; a claim saves the per-area and the account record with what it pays. Instance() is the scene's
// screen.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "src/view/ViewBase.h"

namespace kl {
class Button;
class RectTransform;
class Text;
class Transform;
class UIImage;
}  // namespace kl

namespace kelpline {

struct ActivityLongMen;

class ActivityLongMenView : public ViewBase {
public:
    enum class RewardType { money = 0, bait = 1, role = 2, ship = 3 };

    // One reward picture.
    struct IReward {
        std::string name;  // text key of its name
        RewardType rewardType = RewardType::money;
        int xCount = 1, yCount = 1;  // grid columns and rows
        int linCast = 0;             // scales for the whole picture
        int gen = 0;                 // money or bait granted, or the skin id
        std::string title;           // text key of the title in Chinese
        std::string titleEN;         // text key of the title in other languages
        std::string back;            // the picture (a square SVG of kBackPixels)
        float linScale = 1;          // scale of a placed scale
        std::string showTxt;         // text key typed out once the picture is complete (other languages)
        std::string showTxtCN;       // the same in Chinese
    };

    static constexpr int kLastPicture = 3;
    static constexpr float kBackPixels = 720;  // source size of every reward picture
    static constexpr float kStepSeconds = 0.01f;
    static constexpr float kShootSeconds = 0.1f;
    static constexpr float kTypeSeconds = 0.05f;
    static constexpr int kHandScales = 20;  // more than this: the hold button's pointing hand shows

    static ActivityLongMenView* Instance() { return instance_; }
    static ActivityLongMenView* Create(kl::Transform* canvas);
    // The four pictures the game ships.
    static std::vector<IReward> DefaultRewards();

    std::vector<IReward> rewardCfg;
    kl::Text* title = nullptr;
    kl::UIImage* animDef = nullptr;         // the picture, dimmed, under the grid
    kl::RectTransform* animGrid = nullptr;  // the picture's revealed cells
    kl::UIImage* pressImage = nullptr;
    kl::RectTransform* linParent = nullptr;
    kl::RectTransform* modelParent = nullptr;
    kl::RectTransform* animStart = nullptr;
    kl::GameObject* lin = nullptr;  // template of a placed scale
    kl::GameObject* btnLeft = nullptr;
    kl::GameObject* btnRight = nullptr;
    kl::GameObject* handNext = nullptr;
    kl::GameObject* handGet = nullptr;
    kl::GameObject* handShoot = nullptr;
    kl::GameObject* editorPanel = nullptr;  // the development tools, shown in developer mode only
    kl::UIImage* progress = nullptr;
    kl::Text* tTotal = nullptr;
    kl::Text* tProgress = nullptr;
    kl::Text* tShoot = nullptr;
    kl::Text* tGet = nullptr;
    kl::Text* tTxt = nullptr;
    kl::Button* btnShoot = nullptr;
    kl::Button* btnGet = nullptr;
    int nowIndex = 0;
    int unlockIndex = -1;
    float total = 1;
    int gridX = 1, gridY = 1;
    int usedCount = 0;
    kl::Vec2 vec{1, 1};  // cell size, reference units
    bool waitFinishAnim = false;
    ActivityLongMen* longMen = nullptr;
    float _progress = 0;
    int _cacheCount = 0;

    // Where tips and sounds go; empty: the shared tips overlay and the sound manager.
    std::function<void(const std::string&)> showTip;
    std::function<void(std::string_view)> playSound;

    void Show();
    void Hide();
    void Open() override { Show(); }
    void ClickClose();
    void PressDown();
    void PressUp();
    void ClickLeft();
    void ClickRight();
    void ClickGet();
    void ClickAddLonglin();  // development: +100 scales
    void ClickDeletData();   // development: a fresh record

    bool IsOpen() const;
    bool holding() const { return spending_ != 0; }
    bool claimable() const;
    int placedCount() const { return static_cast<int>(placed_.size()); }
    int visiblePlaced() const;
    int revealedCells() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RefreshPicture();
    void RefreshGrid();
    void RefreshShootButton();
    void RefreshReward();
    void ShootScale();
    void ClearPlaced();
    void PlaceScale(int cell, bool fly);
    void UpdateArrows();
    void BuildCells();
    void Tip(const std::string& text);
    void Sound(std::string_view name);
    kl::Vec2 CellPosition(int cell) const;
    kl::Routine Spend();
    kl::Routine FinishAnim();
    kl::Routine TypeText(std::string text);

    std::vector<kl::GameObject*> placed_;
    std::vector<kl::UIImage*> cells_;
    kl::RoutineId spending_ = 0, typing_ = 0;
    bool keyHeld_ = false;
    bool pressed_ = false;  // a hold began and has not been saved
    static inline ActivityLongMenView* instance_ = nullptr;
};

}  // namespace kelpline
