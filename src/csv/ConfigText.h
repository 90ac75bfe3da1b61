#pragma once
// How table records turn a localisation key into text. The localisation registry installs its lookup at start-up;
// until then (and in tests that install nothing) a key stands for itself.
#include <functional>
#include <string>

namespace kelpline {

class ConfigText {
public:
    using Lookup = std::function<std::string(const std::string& key)>;
    // nullptr restores the default (the key itself).
    static void SetLookup(Lookup lookup);
    static std::string Get(const std::string& key);
};

}  // namespace kelpline
