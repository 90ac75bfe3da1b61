#pragma once
// The key offsets of a shake: evenly spaced in time, starting and ending at zero offset (so a shake always ends
// where it started). Between keys the offset is interpolated linearly.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace kl {

class Shake {
public:
    // duration in seconds; strength is the largest offset per axis (world units, or degrees for rotation in z);
    // vibrato is the number of kicks per second (at least two kicks in all); randomness (0..180 degrees) is how far
    // each kick's direction may stray from the reverse of the previous one; fadeOut shrinks the kicks to zero.
    static std::vector<Vec3> MakeKeys(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut,
                                      RandomStream& random);
    // Offset at progress p (0..1).
    static Vec3 Sample(const std::vector<Vec3>& keys, float p);
};

}  // namespace kl
