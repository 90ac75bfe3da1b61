/*
 * Hands out random streams by name, each seeded from the global seed and its name. Draws from one
 * stream therefore do not disturb the sequence of another.
 */
#include "engine/core/Random.h"

#include <map>
#include <string>

namespace kl {
namespace {
uint64_t gSeed = 20261230;
std::map<std::string, RandomStream, std::less<>>& Streams() {
    static std::map<std::string, RandomStream, std::less<>> streams;
    return streams;
}
uint64_t Mix(uint64_t seed, std::string_view name) {
    uint64_t h = 1469598103934665603ull ^ seed;  // FNV-1a over the name, salted with the seed
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}
}  // namespace

int RandomStream::Range(int minInclusive, int maxExclusive) {
    // An empty range returns its lower end without drawing, so the stream does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the - 1: Range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine_);
}
float RandomStream::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * Value();
}
float RandomStream::Value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(engine_() >> 40) / static_cast<float>((1u << 24) - 1);
}
// The comparison is strict, so a probability of 0 never succeeds.
bool RandomStream::Chance(float probability) { return Value() < probability; }

void Random::Seed(uint64_t seed) {
    gSeed = seed;
    // Streams are reseeded in place, so references handed out by Stream stay valid.
    for (auto& [name, stream] : Streams()) stream.Reseed(Mix(seed, name));
}
uint64_t Random::GlobalSeed() { return gSeed; }
RandomStream& Random::Stream(std::string_view subsystem) {
    auto& streams = Streams();
    auto it = streams.find(subsystem);
    // Map entries do not move when others are added, so the returned reference can be kept.
    if (it == streams.end()) it = streams.emplace(std::string(subsystem), RandomStream(Mix(gSeed, subsystem))).first;
    return it->second;
}

}  // namespace kl
