#pragma once
// What an SVG picture declares before anything is rasterised: its natural size (the root element's width and
// height, or its viewBox, in pixels at 96 dpi) and how much work it is (bytes and elements). Pictures are outside
// data (bundles are downloaded), so the texture cache reads this first and refuses a picture that declares no
// size or that would cost too much to rasterise; the rasteriser then never sees a size it did not choose.
#include <cstddef>
#include <string>
#include <string_view>

namespace kl {

struct SvgHeader {
    // The shipped art is under 27 kB and 80 elements a picture (5.5 ms for the largest at 512 x 256). A
    // rasterisation costs time with the elements and the area they cover: 2000 picture-wide triangles take about
    // 0.4 s at 512 x 256, 20000 take 3.8 s, and a picture is rasterised again at each new drawn size.
    static constexpr std::size_t kMaxBytes = std::size_t{256} << 10;
    static constexpr std::size_t kMaxElements = 2000;

    float width = 0, height = 0;  // natural size in pixels, both > 0 when ok
    std::size_t elements = 0;     // start tags in the file
    std::string problem;          // empty when the picture may be rasterised; else why not, as a phrase

    bool ok() const { return problem.empty(); }

    static SvgHeader Read(std::string_view text);
};

}  // namespace kl
