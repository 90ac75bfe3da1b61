#pragma once
// Where the main thread's time goes inside a frame, by section: wall time summed since the last Reset(), in
// milliseconds. A section is timed by a ScopedProfile around it (two clock reads); sections may nest and are
// counted in full each. Main thread only; always on, for the benchmarks and for looking into a slow frame.
#include <array>
#include <chrono>
#include <cstddef>

namespace kl {

enum class ProfileSection {
    Rasterise,   // pictures drawn into pixels (SVG/PNG decode) and made into textures
    TextRender,  // label textures made from text
    FontOpen,    // fonts opened at a new size or outline (inside TextRender when a label needs one)
    UILayout,    // the canvases' anchors applied to the shown elements
    UIDraw,      // the canvases' draws (includes the rasterising and text made on the way)
    GpuSubmit,   // held-back draws sent to the renderer as draw calls (a software GL sets them up on this thread)
    GpuHandOver, // the draws sent handed to the GPU at a camera's end (glFlush)
    HeldCapture, // the cameras under a popup drawn into their held picture
    Collect,     // the renderables each camera may draw, gathered, culled and sorted
    Count
};

class FrameProfile {
public:
    static void Reset() { totals_.fill(0); }
    static double Milliseconds(ProfileSection s) { return totals_[static_cast<size_t>(s)]; }
    static void Add(ProfileSection s, double ms) { totals_[static_cast<size_t>(s)] += ms; }

private:
    static inline std::array<double, static_cast<size_t>(ProfileSection::Count)> totals_{};
};

class ScopedProfile {
public:
    explicit ScopedProfile(ProfileSection section) : section_(section), start_(std::chrono::steady_clock::now()) {}
    ~ScopedProfile() {
        FrameProfile::Add(section_,
                          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count());
    }
    ScopedProfile(const ScopedProfile&) = delete;
    ScopedProfile& operator=(const ScopedProfile&) = delete;

private:
    ProfileSection section_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace kl
