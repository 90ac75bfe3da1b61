/*
 * Turns the loaded fish and knife tables into templates that build their objects on demand.
 * RegisterLoadedArea chooses a source for each fish, a mask file or its swimming picture, and
 * stores a build function under the model's path, with a Pictures record for rasterising ahead.
 * The build functions later call BuildTilemapModel or BuildUrchinModel, which fill an empty root
 * and set its camera size through Framing. Mask units become world units by one factor, body width
 * over view width, which the drawing and the Pictures record have to share.
 */
#include "src/scale/ScrapeModels.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "engine/core/ContentPath.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/ui/SpritePixels.h"
#include "src/activity/DuanWu/ZongZiFish.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameConfig.h"
#include "src/manager/ResourceManager.h"
#include "src/scale/FishScaleTile.h"
#include "src/scale/FishScalesTilemap.h"
#include "src/scale/KnifeMove.h"
#include "src/scale/ScaleBreakEffect.h"
#include "src/scale/ScrapeItem.h"
#include "src/scale/ScrapeWord.h"
#include "src/scale/Thorns.h"

namespace kelpline {

using namespace kl;

namespace {
constexpr const char* kUrchinBody = "sprites/scrape/urchin/body";
constexpr const char* kUrchinSpike = "sprites/scrape/urchin/spike";
// The framed square is wider than the body, 6.5 against 4.6 units, which leaves 0.95 on each side.
constexpr float kUrchinSide = 4.6f, kSpikeWidth = 0.42f, kUrchinFrame = 6.5f;

// A reference-screen half height that shows w × h world units with a margin (the model at most half the screen's
// height, between the read-out and the list), in the model's own unit: divided by the screen factor the scraping
// screen multiplies it with.
float Framing(float w, float h) {
    // An 8 × 4 model needs max(8 / 1.125, 4) = 7.11, times the 1.3 margin = 9.24, and divided by
    // the screen factor of about 3.16 gives a camera size near 2.93.
    const float aspect = 1080.0f / 1920.0f;
    const float half = std::max(w / (2 * aspect), h) * ScrapeModels::kFrameMargin;
    return half / ScrapeModels::kScreenBvAtReference;
}
// The pictures of the registered models, by model path.
std::unordered_map<std::string, ScrapeModels::Pictures>& RegisteredPictures() {
    // Lives for the whole run, so records of areas registered earlier remain.
    static std::unordered_map<std::string, ScrapeModels::Pictures> pictures;
    return pictures;
}

ScrapeModels::Pictures PicturesOfLook(const ScrapeModels::TilemapLook& look) {
    ScrapeModels::Pictures p;
    const ScaleMask& m = look.mask;
    // Has to match the factor in BuildTilemapModel, or pictures are rasterised for a different
    // size than they are drawn at. A view 512 wide on a body of 8 gives 1/64, so a cell of 32 is
    // 0.5 units and its tile, with the 1.3 overlap, 0.65.
    const float f = m.viewWidth > 0 ? look.bodyWidth / m.viewWidth : 0;
    if (!look.body.empty()) p.widths.emplace_back(look.body, look.bodyWidth);
    p.widths.emplace_back(look.tile, m.cell * f * look.tileOverlap);
    p.framed = {look.bodyWidth, m.viewHeight * f};
    return p;
}
}  // namespace

// Returns null for a path that was not registered. The pointer survives later registrations,
// because unordered_map does not move its elements when it grows; registering the same path again
// changes the record in place.
const ScrapeModels::Pictures* ScrapeModels::PicturesOf(const std::string& modelPath) {
    auto it = RegisteredPictures().find(modelPath);
    return it == RegisteredPictures().end() ? nullptr : &it->second;
}

float ScrapeModels::CameraSizeFor(float w, float h) { return Framing(w, h); }

std::string ScrapeModels::ModelPath(int area, int fishId) {
    return Format("prefab/scrape/{0}/scrape_{1}", area, fishId);
}
std::string ScrapeModels::KnifePath(int knifeId) { return Format("prefab/knife/knife_{0}", knifeId); }

// The mask needs a view width above zero, as the scale factor divides by it unchecked; Parse and
// FromPicture both see to that. An empty mask is fine and gives a bare body.
ScrapeItem* ScrapeModels::BuildTilemapModel(GameObject& root, const TilemapLook& look) {
    auto* item = root.AddComponent<ScrapeItem>();
    GameObject* scale = GameObject::Create("scale", &root.transform());
    item->scale = &scale->transform();
    const ScaleMask& m = look.mask;
    const float f = look.bodyWidth / m.viewWidth;  // world units per SVG unit
    const float height = m.viewHeight * f;
    if (!look.body.empty()) {
        GameObject* body = GameObject::Create("body", &scale->transform());
        auto* r = body->AddComponent<SpriteRenderer>(Sprite(look.body));
        r->size = {look.bodyWidth, height};
        r->sortingOrder = look.sortingOrder;
    }
    GameObject* mapGo = GameObject::Create("tilemap", &scale->transform());
    const float cell = m.cell * f;
    // The body is centred on the root, so its top left is (-width / 2, height / 2). The mask's
    // origin is measured down from there, while the tilemap counts rows upwards, so the map is
    // placed at the grid's bottom left. For a 512 × 256 view with 8 rows of 32 and origin 0 that
    // is (-4, -2). The small negative z sets the map apart from the body.
    mapGo->transform().SetLocalPosition({m.origin.x * f - look.bodyWidth * 0.5f,
                                         height * 0.5f - m.origin.y * f - static_cast<float>(m.rows) * cell, -0.01f});
    auto* map = mapGo->AddComponent<Tilemap>();
    map->cellSize = {cell, cell};
    map->sortingOrder = look.sortingOrder + 1;
    auto* scales = mapGo->AddComponent<FishScalesTilemap>();
    scales->tilemap = map;
    scales->randRotation = look.randRotation;
    scales->fishType = look.kind == FishTileItem::FishType::Barnacle ? FishScalesTilemap::FishType::Barnacle
                                                                     : FishScalesTilemap::FishType::Scale;
    scales->breakEffectPrefab = BreakEffect();
    // Pixels per world unit that make the sprite fill its cell and the overlap: 64 / (0.5 × 1.3)
    // is about 98.5, so 64 pixels span 0.65 units.
    const float ppu = look.tilePixels / (cell * look.tileOverlap);
    if (!look.breakTile.empty()) scales->breakTile = std::make_shared<Tile>(Sprite(look.breakTile, ppu));
    // One tile object serves all cells; what differs between cells is the colour, which is set on
    // the map.
    auto tile = std::make_shared<FishScaleTile>(Sprite(look.tile, ppu), look.kind);
    for (int r = 0; r < m.rows; ++r)
        for (int c = 0; c < m.cols; ++c) {
            if (!m.Has(c, r)) continue;
            // Turns the mask's row order over: of 8 rows, mask row 0 at the top becomes map row 7.
            Vec2Int at{c, m.rows - 1 - r};
            map->SetTile(at, tile);
            // The tint may be missing or smaller than the grid, so both indexes are checked; a
            // cell without one keeps the map's own colour.
            if (r < static_cast<int>(m.tint.size()) && c < static_cast<int>(m.tint[static_cast<size_t>(r)].size()))
                if (auto t = m.tint[static_cast<size_t>(r)][static_cast<size_t>(c)]) map->SetColor(at, *t);
        }
    item->fishScalesTilemap = scales;
    item->cameraSize = Framing(look.bodyWidth, height);
    return item;
}

// Needs just the number of spikes, as their layout comes from Thorns and not from mask cells.
ScrapeItem* ScrapeModels::BuildUrchinModel(GameObject& root, int spikes) {
    auto* item = root.AddComponent<ScrapeItem>();
    GameObject* scale = GameObject::Create("scale", &root.transform());
    item->scale = &scale->transform();
    GameObject* body = GameObject::Create("body", &scale->transform());
    body->AddComponent<SpriteRenderer>(Sprite(kUrchinBody))->size = {kUrchinSide, kUrchinSide};
    GameObject* crown = GameObject::Create("thorns", &scale->transform());
    auto* thorns = crown->AddComponent<Thorns>();
    thorns->count = spikes;
    thorns->parent = &crown->transform();
    // Built once and used for every urchin. The function captures nothing, so nothing from the
    // first model's root is held on to.
    static const Prefab spike{"spike", [](GameObject& go) {
                                  auto* r = go.AddComponent<SpriteRenderer>(Sprite(kUrchinSpike));
                                  r->size = {kSpikeWidth, 1.5f};
                                  r->sortingOrder = 1;
                                  auto* box = go.AddComponent<BoxCollider2D>();
                                  box->SetSize({0.4f, 1.3f});
                                  // As a trigger the box reports overlaps without pushing the
                                  // knife away.
                                  box->SetTrigger(true);
                                  auto* tile = go.AddComponent<FishTileItem>();
                                  tile->fishType = FishTileItem::FishType::Urchin;
                                  tile->spriteRenderer = r;
                                  tile->myCollider = box;
                              }};
    thorns->ci = Instantiate(spike, &crown->transform());
    thorns->LayOut(Random::Stream("scrape_layout"));
    thorns->ci->SetActive(false);
    item->thorns = thorns;
    item->cameraSize = Framing(kUrchinFrame, kUrchinFrame);
    return item;
}

// Body width, tile size, overlap and kind keep the defaults of TilemapLook, so a generated fish is
// kBodyWidth wide whatever its mask's units.
ScrapeModels::TilemapLook ScrapeModels::FishLook(int area, int fishId, const ScaleMask& mask) {
    TilemapLook look;
    const std::string dir = Format("sprites/scrape/{0}/{1}/", area, fishId);
    look.body = dir + "body";
    look.tile = dir + "scale";
    look.mask = mask;
    look.randRotation = false;  // scales lie in rows, pointing to the tail
    return look;
}

Prefab ScrapeModels::KnifePrefab(int knifeId) {
    std::string sprite = Format("sprites/knife/knife_{0}", knifeId);
    // The sprite path is captured by value because the build function runs after this call has
    // returned.
    return Prefab{Format("knife_{0}", knifeId), [sprite](GameObject& root) {
                      root.tag = "Knife";
                      auto* body = root.AddComponent<Rigidbody2D>();
                      // Without this the knife would fall under gravity, being a physics body.
                      body->SetGravityScale(0);
                      auto* box = root.AddComponent<BoxCollider2D>();
                      box->SetSize({1.0f, 1.4f});
                      box->SetTrigger(true);
                      // The blade's middle sits under the pointer; the handle trails down to the left.
                      GameObject* pic = GameObject::Create("sprite", &root.transform());
                      pic->transform().SetLocalPosition({-0.33f, -0.19f, 0});
                      auto* r = pic->AddComponent<SpriteRenderer>(Sprite(sprite));
                      r->size = {2.4f, 2.4f};
                      r->sortingOrder = 20;
                      auto* knife = root.AddComponent<KnifeMove>();
                      knife->knifeCollider = box;
                      ScrapeWord::SetLayer(root, ScrapeWord::kKnifeLayer);
                  }};
}

// Made on first use and then shared: each tilemap model points at this prefab, and the template
// registered under kBreakEffectPath is a copy of it.
std::shared_ptr<const Prefab> ScrapeModels::BreakEffect() {
    static auto effect = std::make_shared<const Prefab>(
        Prefab{"scale_break", [](GameObject& root) {
                   auto* fx = root.AddComponent<ScaleBreakEffect>();
                   GameObject* flash = GameObject::Create("flash", &root.transform());
                   fx->flash = flash->AddComponent<SpriteRenderer>(Sprite("sprites/scrape/sparkle"));
                   fx->flash->size = {0.9f, 0.9f};
                   fx->flash->sortingOrder = 6;
                   constexpr int kFlakes = 5;
                   for (int i = 0; i < kFlakes; ++i) {
                       GameObject* go = GameObject::Create("flake", &root.transform());
                       auto* r = go->AddComponent<SpriteRenderer>(Sprite("sprites/scrape/flake"));
                       r->size = {0.3f, 0.3f};
                       r->sortingOrder = 5;
                       // Spreads five flakes 72 degrees apart, starting at 36. The vertical part
                       // is flattened and lifted, so more of them fly up than down: flake 0 heads
                       // to about (0.81, 0.81) and flake 2 to (-1, 0.4). The directions are not
                       // unit length, so flakes travel different distances. Odd and even flakes
                       // spin opposite ways.
                       const float a = (static_cast<float>(i) / kFlakes + 0.1f) * 6.2831853f;
                       fx->flakes.push_back({r, {std::cos(a), std::sin(a) * 0.7f + 0.4f}, i % 2 ? 360.0f : -300.0f});
                   }
                   ScrapeWord::SetLayer(root);
               }});
    return effect;
}

// The configuration tables and the current area must be loaded before this runs. Paths contain the
// area, so the same fish id in two areas does not collide. A fish that cannot get a model is
// skipped and the rest go on.
void ScrapeModels::RegisterLoadedArea() {
    ResourceManager& resources = ResourceManager::Single();
    const ConfigInit& cfg = ConfigInit::Instance();
    const int area = cfg.CurrentArea();
    for (const auto& [id, record] : cfg.FishConfigs()) {
        const auto type = static_cast<GameConfig::FishType>(record.type);
        if (type != GameConfig::FishType::Fish && type != GameConfig::FishType::ActivityFish) continue;
        const bool festival = type == GameConfig::FishType::ActivityFish;  // hides a character card
        const std::string maskPath = Format("sprites/scrape/{0}/{1}/mask", area, id);
        const std::string picture = Format("sprites/fish/{0}/{1}", area, id);
        // A mask file wins even when a swimming picture exists too. The picture is used when there
        // is no mask, with a target that grows with rarity: 34 scales at rarity 0, 34 + 2 × 8 = 50
        // at rarity 2, and at most 66.
        if (!ResolveContentFile(maskPath, {".json"}) && ResolveContentFile(picture, {".svg", ".png"})) {
            // A hand-drawn creature: its scales are laid over its own picture when the model is first made.
            const int target = kBaseScales + kScalesPerRarity * std::clamp(record.rarity, 0, 4);
            // Copies of the build function share this pointer, so the picture is sampled at the
            // first build and later models reuse the finished look.
            auto mask = std::make_shared<std::optional<TilemapLook>>();
            Prefab prefab{Format("scrape_{0}", id), [mask, picture, target, festival](GameObject& root) {
                              if (!*mask) {
                                  TilemapLook look;
                                  look.body = picture;
                                  look.tile = "sprites/scrape/scale";
                                  const PixelImage* px = SpritePixels::Get(Sprite::InternPath(picture));
                                  // Without pixels to sample, a single cell covers a square body:
                                  // at the default width, one scale with a side of 8 units.
                                  look.mask = px ? ScaleMask::FromPicture(*px, target) : ScaleMask::Grid(1, 1, 1, 1);
                                  *mask = look;
                              }
                              BuildTilemapModel(root, **mask);
                              if (festival) ZongZiFish::Attach(root, (*mask)->bodyWidth);
                          }};
            // The height stays 0 because the picture's proportions are not read at this point.
            RegisteredPictures()[ModelPath(area, id)] = {{{picture, kBodyWidth}}, {kBodyWidth, 0}};
            resources.RegisterTemplate(ModelPath(area, id), std::move(prefab));
            continue;
        }
        std::optional<std::string> text = resources.LoadTextAsset(maskPath);
        if (!text) continue;  // the loader logged the path
        std::optional<ScaleMask> mask = ScaleMask::Parse(*text);
        if (!mask) {
            Log::Error(Format("刮鳞模型的鳞片图无法读取：{0}", maskPath));
            continue;
        }
        Prefab prefab;
        prefab.name = Format("scrape_{0}", id);
        if (mask->kind == "urchin") {
            // At least one spike, even if the mask marks no cell.
            const int spikes = std::max(1, mask->Count());
            prefab.build = [spikes](GameObject& root) { BuildUrchinModel(root, spikes); };
            RegisteredPictures()[ModelPath(area, id)] = {{{kUrchinBody, kUrchinSide}, {kUrchinSpike, kSpikeWidth}},
                                                         {kUrchinFrame, kUrchinFrame}};
        } else {
            TilemapLook look = FishLook(area, id, *mask);
            RegisteredPictures()[ModelPath(area, id)] = PicturesOfLook(look);
            // Takes its own copy of the look, mask and tints included, since the local one ends
            // with this pass of the loop.
            prefab.build = [look, festival](GameObject& root) {
                BuildTilemapModel(root, look);
                if (festival) ZongZiFish::Attach(root, look.bodyWidth);
            };
        }
        resources.RegisterTemplate(ModelPath(area, id), std::move(prefab));
    }
    // The table is keyed by level and levels can share a knife id, so the set registers each knife
    // once.
    std::set<int> knives;
    for (const auto& [level, knife] : cfg.KnifeConfigs()) knives.insert(knife.id);
    for (int id : knives) resources.RegisterTemplate(KnifePath(id), KnifePrefab(id));
    resources.RegisterTemplate(kBreakEffectPath, *BreakEffect());
}

}  // namespace kelpline
