/*
 * Holds the scene's lock flags and feeds them to the save data through hooks, which look up the
 * current instance at each call.
 */
#include "src/game/GameStatus.h"

#include <algorithm>
#include <optional>

#include "src/data/GameData.h"
#include "src/game/GameConfig.h"

namespace kelpline {

GameStatus* GameStatus::instance_ = nullptr;

GameStatus::GameStatus() {
    instance_ = this;
    optimize = true;  // there is no editor play mode in this build
    LinkSaveData();
}

GameStatus::~GameStatus() {
    // A newer status may already have taken the slot, so only the current holder clears it.
    if (instance_ == this) instance_ = nullptr;
}

void GameStatus::Awake() { CheckFuncLocked(); }

void GameStatus::CheckFuncLocked() {
    // With no maps the depth stays 0 and both remain locked; exactly 400 opens the missions.
    int deepest = 0;
    for (const MapValue& map : GameData::single().AllMaps()) deepest = std::max(deepest, map.maxDepth);
    taskLocked = deepest < GameConfig::taskLock;
    aquariumLocked = deepest < GameConfig::aquariumLock;
}

void GameStatus::LinkSaveData() {
    GameData::Hooks& hooks = GameData::single().hooks();
    hooks.taskLocked = []() -> std::optional<bool> {
        // No value tells the caller that no scene status exists, as distinct from unlocked.
        if (!instance_) return std::nullopt;
        return instance_->taskLocked;
    };
    hooks.checkFuncLocked = [] {
        if (instance_) instance_->CheckFuncLocked();
    };
}

}  // namespace kelpline
