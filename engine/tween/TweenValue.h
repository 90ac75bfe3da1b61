#pragma once
// The value a tween interpolates, packed into four floats so every kind of tween shares one flat record:
// float and int use x, Vec2 x and y, Vec3 x, y and z, Color r, g, b and a. Rotations are degrees in x.
#include <cmath>
#include <type_traits>

#include "engine/core/Math.h"

namespace kl {

struct TweenValue {
    float v[4] = {0, 0, 0, 0};
    int count = 4;  // components given: a single number can stand for a uniform scale or one axis of a move

    static TweenValue Of(float x) { return {{x, 0, 0, 0}, 1}; }
    static TweenValue Of(int x) { return {{static_cast<float>(x), 0, 0, 0}, 1}; }
    static TweenValue Of(Vec2 p) { return {{p.x, p.y, 0, 0}, 2}; }
    static TweenValue Of(Vec3 p) { return {{p.x, p.y, p.z, 0}, 3}; }
    static TweenValue Of(Color c) { return {{c.r, c.g, c.b, c.a}, 4}; }

    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, float>)
            return v[0];
        else if constexpr (std::is_same_v<T, int>)
            return static_cast<int>(std::lround(v[0]));
        else if constexpr (std::is_same_v<T, Vec2>)
            return Vec2{v[0], v[1]};
        else if constexpr (std::is_same_v<T, Vec3>)
            return Vec3{v[0], v[1], v[2]};
        else
            return Color{v[0], v[1], v[2], v[3]};
    }
};

}  // namespace kl
