#pragma once
// The small world both scraping games play in, far from the sea: its own camera (drawing only the "Scrape"
// layer, over the sea and under the UI), a holder for the model and one for the knife, and the parts shown for
// scraping fish (scrapObj) or cleaning a customer (helpObj). The host that created it answers its tiles.
// Tips and sounds of the tiles, the model and the knife go through the world, so a test can listen to them.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kl {
class Camera;
class GameObject;
class Transform;
}  // namespace kl

namespace kelpline {

class ScrapeHost;

class ScrapeWord : public kl::Component {
public:
    static constexpr int kLayer = 9;                        // "Scrape": the model, its tiles, the board
    static constexpr int kKnifeLayer = 10;                  // "ScrapeKnife": touches the tiles, which ignore each other
    static constexpr kl::Vec3 kWorldOrigin{1000, 1000, 0};  // far above the sea and off its side
    static constexpr int kCameraDepth = 50;                 // over the main camera (0), under the UI (100)

    kl::Camera* scrapeCamera = nullptr;
    kl::Transform* modelParent = nullptr;
    kl::Transform* knifeParent = nullptr;
    kl::GameObject* scrapObj = nullptr;
    kl::GameObject* helpObj = nullptr;
    ScrapeHost* host = nullptr;

    // Where tips and sounds go; empty: the shared tips overlay and the sound manager.
    std::function<void(const std::string&)> showTip;
    std::function<void(std::string_view)> playSound;

    // Builds a world under parent (nullptr: a root at kWorldOrigin) answering to host.
    static ScrapeWord* Create(kl::Transform* parent, ScrapeHost* host);
    // The world an object lies in, or nullptr.
    static ScrapeWord* Of(kl::GameObject& go);
    // Through the object's world when it has one, else straight to the overlay / sound manager.
    static void ShowTipFor(kl::GameObject& go, const std::string& text);
    static void PlaySoundFor(kl::GameObject& go, std::string_view name);
    // Puts an object and everything under it on the scraping layer (or the one given).
    static void SetLayer(kl::GameObject& go, int layer = kLayer);
    // Names the two layers and keeps tiles from touching tiles (checked on every use: tests may reset layers).
    static void EnsureLayers();
    // Rasterises the board and the deck backdrops ahead, at the only size they are drawn at (they are capped, see
    // kBackdropRasterScale), so the first opening of a scraping screen does not stall on them. Needs a renderer.
    static void PreloadBackdrops();
    // Backdrops are 40 units wide, several screens: their texture stays at this many pixels per picture pixel
    // (a 400-pixel board becomes 800 wide) whatever the zoom, and is drawn stretched, soft like a background.
    static constexpr float kBackdropRasterScale = 2.0f;

    // Shows scrapObj and hides helpObj for true, the reverse for false.
    void ShowScrape(bool scrape);
    void ShowTip(const std::string& text);
    void PlaySound(std::string_view name);
};

}  // namespace kelpline
