#pragma once
// A bound on how deeply JSON text nests arrays and objects, checked by a plain scan before any parser or walk
// over the parsed value sees it: a file nested tens of thousands of levels deep must be refused as damaged, not
// take the game down. Strings (with their escapes) are skipped, so brackets inside text do not count.
#include <string_view>

namespace kl {

class JsonNesting {
public:
    // Far deeper than any record the game writes (five levels), far shallower than what hurts.
    static constexpr int kMaxDepth = 64;

    // True when no array or object in text lies more than maxDepth levels deep.
    static bool Within(std::string_view text, int maxDepth = kMaxDepth);
};

}  // namespace kl
