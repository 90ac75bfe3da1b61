/*
 * Carries events between the shop's model, popup and detail panel. A tab press or an upgrade goes
 * to the model, which reloads its record and emits OnDataChanged; that signal leads back to
 * RefreshUI, which repaints popup and panel. The sinker setting bypasses the model and is read and
 * written here through DataCenter.
 */
#include "src/view/Shop/ShopController.h"

#include "engine/core/Format.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/view/Shop/ShopContent.h"
#include "src/view/Shop/ShopView.h"

namespace kelpline {

using ShopItemType = GameConfig::ShopItemType;

void ShopController::Init() {
    // An existing model marks Init as done, so a second call cannot connect the signals twice.
    if (m_Model || !m_View) return;
    m_View->InitUI();
    m_View->shopContent->InitUI();
    m_Model = std::make_unique<ShopModel>();
    m_Model->CurrentTab = ShopItemType::Knife;
    // Runs before OnDataChanged is connected, so this first load repaints nothing; the RefreshUI
    // at the end does it once.
    m_Model->RefreshData();
    dataLink_ = m_Model->OnDataChanged.Connect(this, &ShopController::RefreshUI);
    tabLink_ = m_View->OnTabSwitched.Connect(this, &ShopController::OnTabSwitched);
    showLink_ = m_View->OnShow.Connect(this, &ShopController::OnViewShow);
    upgradeLink_ = m_View->shopContent->OnItemUpgrade.Connect(this, &ShopController::ClickUpgrade);
    switchLink_ = m_View->shopContent->OnSwitchPressed.Connect(this, &ShopController::ClickOnOff);
    RefreshUI();
}

void ShopController::OnViewShow() {
    updated = false;
    // Ends the wait for an advertisement from an earlier opening. If its callbacks never came,
    // Upgrade would go on refusing.
    m_Model->CancelPendingAd();
    // Levels, coins and diamonds may have changed since the last opening.
    m_Model->RefreshData();
}

void ShopController::OnTabSwitched(ShopItemType kind) {
    if (SoundManager::Instance()) SoundManager::Instance()->PlaySound("UIClick");
    m_Model->SwitchTab(kind);
}

void ShopController::RefreshUI() {
    const ShopItemType tab = m_Model->CurrentTab;
    ShopContent* content = m_View->shopContent;
    m_View->SwitchTab(tab);
    m_View->RefreshUI(m_Model->shopViewData, tab);
    for (ShopItemType kind : {ShopItemType::Sinker, ShopItemType::Light})
        m_View->ShowTabLock(kind, ShopModel::IsLocked(kind));

    bool isLocked = false;
    if (tab == ShopItemType::Light || tab == ShopItemType::Sinker) {
        content->ShowOnOff(tab == ShopItemType::Sinker ? DataCenter::instance().GetInt(keySinkerOnOff, 1) : -1);
        isLocked = ShopModel::IsLocked(tab);
        if (isLocked)
            content->SetlockLabel(kl::Format(TextOf("depthunlock", "Unlocks at {0} m"), ShopModel::UnlockDepth(tab)));
    } else {
        content->ShowOnOff(-1);
    }
    // Called for each tab, so the padlock of a locked tab goes away on moving to an open one.
    content->ShowLock(isLocked);
}

void ShopController::ClickUpgrade() { m_Model->Upgrade(); }

void ShopController::ClickOnOff(int isOn) {
    if (m_Model->CurrentTab != ShopItemType::Sinker) return;
    DataCenter& dc = DataCenter::instance();
    dc.SetInt(keySinkerOnOff, isOn);
    dc.PlayerPrefsSave();
    if (SoundManager::Instance()) SoundManager::Instance()->PlaySound("UIClick");
    m_View->shopContent->ShowOnOff(isOn);
}

}  // namespace kelpline
