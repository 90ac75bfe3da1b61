#pragma once
// A table source over texts a test holds in memory, by path ("csv/0/FishConfig_0"), for
// ConfigInit::SetTextSource: a path it does not hold is a missing table. The map is read at each load, so a test
// may change it between loads; it must outlive the source.
#include <map>
#include <optional>
#include <string>

#include "src/game/ConfigInit.h"

namespace kl::test {

inline kelpline::ConfigInit::TextSource TablesInMemory(const std::map<std::string, std::string>& tables) {
    return [&tables](const std::string& path) -> std::optional<std::string> {
        auto it = tables.find(path);
        if (it == tables.end()) return std::nullopt;
        return it->second;
    };
}

}  // namespace kl::test
