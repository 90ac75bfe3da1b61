#pragma once
// A scraping world on its own: a host that counts what the tiles tell it, a knife of chosen speed and damage
// that follows the mouse, and a model of a few scales (or an urchin). Sweeps drag the mouse across the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "src/scale/FishScalesTilemap.h"
#include "src/scale/FishTileItem.h"
#include "src/scale/KnifeMove.h"
#include "src/scale/ScrapeHost.h"
#include "src/scale/ScrapeItem.h"
#include "src/scale/ScrapeModels.h"
#include "src/scale/ScrapeWord.h"
#include "src/scale/Thorns.h"

using namespace kelpline;

namespace kl::test {

class CountingHost : public ScrapeHost {
public:
    void SetEveryScaleValue(int count) override { counts.push_back(count); }
    void IncrementTotalValue() override { ++popped; }
    void SetActioned() override { ++actioned; }
    void RefreshUI() override { ++refreshes; }
    void BrokenTip() override { ++brokenTips; }
    bool IsWaiting() const override { return waiting; }
    KnifeMove* Knife() const override { return knife; }
    std::optional<int> TileDurability() const override { return durability; }

    std::vector<int> counts;
    int popped = 0, actioned = 0, refreshes = 0, brokenTips = 0;
    bool waiting = false;
    KnifeMove* knife = nullptr;
    std::optional<int> durability = 1;
};

// Moves the knife to the pointer every frame, as the screens do.
class KnifeDriver : public Component {
public:
    ScrapeWord* world = nullptr;
    void Update() override {
        if (world && world->host && world->host->Knife()) world->host->Knife()->FollowPointer(*world->scrapeCamera);
    }
};

class PlayfieldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Input::QueueEvent({InputEventType::MouseMove, KeyCode::None, 0, 0, {0, 0}});
        world = ScrapeWord::Create(nullptr, &host);
        world->showTip = [this](const std::string& t) { tips.push_back(t); };
        world->playSound = [this](std::string_view s) { sounds.emplace_back(s); };
        world->gameObject()->AddComponent<KnifeDriver>()->world = world;
    }
    // A knife of the given speed (px/s) and damage.
    void MakeKnife(int speed, int damage) {
        GameObject* go = Instantiate(ScrapeModels::KnifePrefab(1), world->knifeParent);
        host.knife = go->GetComponent<KnifeMove>();
        host.knife->config.speed = speed;
        host.knife->config.damage = damage;
    }
    // A model of cols × rows scales, 8 units wide, with the chance of tearing set on every tile.
    ScrapeItem* MakeScales(int cols, int rows, float tearChance) {
        ScrapeModels::TilemapLook look;
        look.tile = "sprites/scrape/0/11001/scale";
        look.mask = ScaleMask::Grid(cols, rows, 512, 256);
        GameObject* root = GameObject::Create("model", world->modelParent);
        model = ScrapeModels::BuildTilemapModel(*root, look);
        ScrapeWord::SetLayer(*root);
        for (auto& h : model->fishScalesTilemap->tileObjects)
            h->GetComponent<FishTileItem>()->breakScaleChance = tearChance;
        return model;
    }
    std::vector<FishTileItem*> Tiles() {
        std::vector<FishTileItem*> out;
        if (model->fishScalesTilemap)
            for (auto& h : model->fishScalesTilemap->tileObjects)
                if (h) out.push_back(h->GetComponent<FishTileItem>());
        if (model->thorns)
            for (int i = 0; i < model->thorns->parent->childCount(); ++i) {
                GameObject* s = model->thorns->parent->GetChild(i)->gameObject();
                if (s != model->thorns->ci) out.push_back(s->GetComponent<FishTileItem>());
            }
        return out;
    }
    // The screen pixel (origin top-left) over a world point of the model.
    Vec2 ScreenOf(Vec2 local) const {
        Vec3 w = world->modelParent->TransformPoint({local.x, local.y, 0});
        Vec3 s = world->scrapeCamera->WorldToScreenPoint(w);
        return {s.x, Camera::OutputSize().y - s.y};
    }
    void Mouse(InputEventType type, Vec2 at) { Input::QueueEvent({type, KeyCode::None, 0, 0, at}); }
    // Drags across the model at y (model units) from x0 to x1 at `pixelsPerFrame`, pressing before and releasing
    // after; the mouse rests one frame at each end.
    void Sweep(float x0, float x1, float y, float pixelsPerFrame, int restFrames = 15) {
        Vec2 a = ScreenOf({x0, y}), b = ScreenOf({x1, y});
        Mouse(InputEventType::MouseMove, a);
        engine.StepFixed(restFrames);  // the jump here is not a drag: let the held peak drop
        Mouse(InputEventType::MouseButtonDown, a);
        engine.StepFixed();
        const float len = std::abs(b.x - a.x);
        const int steps = std::max(1, static_cast<int>(std::ceil(len / pixelsPerFrame)));
        for (int i = 1; i <= steps; ++i) {
            Mouse(InputEventType::MouseMove, {a.x + (b.x - a.x) * static_cast<float>(i) / steps, a.y});
            engine.StepFixed();
        }
        engine.StepFixed();
        Mouse(InputEventType::MouseButtonUp, b);
        engine.StepFixed();
    }
    // Every row of a 6 × 3 model (cells 8/6 units wide), left to right, at a pace in px per frame.
    void SweepRows(int rows, float pixelsPerFrame, bool leftToRight = true) {
        const float cell = 8.0f / 6.0f;
        for (int r = 0; r < rows; ++r) {
            float y = (static_cast<float>(r) - (rows - 1) * 0.5f) * cell;
            if (leftToRight)
                Sweep(-6, 6, y, pixelsPerFrame);
            else
                Sweep(6, -6, y, pixelsPerFrame);
        }
    }
    void StepSeconds(float s) { engine.StepFixed(static_cast<int>(s * 60.0f + 0.5f)); }
    int Count(const std::string& tip) const { return static_cast<int>(std::count(tips.begin(), tips.end(), tip)); }
    int Sounds(const std::string& s) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), s)); }

    Engine engine;
    CountingHost host;
    ScrapeWord* world = nullptr;
    ScrapeItem* model = nullptr;
    std::vector<std::string> tips, sounds;
};

}  // namespace kl::test
