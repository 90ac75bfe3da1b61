/*
 * Builds a shake's key offsets once and reads them back by progress. MakeKeys puts the kicks
 * between two zero keys, and Sample interpolates between neighbours.
 */
#include "engine/tween/Shake.h"

#include <cmath>

namespace kl {

std::vector<Vec3> Shake::MakeKeys(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut,
                                  RandomStream& random) {
    // 0.5 s at vibrato 10 gives 5 kicks and 7 keys; with fadeOut the kicks scale by 1, 0.8, 0.6,
    // 0.4 and 0.2.
    int kicks = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));
    randomness = Clamp(randomness, 0.0f, 180.0f);
    std::vector<Vec3> keys;
    keys.reserve(static_cast<size_t>(kicks) + 2);
    keys.push_back({});
    float angle = random.Range(0.0f, 360.0f);
    for (int k = 0; k < kicks; ++k) {
        float fade = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(kicks) : 1.0f;
        float rad = angle * kDeg2Rad;
        float c = std::cos(rad), s = std::sin(rad);
        keys.push_back(Vec3{c * strength.x, s * strength.y, c * strength.z} * fade);
        angle += 180.0f + random.Range(-randomness, randomness);
    }
    keys.push_back({});
    return keys;
}

Vec3 Shake::Sample(const std::vector<Vec3>& keys, float p) {
    // Progress beyond either end, as an overshooting ease can give, means no offset.
    if (keys.size() < 2 || p <= 0.0f || p >= 1.0f) return {};
    float pos = p * static_cast<float>(keys.size() - 1);
    size_t i = static_cast<size_t>(pos);
    if (i + 1 >= keys.size()) return keys.back();
    return Vec3::Lerp(keys[i], keys[i + 1], pos - static_cast<float>(i));
}

}  // namespace kl
