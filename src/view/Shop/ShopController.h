#pragma once
// Wires the shop's model, popup and detail panel together: tabs switch the model, the model's changes refresh the
// popup, the upgrade button upgrades, the sinker switch writes its setting ("keySinkerOnOff", 1 on, 0 off,
// default 1; the fishing trip reads it). Shows the light and sinker tabs locked below their depths. A component
// beside the ShopView; the chosen tab survives closing and reopening within the scene.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "src/game/GameConfig.h"
#include "src/view/Shop/ShopModel.h"

namespace kelpline {

class ShopView;

class ShopController : public kl::Component {
public:
    static constexpr const char* keySinkerOnOff = "keySinkerOnOff";
    // An upgrade happened since the shop was last opened (process-wide).
    static inline bool updated = false;

    ShopView* m_View = nullptr;
    std::unique_ptr<ShopModel> m_Model;

    // Connects to m_View and its panel; the model starts on the knife tab. Once.
    void Init();
    void RefreshUI();
    void OnViewShow();
    void OnTabSwitched(GameConfig::ShopItemType kind);
    void ClickUpgrade();
    // Only on the sinker tab: stores isOn (1 or 0) and shows it.
    void ClickOnOff(int isOn);

private:
    kl::Connection dataLink_, tabLink_, showLink_, upgradeLink_, switchLink_;
};

}  // namespace kelpline
