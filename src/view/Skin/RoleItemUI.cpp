/*
 * Builds one grid cell as a prefab and binds it to a skin: Template lays out the button, picture,
 * ring and padlock, Init fills them from a config, and a tap passes through ClickItem to the
 * stored callback. Nothing here watches for later changes, so SetSelect and SetLock must be called
 * again when the selection or the ownership changes.
 */
#include "src/view/Skin/RoleItemUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIBuild.h"

namespace kelpline {

using namespace kl;

const Prefab& RoleItemUI::Template() {
    static const Prefab prefab{"RoleItem", [](GameObject& root) {
                                   root.AddComponent<RectTransform>()->Place({0.5f, 1}, {0, 0}, {kSize, kSize});
                                   auto* item = root.AddComponent<RoleItemUI>();
                                   item->button = AddButton(&root, Sprite("ui/skin/head_slot"));
                                   GameObject* face = CreateStretched("Head", &root.transform(), {14, 14}, {-14, -14});
                                   item->head = AddImage(face, Sprite());
                                   item->head->preserveAspect = true;
                                   item->head->raycastTarget = false;
                                   // Negative insets push the ring 12 units past each side: 170 +
                                   // 24 = 194 square.
                                   item->selectObj = CreateStretched("Select", &root.transform(), {-12, -12}, {12, 12});
                                   AddImage(item->selectObj, Sprite("ui/skin/select_ring"))->raycastTarget = false;
                                   item->selectObj->SetActive(false);
                                   item->lockObj = CreateUIObject("Lock", &root.transform(), {1, 0}, {8, -8}, {72, 72});
                                   AddImage(item->lockObj, Sprite("ui/icons/lock"))->raycastTarget = false;
                                   item->button->AddListener([item] { item->ClickItem(); });
                               }};
    return prefab;
}

void RoleItemUI::Init(const IRoleConfig& config, std::function<void()> click) {
    // Stored first, because SetHead and the unlock test below read this member and not the
    // argument.
    skinConfig = config;
    clickAction = std::move(click);
    SetHead();
    SetSelect(false);
    SetLock(!skinConfig.IsUnlocked());
}

void RoleItemUI::SetHead() {
    if (head) head->sprite = Sprite(skinConfig.HeadPath());
}

void RoleItemUI::SetSelect(bool selected) {
    if (selectObj) selectObj->SetActive(selected);
}

void RoleItemUI::SetLock(bool locked) {
    if (lockObj) lockObj->SetActive(locked);
}

void RoleItemUI::ClickItem() {
    if (clickAction) clickAction();
}

}  // namespace kelpline
