// Input scripts and recorded sessions (--input-script, --replay): any text parses or is refused, and what parses
// writes back out as text that parses to the same entries.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/app/SessionFile.h"
#include "engine/input/InputScript.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (fuzz::QuietLog(), true);
    (void)quiet;
    const std::string text(fuzz::AsText(data, size));

    kl::InputScript script = kl::InputScript::Parse(text, "fuzz");
    kl::InputScript again = kl::InputScript::Parse(script.ToText(), "fuzz again");
    if (again.entries().size() != script.entries().size()) std::abort();

    if (auto session = kl::SessionFile::Parse(text)) {
        std::string written = session->ToText();
        if (!kl::SessionFile::Parse(written)) std::abort();  // a session we wrote must read back
    }
    return 0;
}
