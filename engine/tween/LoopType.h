#pragma once

namespace kl {

// How a looping tween repeats: Restart jumps back to the start, Yoyo plays every other loop backwards,
// Incremental continues from the end by the same change each loop (sequences treat it as Restart).
enum class LoopType { Restart, Yoyo, Incremental };

// The space of a path's way-points.
enum class PathSpace { World, Local };

}  // namespace kl
