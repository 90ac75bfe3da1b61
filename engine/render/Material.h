#pragma once
// A material: which effect a renderer draws with, and its named parameters. The effects and the parameters
// each reads:
//   Sprite     — "_Color" (tint, multiplies the renderer's colour), "_GrayScale" 0..1 (blend toward grey),
//                and mainTextureOffset ("_MainTex" offset, picture units, v up): the picture scrolls and repeats.
//   GridReveal — as Sprite, plus "_GridX", "_GridY" (cells across and down) and "_Progress" 0..1: the first
//                round(_Progress × _GridX × _GridY) cells in reading order (top row first, left to right) show.
//   Darkness   — a dark overlay over the renderer's quad, colour "_DarkColor" (default near-black navy) tinted
//                by "_Color" (its alpha is the darkness), with a soft transparent hole centred at "_CenterX",
//                "_CenterY" (0..1 across the quad, from its bottom-left) with radius "_Radius" (a fraction of
//                the quad's width); "_Softness" (0..1 of the radius, default 0.35) is the width of the soft rim.
// Materials are values; renderers share one through std::shared_ptr and make a private copy on first write.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace kl {

enum class MaterialEffect { Sprite, GridReveal, Darkness };

class Material {
public:
    Material() = default;
    explicit Material(MaterialEffect effect) : effect(effect) {}

    MaterialEffect effect = MaterialEffect::Sprite;
    Vec2 mainTextureOffset{0, 0};

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    bool HasProperty(std::string_view name) const;

private:
    struct FloatParam {
        std::string name;
        float value;
    };
    struct ColorParam {
        std::string name;
        Color value;
    };
    std::vector<FloatParam> floats_;
    std::vector<ColorParam> colors_;
};

}  // namespace kl
