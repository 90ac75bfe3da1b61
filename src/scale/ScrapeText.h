#pragma once
// The localised text of a key for the scraping games; the key itself when no text registry is up (tests).
#include <string>
#include <string_view>

namespace kelpline {

std::string ScrapeText(std::string_view key);

}  // namespace kelpline
