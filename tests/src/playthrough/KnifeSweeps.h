#pragma once
// Drags the mouse slowly across every row of a scraping model's tiles, left to right, as a player scrapes: the
// tiles' screen rows are found through the scraping world's camera.
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "src/scale/FishScalesTilemap.h"
#include "src/scale/ScrapeItem.h"

namespace kelpline::test {

// Sweeps `passes` times over at most maxRows rows of the model's tiles at pixelsPerFrame (slow enough for the first
// knife). Returns the number of rows swept.
inline int SweepTiles(kl::Engine& engine, const kl::Camera& camera, const ScrapeItem& model, int passes,
                      int maxRows = 1000, float pixelsPerFrame = 12) {
    if (!model.fishScalesTilemap) return 0;
    std::map<int, std::pair<float, float>> rows;  // screen y → x extent
    for (const auto& h : model.fishScalesTilemap->tileObjects) {
        if (!h) continue;
        kl::Vec3 s = camera.WorldToScreenPoint(h->transform().position());
        int y = static_cast<int>(std::lround(kl::Camera::OutputSize().y - s.y));
        auto [it, fresh] = rows.try_emplace(y, s.x, s.x);
        it->second = {std::min(it->second.first, s.x), std::max(it->second.second, s.x)};
    }
    auto mouse = [](kl::InputEventType type, float x, float y) {
        kl::Input::QueueEvent({type, kl::KeyCode::None, 0, 0, {x, y}});
    };
    int swept = 0;
    for (const auto& [y, span] : rows) {
        if (swept++ >= maxRows) break;
        for (int pass = 0; pass < passes; ++pass) {
            const float y0 = static_cast<float>(y), x0 = span.first - 80, x1 = span.second + 80;
            mouse(kl::InputEventType::MouseMove, x0, y0);
            engine.StepFixed(15);  // the jump there is no drag: let the knife's held speed drop
            mouse(kl::InputEventType::MouseButtonDown, x0, y0);
            engine.StepFixed();
            for (float x = x0; x <= x1; x += pixelsPerFrame) {
                mouse(kl::InputEventType::MouseMove, x, y0);
                engine.StepFixed();
            }
            mouse(kl::InputEventType::MouseButtonUp, x1, y0);
            engine.StepFixed(2);
        }
    }
    return swept;
}

}  // namespace kelpline::test
