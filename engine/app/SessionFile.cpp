/*
 * Turns a recorded run into text and back. Saving goes through ToText, which writes the header,
 * the optional clock, the frame lengths as runs and then the input events. Loading goes through
 * Parse, which reads the session's own lines first and hands the text to InputScript afterwards. A
 * malformed header, clock or frame line, or a missing header, gives nullopt rather than a
 * half-read session.
 */
#include "engine/app/SessionFile.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/app/CommandLine.h"
#include "engine/core/Log.h"

namespace kl {
namespace {

// Microseconds since 1970 of 0001-01-01 and of 10000-01-01, the years a clock may be in.
constexpr int64_t kMinClockUs = -62'135'596'800'000'000;
constexpr int64_t kMaxClockUs = 253'402'300'800'000'000;

// The views point into line's storage, which must outlive them. A carriage return counts as a
// blank, which lets lines that end in CRLF parse.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// The whole word as a number within [lo, hi]; from_chars refuses what does not fit the type.
template <class T>
bool Number(std::string_view word, T lo, T hi, T& out) {
    T v{};
    auto r = std::from_chars(word.data(), word.data() + word.size(), v);
    if (r.ec != std::errc{} || r.ptr != word.data() + word.size() || word.empty() || v < lo || v > hi) return false;
    // Reached only when the checks above held, so a refused word leaves out as it was.
    out = v;
    return true;
}

// For "seed=42" and the prefix "seed=", rest becomes "42"; without the prefix rest is left alone.
bool After(std::string_view word, std::string_view prefix, std::string_view& rest) {
    if (word.substr(0, prefix.size()) != prefix) return false;
    rest = word.substr(prefix.size());
    return true;
}

}  // namespace

std::string SessionFile::ToText() const {
    std::ostringstream out;
    out << "# " << tag << "-session seed=" << seed << " size=" << width << "x" << height << "\n";
    if (wallClockStart)
        out << "# wall-clock " << wallClockStart->utcUs << " " << wallClockStart->utcOffsetSeconds << "\n";
    size_t i = 0;
    while (i < frameUs.size()) {
        size_t j = i;
        while (j < frameUs.size() && frameUs[j] == frameUs[i]) ++j;
        // Frames of 16667, 16667 and 20000 microseconds give the runs "0 2 16667" and "2 1 20000".
        out << "# frames " << i << " " << (j - i) << " " << frameUs[i] << "\n";
        i = j;
    }
    out << input.ToText();
    return out.str();
}

std::optional<SessionFile> SessionFile::Parse(const std::string& text, std::string_view tag) {
    SessionFile s;
    s.tag = std::string(tag);
    const std::string headerWord = "#" + std::string(" ") + std::string(tag) + "-session";
    std::istringstream in(text);
    std::string line;
    bool header = false;
    // Returns nullopt itself, so a failed check can log and leave Parse in one statement.
    auto bad = [](const std::string& what, const std::string& l) {
        Log::Error("Session file: bad " + what + " line '" + l + "'");
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        // The match is anchored at the line's start and includes the tag, so a recording made
        // under another tag ends as a missing header.
        if (line.rfind(headerWord, 0) == 0) {
            std::vector<std::string_view> w = Words(std::string_view(line).substr(headerWord.size()));
            std::string_view seedText, sizeText;
            if (w.size() < 2 || !After(w[0], "seed=", seedText) || !After(w[1], "size=", sizeText))
                return bad("header", line);
            // "1280x720" splits at index 4 into 1280 and 720.
            size_t x = sizeText.find('x');
            int width = 0, height = 0;
            // 0x0 is what a run with no renderer size wrote; anything else must be a size --size accepts.
            if (!Number<uint64_t>(seedText, 0, UINT64_MAX, s.seed) || x == std::string_view::npos ||
                !Number(sizeText.substr(0, x), 0, kMaxScreenSide, width) ||
                !Number(sizeText.substr(x + 1), 0, kMaxScreenSide, height) || (width == 0) != (height == 0) ||
                (width != 0 && (width < kMinScreenSide || height < kMinScreenSide)))
                return bad("header", line);
            s.width = width;
            s.height = height;
            header = true;
        } else if (line.rfind("# wall-clock ", 0) == 0) {
            std::vector<std::string_view> w = Words(std::string_view(line).substr(13));
            WallClock::Reading r;
            int64_t offset = 0;
            if (w.size() != 2 || !Number(w[0], kMinClockUs, kMaxClockUs, r.utcUs) ||
                !Number(w[1], -kMaxOffsetSeconds, kMaxOffsetSeconds, offset))
                return bad("wall-clock", line);
            r.utcOffsetSeconds = static_cast<int32_t>(offset);
            s.wallClockStart = r;
        } else if (line.rfind("# frames ", 0) == 0) {
            std::vector<std::string_view> w = Words(std::string_view(line).substr(9));
            const int64_t have = static_cast<int64_t>(s.frameUs.size());
            int64_t first = 0, count = 0, us = 0;
            // Both bounds for first are the number of frames read so far, so runs must follow on
            // without gap or overlap: after "0 2 16667" only 2 is accepted. The bound on count
            // shrinks likewise, which keeps the total within kMaxFrames before anything is
            // inserted.
            if (w.size() != 3 || !Number(w[0], have, have, first) ||
                !Number<int64_t>(w[1], 0, kMaxFrames - have, count) || !Number<int64_t>(w[2], 0, kMaxFrameUs, us))
                return bad("frame", line);
            s.frameUs.insert(s.frameUs.end(), static_cast<size_t>(count), us);
        }
    }
    if (!header) {
        Log::Error("Session file: the header line '" + headerWord + " …' is missing");
        return std::nullopt;
    }
    // InputScript gets the full text, session lines included, and only once the header has been
    // found.
    s.input = InputScript::Parse(text, "session file");
    return s;
}

bool SessionFile::Save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << ToText();
    // Flushing first brings out write errors that buffering would hide until the stream closes,
    // after the check below.
    out.flush();
    if (!out) {
        Log::Error("Cannot write the session file " + path);
        return false;
    }
    return true;
}

std::optional<SessionFile> SessionFile::Load(const std::string& path, std::string_view tag) {
    std::optional<std::string> text = InputScript::ReadWholeFile(path);
    if (!text) return std::nullopt;
    return Parse(*text, tag);
}

}  // namespace kl
