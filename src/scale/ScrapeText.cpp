/*
 * Answers the LocalInit text for a key, or the key itself when that text is empty.
 */
#include "src/scale/ScrapeText.h"

#include "src/modules/localization/LocalInit.h"

namespace kelpline {

std::string ScrapeText(std::string_view key) {
    if (LocalInit* local = LocalInit::Instance()) {
        std::string text = local->Get(key);
        if (!text.empty()) return text;
    }
    return std::string(key);
}

}  // namespace kelpline
