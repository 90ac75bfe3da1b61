#pragma once
// Seeded random numbers. Every subsystem draws from its own stream (Random::Stream("fish")), derived from one
// global seed, so a recorded session replays exactly and one subsystem's draws never shift another's.
// Integer ranges exclude their upper bound; float ranges include it.
#include <cstdint>
#include <random>
#include <string_view>

namespace kl {

class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : engine_(seed) {}
    void Reseed(uint64_t seed) { engine_.seed(seed); }
    int Range(int minInclusive, int maxExclusive);  // min when the range is empty
    float Range(float minInclusive, float maxInclusive);
    float Value();                   // 0..1 inclusive
    bool Chance(float probability);  // true with the given probability 0..1
    uint64_t Next() { return engine_(); }
    std::mt19937_64& engine() { return engine_; }

private:
    std::mt19937_64 engine_;
};

class Random {
public:
    // Sets the global seed and reseeds every stream made so far.
    static void Seed(uint64_t seed);
    static uint64_t GlobalSeed();
    // The stream for a subsystem, created on first use from the global seed and the name.
    static RandomStream& Stream(std::string_view subsystem);
    // The shared default stream.
    static int Range(int minInclusive, int maxExclusive) { return Stream("default").Range(minInclusive, maxExclusive); }
    static float Range(float minInclusive, float maxInclusive) {
        return Stream("default").Range(minInclusive, maxInclusive);
    }
    static float Value() { return Stream("default").Value(); }
};

}  // namespace kl
