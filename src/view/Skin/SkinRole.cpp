/*
 * Runs the character tab: a grid of heads cloned from one hidden template, and a stage that holds
 * the preview model of the selected one. Init clears and rebuilds the grid, then hands the worn id
 * to ClickItem, which a tap on a head calls too. ClickItem moves the highlight, swaps the model
 * and refreshes the shared detail. Build must have run first, since it makes the template and the
 * model's parent.
 */
#include "src/view/Skin/SkinRole.h"

#include "engine/core/Format.h"
#include "engine/core/Prefab.h"
#include "engine/ui/UIBuild.h"
#include "src/game/ConfigInit.h"
#include "src/manager/ResourceManager.h"
#include "src/view/Skin/RoleItemUI.h"
#include "src/view/Skin/SkinPreviews.h"

namespace kelpline {

using namespace kl;

SkinRole* SkinRole::Build(GameObject* panel) {
    auto* role = panel->AddComponent<SkinRole>();
    Transform* p = &panel->transform();
    GameObject* stage = CreateUIObject("Stage", p, {0.5f, 1}, {0, -kStageTop}, {900, kStageHeight});
    AddImage(stage, Sprite("ui/skin/stage"))->raycastTarget = false;
    GameObject* models = CreateUIObject("RoleParent", &stage->transform(), {0.5f, 0}, {0, 46}, SkinPreviews::kRoleSize);
    role->roleParent = &models->transform();
    role->BuildDetail(p, kDetailTop);
    role->skinItem = Instantiate(RoleItemUI::Template(), p);
    role->skinItem->SetActive(false);
    return role;
}

void SkinRole::Init() {
    nowId = -1;
    if (skinItem) skinItem->SetActive(false);
    // The handles may have gone empty, so a head that no longer exists is skipped.
    for (auto& h : heads_)
        if (GameObject* o = h.Get()) Destroy(o);
    heads_.clear();
    items.clear();
    int index = 0;
    const float pitch = RoleItemUI::kSize + kGap;
    // Centres the five columns on the panel: they stand at -2, -1, 0, 1 and 2 pitches from the
    // middle.
    const float left = -(kColumns - 1) * pitch / 2;
    for (const SkinRules::Record& record : SkinRules::All(SkinRules::Kind::Role)) {
        if (record.id == SkinRules::kUnlistedRole) continue;
        const IRoleConfig* config = ConfigInit::Instance().GetRoleConfigData(record.id);
        GameObject* go = skinItem ? Instantiate(*skinItem, skinItem->transform().parent()) : nullptr;
        if (!go || !config) continue;
        const int col = index % kColumns, row = index / kColumns;
        // Index 7 gives column 2, row 1: the middle column, one pitch below the first row.
        go->GetComponent<RectTransform>()->SetAnchoredPosition({left + col * pitch, -kGridTop - row * pitch});
        go->SetActive(true);
        auto* item = go->GetComponent<RoleItemUI>();
        const int id = record.id;
        item->Init(*config, [this, id] { ClickItem(id); });
        items[id] = item;
        heads_.emplace_back(go);
        // Counts placed heads only, so a skipped record leaves no gap in the grid.
        ++index;
    }
    ClickItem(SkinRules::WornId(SkinRules::Kind::Role));
}

void SkinRole::ClickItem(int id) {
    // An id without a head falls back to 0 if that is listed, else to the lowest listed id, else
    // to -1.
    if (!items.contains(id)) id = items.contains(0) ? 0 : (items.empty() ? -1 : items.begin()->first);
    if (id == nowId) return;
    if (auto it = items.find(nowId); it != items.end()) it->second->SetSelect(false);
    nowId = id;
    if (auto it = items.find(id); it != items.end()) it->second->SetSelect(true);
    if (GameObject* old = cacheObj.Get()) Destroy(old);
    cacheObj = {};
    if (id >= 0 && roleParent)
        if (auto prefab = ResourceManager::Single().LoadObject(Format("prefab/skinUI/skinUI_{0}", id)))
            cacheObj = Instantiate(*prefab, roleParent);
    RefreshUI();
}

void SkinRole::Claimed(int id) {
    if (auto it = items.find(id); it != items.end()) it->second->SetLock(false);
}

}  // namespace kelpline
