#pragma once
// Lengthens the longest earning time by `addminute` minutes for an advertisement, up to GameConfig::maxTimeAdd
// (from 180 in steps of 30: six advertisements); at the limit it says "upperlimit" and offers nothing.
#include "src/view/ViewBase.h"

namespace kl {
class Text;
}

namespace kelpline {

class AquariumView;

class CardAddTime : public ViewBase {
public:
    static CardAddTime* Create(kl::Transform* parent, AquariumView* owner);

    kl::Text* txtTime = nullptr;
    kl::GameObject* btnAdd = nullptr;
    int addminute = 30;
    AquariumView* owner = nullptr;

    void Show();
    void RefreshUI();
    void ClickAdd();
    void Open() override { Show(); }
};

}  // namespace kelpline
