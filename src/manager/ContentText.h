#pragma once
// The text of a content resource (a table, the language file) read whole, within a bound. Content is outside
// data (bundles are downloaded), so a file larger than the bound, or something that is not a regular file in its
// place, is refused with one error line naming the path and the reason instead of being read without end.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelpline {

class ContentText {
public:
    // Far above any table (a few kB) or the language file (about 20 kB) the game ships.
    static constexpr std::size_t kMaxBytes = std::size_t{4} << 20;

    // The resource path tried with each extension in turn ("" = as written) in the content folder. Nothing when
    // there is no such file (no log line: the caller knows what a miss means) or when it is refused (logged).
    static std::optional<std::string> Read(std::string_view resourcePath,
                                           const std::vector<std::string>& extensions = {".csv", ".txt", ".json",
                                                                                         ".bytes", ""},
                                           std::size_t maxBytes = kMaxBytes);
};

}  // namespace kelpline
