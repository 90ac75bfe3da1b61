#include "engine/app/SessionFile.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace kl {
namespace {
// About 46 hours at 60 frames a second; a damaged count beyond it must not take all the memory.
constexpr long long kMaxFrames = 10'000'000;
}  // namespace

std::string SessionFile::ToText() const {
    std::ostringstream out;
    out << "# kelpline-session seed=" << seed << " size=" << width << "x" << height << "\n";
    size_t i = 0;
    while (i < frameUs.size()) {
        size_t j = i;
        while (j < frameUs.size() && frameUs[j] == frameUs[i]) ++j;
        out << "# frames " << i << " " << (j - i) << " " << frameUs[i] << "\n";
        i = j;
    }
    out << input.ToText();
    return out.str();
}

std::optional<SessionFile> SessionFile::Parse(const std::string& text) {
    SessionFile s;
    std::istringstream in(text);
    std::string line;
    bool header = false;
    while (std::getline(in, line)) {
        if (line.rfind("# kelpline-session", 0) == 0) {
            unsigned long long seed = 0;
            int w = 0, h = 0;
            if (std::sscanf(line.c_str(), "# kelpline-session seed=%llu size=%dx%d", &seed, &w, &h) == 3) {
                s.seed = seed;
                s.width = w;
                s.height = h;
                header = true;
            }
        } else if (line.rfind("# frames ", 0) == 0) {
            long long first = 0, count = 0, us = 0;
            if (std::sscanf(line.c_str(), "# frames %lld %lld %lld", &first, &count, &us) != 3 || count < 0 || us < 0 ||
                first != static_cast<long long>(s.frameUs.size()) ||
                count > kMaxFrames - static_cast<long long>(s.frameUs.size())) {
                Log::Error("Session file: bad frame line '" + line + "'");
                return std::nullopt;
            }
            s.frameUs.insert(s.frameUs.end(), static_cast<size_t>(count), us);
        }
    }
    if (!header) {
        Log::Error("Session file: the header line '# kelpline-session …' is missing");
        return std::nullopt;
    }
    s.input = InputScript::Parse(text, "session file");
    return s;
}

bool SessionFile::Save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << ToText();
    out.flush();
    if (!out) {
        Log::Error("Cannot write the session file " + path);
        return false;
    }
    return true;
}

std::optional<SessionFile> SessionFile::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Cannot read the session file " + path);
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str());
}

}  // namespace kl
