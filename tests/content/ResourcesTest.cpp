#include <gtest/gtest.h>

#include <iostream>
#include <set>

#include "engine/core/ContentPath.h"
#include "engine/core/Format.h"
#include "src/game/AquariumScene.h"
#include "src/game/FishTemplates.h"
#include "src/game/GameScene.h"
#include "src/manager/ResourceManager.h"
#include "src/view/Skin/SkinPreviews.h"
#include "tests/content/ContentFixture.h"

using namespace kelpline;

namespace {

// The resource paths the tables imply, grouped into families by the folder the game loads them from. Pictures are
// files of the built content; object templates ("prefab/", "areas/") are registered in code, so they are looked up
// where the game looks them up. A family nothing of which exists yet is only listed; once any member of a family
// exists, every member must, so a table row without its sprite or model fails here.
struct Family {
    std::string folder;
    std::map<std::string, std::string> paths;  // path → which row needs it
};

void Add(std::map<std::string, Family>& families, const std::string& folder, const std::string& path,
         const std::string& why) {
    auto& family = families[folder];
    family.folder = folder;
    family.paths.emplace(path, why);
}

std::map<std::string, Family> ImpliedPaths() {
    std::map<std::string, Family> f;
    for (int area = 0; area < 4; ++area) {
        EXPECT_TRUE(content::LoadArea(area).empty());
        FishTemplates::RegisterLoadedArea();  // as the sea does for the area it builds
        auto& cfg = ConfigInit::Instance();
        const std::string a = std::to_string(area);
        Add(f, "areas", "areas/Scene_" + a, "sea " + a);
        for (const auto& [id, fish] : cfg.FishConfigs()) {
            const std::string why = "fish " + std::to_string(id);
            Add(f, "Image/fish/" + a, kl::Format("Image/fish/{0}/{1}/{2}", area, fish.type, fish.icon), why);
            Add(f, "prefab/fishswim/" + a, kl::Format("prefab/fishswim/{0}/{1}", area, id), why);
            if (fish.type == 5) Add(f, "Image/fish/" + a, kl::Format("Image/fish/{0}/5/DragonScaleChest", area), why);
            if (fish.type == 1 || fish.type == 2)
                Add(f, "prefab/scrape/" + a, kl::Format("prefab/scrape/{0}/scrape_{1}", area, id), why);
        }
        for (const auto* c : cfg.GetCustomerConfigDataList()) {
            const std::string why = "customer " + std::to_string(c->id);
            Add(f, "prefab/customer/" + a, kl::Format("prefab/customer/{0}/{1}", area, c->id), why);
            if (c->type == 2)
                Add(f, "prefab/barnacle/" + a, kl::Format("prefab/barnacle/{0}/barnacle_{1}", area, c->id), why);
        }
        for (int id : {101, 102})
            if (auto* prop = cfg.GetPropConfigData(id)) Add(f, "Image/prop", prop->PropIconPath(), "prop");
        for (int l = 1; l <= cfg.MaxKnifeLevel(); ++l) {
            int id = cfg.GetKnifeConfigData(l)->id;
            Add(f, "Image/knife", kl::Format("Image/knife/dao_{0}", id), "knife tier");
            Add(f, "prefab/knife", kl::Format("prefab/knife/knife_{0}", id), "knife tier");
        }
        for (int l = 1; l <= cfg.MaxRodLevel(); ++l)
            Add(f, "Image/rod", kl::Format("Image/rod/yugan_{0}", cfg.GetRodConfigData(l)->id), "rod tier");
        for (int l = 1; l <= cfg.MaxHookLevel(); ++l) {
            int id = cfg.GetHookConfigData(l)->id;
            Add(f, "Image/hook", kl::Format("Image/hook/yugou_{0}", id), "hook tier");
            Add(f, "prefab/hook", kl::Format("prefab/hook/hook_{0}", id), "hook tier");
        }
        for (int l = 1; l <= cfg.MaxHookMatLevel(); ++l)
            Add(f, "Image/hookMat", kl::Format("Image/hookMat/cailiao_{0}", cfg.GetHookMatConfigData(l)->id), "line");
        for (int l = 1; l <= cfg.MaxSinkerLevel(); ++l)
            Add(f, "Image/sinker", kl::Format("Image/sinker/yuzhui_{0}", cfg.GetSinkerConfigData(l)->id), "sinker");
        for (int l = 1; l <= cfg.MaxLightLevel(); ++l)
            Add(f, "Image/light", kl::Format("Image/light/zhaomin_{0}", cfg.GetLightConfigData(l)->id), "light");
        Add(f, "Image/prop", "Image/prop/egg_" + a, "egg kind");
        Add(f, "prefab/aquarium", "prefab/aquarium/egg_" + a, "egg kind");
    }
    auto& cfg = ConfigInit::Instance();
    SkinPreviews::Register();  // as the skins screen does when it is built
    AquariumScene::RegisterTemplates();  // as the aquarium does when it is built
    for (const auto& [id, role] : cfg.RoleConfigs()) {
        Add(f, "Image/head", kl::Format("Image/head/head_{0}", id), "role");
        Add(f, "prefab/skin", kl::Format("prefab/skin/skin_{0}", id), "role");
        Add(f, "prefab/skinUI", kl::Format("prefab/skinUI/skinUI_{0}", id), "role");
    }
    for (const auto& [id, ship] : cfg.ShipConfigs()) {
        Add(f, "prefab/ship", kl::Format("prefab/ship/ship_{0}", id), "ship");
        Add(f, "prefab/shipUI", kl::Format("prefab/shipUI/shipUI_{0}", id), "ship");
    }
    for (const auto& fish : cfg.AquariumFishConfigs()) {
        Add(f, "prefab/aquarium", kl::Format("prefab/aquarium/fish_am_{0}", fish.id), "aquarium fish");
        Add(f, "prefab/aquariumUI", kl::Format("prefab/aquariumUI/fish_am_ui_{0}", fish.id), "aquarium fish");
    }
    for (const char* path : {"Image/prop/meat", "Image/prop/bait", "Image/prop/money", "prefab/fishswim/def/eggfish",
                             "prefab/other/food_1", "prefab/other/food_2", "prefab/other/food_3", "prefab/other/food_4",
                             "prefab/other/food_5", "areas/Scene_aquarium"}) {
        std::string p(path);
        Add(f, p.substr(0, p.rfind('/')), p, "fixed");
    }
    return f;
}

bool IsTemplate(const std::string& path) { return path.starts_with("prefab/") || path.starts_with("areas/"); }

// Whether the game finds the resource: templates in the registries it loads them from, pictures as files.
bool Exists(const std::string& path) {
    if (!IsTemplate(path)) return kl::ResolveContentFile(path, {".svg", ".png"}).has_value();
    auto quiet = kl::Log::SetSink([](kl::LogLevel, std::string_view) {});  // misses log; here they are the answer
    bool found = path.starts_with("areas/") ? GameScene::LoadObject(path) != nullptr
                                            : ResourceManager::Single().LoadObject(path) != nullptr;
    kl::Log::SetSink(quiet);
    return found;
}

TEST(ContentResources, EveryPathTheTablesImplyExistsOnceItsFamilyIsBuilt) {
    std::string pending;
    for (const auto& [folder, family] : ImpliedPaths()) {
        std::vector<std::string> missing;
        for (const auto& [path, why] : family.paths)
            if (!Exists(path)) missing.push_back(path + " (" + why + ")");
        const bool started =
            missing.size() < family.paths.size() ||
            (!IsTemplate(folder + "/") && std::filesystem::is_directory(content::ContentDir() / folder));
        if (started) {
            for (const auto& m : missing) ADD_FAILURE() << "missing " << m;
        } else {
            pending += "  " + folder + "/ (" + std::to_string(family.paths.size()) + " paths, e.g. " +
                       family.paths.begin()->first + ")\n";
        }
    }
    if (!pending.empty()) std::cout << "Resource families not built yet:\n" << pending;
}

}  // namespace
