#pragma once
// The templates of the scraping games, by resource path:
//  "prefab/scrape/{area}/scrape_{id}"  the scrape model of a fish: its bare body with the scale tilemap over the
//                                      cells of its "mask.json" (or an urchin when the mask says so);
//  "prefab/knife/knife_{id}"           a knife: its picture, a trigger tagged "Knife", a body, a KnifeMove;
//  "prefab/effect/scale_break"         the pooled burst of a popped scale or barnacle.
// The builders are public so other scraping games can make models of their own (a customer under barnacles).
// Models are in world units: a fish body is kBodyWidth wide, centred on its root.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "src/scale/FishTileItem.h"
#include "src/scale/ScaleMask.h"

namespace kelpline {

class ScrapeItem;

class ScrapeModels {
public:
    static constexpr float kBodyWidth = 8.0f;
    static constexpr float kScreenBvAtReference = 1920.0f / 1080.0f * 1.7777778f;
    // Half view heights at the reference screen (before the screen's own factor) frame the model with a margin.
    static constexpr float kFrameMargin = 1.3f;
    // Scales on a hand-drawn creature: as many as the art build gives a generated fish of its rarity.
    static constexpr int kBaseScales = 34, kScalesPerRarity = 8;

    struct TilemapLook {
        std::string body;  // sprite of the model under the tiles; empty: none
        float bodyWidth = kBodyWidth;
        std::string tile;          // the tile's sprite (white, tinted per cell)
        float tilePixels = 64;     // its side in source pixels
        float tileOverlap = 1.3f;  // drawn this much larger than its cell, so scales overlap like scales do
        ScaleMask mask;
        FishTileItem::FishType kind = FishTileItem::FishType::Scale;
        bool randRotation = false;
        std::string breakTile;  // barnacles: the torn tile's sprite
        int sortingOrder = 0;   // of the body; the tiles draw just above it
    };

    static std::string ModelPath(int area, int fishId);
    static std::string KnifePath(int knifeId);
    static constexpr const char* kBreakEffectPath = "prefab/effect/scale_break";

    // Fills a fresh root with a model; returns its ScrapeItem (cameraSize set to frame it).
    static ScrapeItem* BuildTilemapModel(kl::GameObject& root, const TilemapLook& look);
    static ScrapeItem* BuildUrchinModel(kl::GameObject& root, int spikes);
    // The look of a fish's model from its mask.
    static TilemapLook FishLook(int area, int fishId, const ScaleMask& mask);

    // What a registered model draws, so its pictures can be rasterised before it is built: each picture with the
    // world width it is drawn at, and the world size the camera frames (height 0 when only the picture tells).
    struct Pictures {
        std::vector<std::pair<std::string, float>> widths;
        kl::Vec2 framed{0, 0};
    };
    static const Pictures* PicturesOf(const std::string& modelPath);
    // The half view height (in the model's unit, before the screen's factor) that frames w × h world units.
    static float CameraSizeFor(float w, float h);

    static kl::Prefab KnifePrefab(int knifeId);
    static std::shared_ptr<const kl::Prefab> BreakEffect();

    // Registers the models of every scraped fish (types 1 and 2) of the loaded tables: from the mask the art build
    // wrote beside its scraping body, or, for a hand-drawn creature without one, laid over its swimming picture. A
    // fish with neither, or with an unreadable mask, is logged with the path and has no model. Also the knives of
    // the loaded knife table and the break effect.
    static void RegisterLoadedArea();
};

}  // namespace kelpline
