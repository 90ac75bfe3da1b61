/*
 * Fills one card of the aquarium album from a table row. RefreshUI binds the row and its total
 * weight, puts a new model under the icon, then calls Refresh, which picks the revealed or the
 * hidden look from the unlocked ids. Refresh can be repeated alone after a hatch or a language
 * change, because it sets the tint and the texts in either case.
 */
#include "src/view/Aquarium/AquariumAlbumItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "src/csv/IAquariumFishConfig.h"
#include "src/data/GameData.h"
#include "src/game/GameConfig.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Aquarium/AquariumUI.h"

namespace kelpline {

using namespace kl;

std::string AquariumAlbumItem::ChanceText(int weight, int total) {
    // The cast comes before the division, which between ints would drop the fraction. 1 of 8 is
    // 12.5 and gives 12%, 3 of 8 is 37.5 and gives 38%.
    double percent = static_cast<double>(weight) / std::max(1, total) * 100.0;
    return Format("{0}%", static_cast<int>(std::nearbyint(percent)));
}

void AquariumAlbumItem::RefreshUI(const IAquariumFishConfig& row, int total) {
    config = &row;
    totalWeight = std::max(1, total);
    model = AquariumUI::ShowModel(icon, row.id);
    if (model) model->transform().SetLocalScale({row.sizeUI, row.sizeUI, 1});
    Refresh();
}

void AquariumAlbumItem::Refresh() {
    // No row is bound until RefreshUI has run.
    if (!config) return;
    const std::vector<int>& unlocked = GameData::single().AquariumUnlockedIds();
    bool hatched = std::find(unlocked.begin(), unlocked.end(), config->id) != unlocked.end();
    if (model) {
        // White is set explicitly because the same model stays in place when the fish hatches
        // later.
        for (UIImage* img : model->GetComponentsInChildren<UIImage>(true))
            img->color = hatched ? Color::White() : Color(0.08f, 0.1f, 0.16f, 1);
    }
    if (hatched) {
        txtName->SetText(TextOf(Format("rarity_{0}", config->rarity)) + "·" + TextOf(config->name));
        txtGailv->SetText(TextOf("incubationrate", "Hatch chance") + " " +
                          ChanceText(config->weightNormal, totalWeight));
        txtGen->SetText(Format("{0} ~ {1}", config->minGen, config->maxGen));
    } else {
        txtName->SetText("");
        txtGailv->SetText("");
        txtGen->SetText("? ~ ??");
    }
    txtName->color = GameConfig::rarityColor[static_cast<size_t>(std::clamp(config->rarity, 0, 4))];
    txtGen2->SetText("/" + TextOf("minutes", "min"));
}

}  // namespace kelpline
