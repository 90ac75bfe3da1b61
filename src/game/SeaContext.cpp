/*
 * Keeps one context for the whole program, built on first use, and looks up GameStatus afresh on
 * each query, so the answers follow a status object that appears or goes away.
 */
#include "src/game/SeaContext.h"

#include "src/game/GameStatus.h"

namespace kelpline {

SeaContext& SeaContext::Current() {
    static SeaContext context;
    return context;
}

bool SeaContext::IsFishing() const {
    const GameStatus* status = GameStatus::Instance();
    return status ? status->isFishing : isFishing;
}

bool SeaContext::Optimize() const {
    const GameStatus* status = GameStatus::Instance();
    return status ? status->optimize : optimize;
}

bool SeaContext::AquariumLocked() const {
    const GameStatus* status = GameStatus::Instance();
    return status ? status->aquariumLocked : aquariumLocked;
}

}  // namespace kelpline
