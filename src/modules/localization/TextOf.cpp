/*
 * Asks the registry only once it exists and is inited, and treats an empty answer as a miss that
 * the caller's fallback fills.
 */
#include "src/modules/localization/TextOf.h"

#include "src/modules/localization/LocalInit.h"

namespace kelpline {

std::string TextOf(std::string_view key, std::string_view english) {
    const LocalInit* texts = LocalInit::Instance();
    std::string text = texts && texts->inited ? texts->Get(key) : std::string();
    if (!text.empty()) return text;
    return std::string(english.empty() ? key : english);
}

}  // namespace kelpline
