/*
 * Holds one shared lookup in a function-local static, built on first use, and passes keys through
 * it when set.
 */
#include "src/csv/ConfigText.h"

namespace kelpline {

namespace {
ConfigText::Lookup& Current() {
    static ConfigText::Lookup lookup;
    return lookup;
}
}  // namespace

void ConfigText::SetLookup(Lookup lookup) { Current() = std::move(lookup); }

std::string ConfigText::Get(const std::string& key) { return Current() ? Current()(key) : key; }

}  // namespace kelpline
