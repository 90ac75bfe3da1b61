/*
 * Builds the separate little scene of the scraping games and routes its tips and sounds. Create
 * names the layers first, then adds the camera, the two backdrops and the holders, and stamps the
 * layer on them near the end. Objects below the root find the world again with Of, which is how
 * ShowTipFor and PlaySoundFor reach its hooks. A hook that is set replaces the shared overlay or
 * sound manager; with neither present the call does nothing. PreloadBackdrops needs no world, but
 * returns at once until a RenderDevice is current.
 */
#include "src/scale/ScrapeWord.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UIBuild.h"
#include "src/manager/PoolManager.h"
#include "src/manager/SoundManager.h"
#include "src/tools/Tips/Tips.h"

namespace kelpline {

using namespace kl;

namespace {
SpriteRenderer* Backdrop(GameObject& parent, const char* name, const char* sprite, Vec3 at, Vec2 size, int order) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    go->transform().SetLocalPosition(at);
    auto* r = go->AddComponent<SpriteRenderer>(Sprite(sprite));
    r->size = size;
    r->sortingOrder = order;
    // PreloadBackdrops multiplies by the same constant. Both must change together, or the preload
    // prepares a size that is not the one drawn.
    r->maxRasterScale = ScrapeWord::kBackdropRasterScale;
    return r;
}

constexpr const char* kBoardSprite = "sprites/scrape/board";
constexpr const char* kDeckSprite = "sprites/scrape/deck";
}  // namespace

void ScrapeWord::PreloadBackdrops() {
    RenderDevice* device = RenderDevice::Current();
    if (!device) return;
    TextureCache& textures = device->textures();
    for (const char* path : {kBoardSprite, kDeckSprite}) {
        const Vec2 natural = textures.NaturalSize(Sprite::InternPath(path));
        textures.Preload(path, static_cast<int>(std::lround(natural.x * kBackdropRasterScale)), 0);
    }
}

ScrapeWord* ScrapeWord::Create(Transform* parent, ScrapeHost* host) {
    EnsureLayers();
    GameObject* root = GameObject::Create("ScrapeWord", parent);
    if (!parent) root->transform().SetPosition(kWorldOrigin);
    auto* world = root->AddComponent<ScrapeWord>();
    world->host = host;

    GameObject* camGo = GameObject::Create("ScrapeCamera", &root->transform());
    camGo->transform().SetLocalPosition({0, 0, -10});
    world->scrapeCamera = camGo->AddComponent<Camera>();
    world->scrapeCamera->orthographicSize = 8;
    world->scrapeCamera->backgroundColor = Color::Hex(0x17485A);
    // Bits 9 and 10, so 512 + 1024 = 1536. The loop below takes the same two bits from the other
    // cameras that exist now, apart from a pure UI one; a camera made later keeps the mask it is
    // given.
    world->scrapeCamera->cullingMask = (1u << kLayer) | (1u << kKnifeLayer);
    world->scrapeCamera->depth = kCameraDepth;
    for (Camera* cam : Camera::all())
        if (cam != world->scrapeCamera && cam->cullingMask != (1u << kUILayer))
            cam->cullingMask &= ~((1u << kLayer) | (1u << kKnifeLayer));

    // The cutting board the fish lies on, with a wet sheen; the cleaning screen shows the deck planks instead.
    world->scrapObj = GameObject::Create("Scrape", &root->transform());
    Backdrop(*world->scrapObj, "Board", kBoardSprite, {0, 0, 5}, {40, 0}, -100);
    world->helpObj = GameObject::Create("Help", &root->transform());
    Backdrop(*world->helpObj, "Deck", kDeckSprite, {0, 0, 5}, {40, 0}, -100);
    world->helpObj->SetActive(false);

    world->modelParent = &GameObject::Create("ModelParent", &root->transform())->transform();
    world->knifeParent = &GameObject::Create("KnifeParent", &root->transform())->transform();
    // Reaches just the children attached so far, so it has to follow their creation, and models or
    // knives added later are not covered by this call. PoolManager is added after it and keeps its
    // own layer.
    SetLayer(*root);
    if (!PoolManager::Instance) GameObject::Create("PoolManager", &root->transform())->AddComponent<PoolManager>();
    return world;
}

ScrapeWord* ScrapeWord::Of(GameObject& go) { return go.GetComponentInParent<ScrapeWord>(); }

// Depth first over the whole subtree, inactive children included; a layer set earlier on a child,
// such as kKnifeLayer, is overwritten.
void ScrapeWord::SetLayer(GameObject& go, int layer) {
    go.layer = layer;
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i) SetLayer(*t.GetChild(i)->gameObject(), layer);
}

void ScrapeWord::EnsureLayers() {
    if (Layers::LayerToName(kLayer) != "Scrape") Layers::SetName(kLayer, "Scrape");
    if (Layers::LayerToName(kKnifeLayer) != "ScrapeKnife") Layers::SetName(kKnifeLayer, "ScrapeKnife");
    // Ignores the pair of kLayer with itself and leaves kLayer against kKnifeLayer as it is, since
    // the knife has to touch the tiles.
    if (!Layers::GetIgnoreLayerCollision(kLayer, kLayer)) Layers::IgnoreLayerCollision(kLayer, kLayer);
}

void ScrapeWord::ShowScrape(bool scrape) {
    if (scrapObj) scrapObj->SetActive(scrape);
    if (helpObj) helpObj->SetActive(!scrape);
}

void ScrapeWord::ShowTip(const std::string& text) {
    if (showTip) {
        showTip(text);
    } else if (Tips::single) {
        Tips::single->ShowTip(text, 200);
    }
}

void ScrapeWord::PlaySound(std::string_view name) {
    if (playSound) {
        playSound(name);
    } else if (SoundManager::Instance()) {
        SoundManager::Instance()->PlaySound(name);
    }
}

void ScrapeWord::ShowTipFor(GameObject& go, const std::string& text) {
    if (ScrapeWord* w = Of(go)) {
        w->ShowTip(text);
    } else if (Tips::single) {
        Tips::single->ShowTip(text, 200);
    }
}

void ScrapeWord::PlaySoundFor(GameObject& go, std::string_view name) {
    if (ScrapeWord* w = Of(go)) {
        w->PlaySound(name);
    } else if (SoundManager::Instance()) {
        SoundManager::Instance()->PlaySound(name);
    }
}

}  // namespace kelpline
