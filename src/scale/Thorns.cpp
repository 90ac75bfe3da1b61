/*
 * Places the spikes of a model and reports their number to the host. LayOut needs the template and
 * the parent set beforehand, and makes nothing for a count of zero or less; Start finds the host
 * through ScrapeWord::Of.
 */
#include "src/scale/Thorns.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "src/scale/ScrapeHost.h"
#include "src/scale/ScrapeWord.h"

namespace kelpline {

using namespace kl;

void Thorns::LayOut(RandomStream& random) {
    if (!ci || !parent || count <= 0) return;
    for (int i = 0; i < count; ++i) {
        GameObject* spike = Instantiate(*ci, parent);
        if (!spike) return;
        const float angle = static_cast<float>(i) * kGoldenAngle;
        const float rad = angle * std::numbers::pi_v<float> / 180.0f;
        // The square root spreads the spikes evenly over the disc: with the defaults, i = 10 of 40
        // gives 0.2 + 2 × √0.25 = 1.2.
        const float dist = centerOffset + radius * std::sqrt(static_cast<float>(i) / static_cast<float>(count));
        Transform& t = spike->transform();
        t.SetLocalPosition({std::cos(rad) * dist, std::sin(rad) * dist, static_cast<float>(i) * 0.0001f - 0.1f});
        t.SetLocalRotationZ(angle - 90.0f);  // local up along the ray from the centre
        t.SetLocalScale({scale, random.Range(0.5f * scale, scale), scale});
        // Set explicitly, as a copy may start out inactive like its template.
        spike->SetActive(true);
    }
}

void Thorns::Start() {
    if (ci) ci->SetActive(false);
    if (ScrapeWord* world = ScrapeWord::Of(*gameObject()))
        if (world->host) world->host->SetEveryScaleValue(count);
}

}  // namespace kelpline
