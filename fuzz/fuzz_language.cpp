// The language file: any text parses into a header and per-language texts, with bad lines logged and skipped.
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "src/modules/localization/LanguageData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (fuzz::QuietLog(), true);
    (void)quiet;
    kelpline::LanguageData parsed = kelpline::LanguageData::Parse(fuzz::AsText(data, size));
    for (const auto& [language, texts] : parsed.maps)
        for (const auto& [key, text] : texts) (void)text.size();
    kelpline::LanguageData::DecodeBase64(fuzz::AsText(data, size));
    return 0;
}
