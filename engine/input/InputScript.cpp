/*
 * Turns lines of text into timed input events and back, and queues them on the engine. Parse
 * strips comments, hands each remaining line to ParseLine and keeps the entries that come back
 * without an error text; ToText writes the same grammar from the entries. The kind table serves
 * both directions, so a new event kind needs a row there, a branch in ToText and, when its
 * arguments are more than a position, one in ParseLine. Positions stay in reference coordinates
 * until Play converts them.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/WholeFile.h"

namespace kl {
namespace {

struct Kind {
    std::string_view name;
    InputEventType type;
    int values;  // numbers after the kind (a key name counts as none)
};

// Rows that share a type are aliases. CanonicalName takes the first match, so the long name must
// stay ahead of the short one, or ToText would write "down" in place of "mouse_down".
constexpr Kind kKinds[] = {
    {"key_down", InputEventType::KeyDown, 0},
    {"key_up", InputEventType::KeyUp, 0},
    {"mouse_move", InputEventType::MouseMove, 2},
    {"move", InputEventType::MouseMove, 2},
    {"mouse_down", InputEventType::MouseButtonDown, 2},
    {"down", InputEventType::MouseButtonDown, 2},
    {"mouse_up", InputEventType::MouseButtonUp, 2},
    {"up", InputEventType::MouseButtonUp, 2},
    {"wheel", InputEventType::MouseWheel, 2},
    {"touch_began", InputEventType::TouchBegan, 3},
    {"touch_moved", InputEventType::TouchMoved, 3},
    {"touch_ended", InputEventType::TouchEnded, 3},
    {"text", InputEventType::Text, 0},
};

// Typed text is one word on its line: spaces, '#', '%' and control bytes are written as %XX.
std::string EscapeText(const std::string& text) {
    std::string out;
    // Unsigned matters here: as signed chars, UTF-8 bytes from 0x80 up would be negative and fall
    // under the <= 0x20 test. They pass through unchanged, while a space becomes %20.
    for (unsigned char c : text) {
        if (c <= 0x20 || c == '#' || c == '%' || c == 0x7f) {
            // Room for '%', two hex digits and the terminating zero.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool UnescapeText(const std::string& word, std::string& out) {
    out.clear();
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '%') {
            out += word[i];
            continue;
        }
        unsigned value = 0;
        // Both digits must exist: in "a%2" i is 1 and i + 2 equals the size 3, so the word is
        // refused before from_chars is given a range past its end.
        if (i + 2 >= word.size()) return false;
        auto r = std::from_chars(word.data() + i + 1, word.data() + i + 3, value, 16);
        // from_chars stops at the first character that is not a hex digit, so "%2G" ends one short
        // of the expected pointer and fails.
        if (r.ec != std::errc{} || r.ptr != word.data() + i + 3) return false;
        out += static_cast<char>(value);
        i += 2;
    }
    return true;
}

std::string_view CanonicalName(InputEventType type) {
    for (const Kind& k : kKinds)
        if (k.type == type) return k.name;
    return "?";
}

std::string Number(float v) {
    char buf[32];
    // Nine significant digits let any finite float read back as the same value; 0.1f is written as
    // 0.100000001.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

// A finite number within ±InputScript::kMaxCoordinate ("inf", "nan" and huge values are refused).
bool ParseFloat(const std::string& word, float& out) {
    double v = 0;
    auto r = std::from_chars(word.data(), word.data() + word.size(), v);
    if (r.ec != std::errc{} || r.ptr != word.data() + word.size() || !std::isfinite(v)) return false;
    // Tested while still a double, so a value too large for a float is refused before the
    // narrowing cast.
    if (std::fabs(v) > static_cast<double>(InputScript::kMaxCoordinate)) return false;
    out = static_cast<float>(v);
    return true;
}

// A finger id: a whole number from 0 to INT32_MAX, checked as a double before it becomes an int.
bool ParseFingerId(const std::string& word, int& out) {
    double v = 0;
    auto r = std::from_chars(word.data(), word.data() + word.size(), v);
    if (r.ec != std::errc{} || r.ptr != word.data() + word.size()) return false;
    // The negated range also refuses NaN, which fails both comparisons. The floor test refuses 1.5
    // but lets 3.0 through as 3.
    if (!(v >= 0.0 && v <= 2147483647.0) || v != std::floor(v)) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseInt(const std::string& word, int64_t& out) {
    // The end pointer test refuses trailing characters: "12x" returns false, although out already
    // holds 12.
    auto r = std::from_chars(word.data(), word.data() + word.size(), out);
    return r.ec == std::errc{} && r.ptr == word.data() + word.size();
}

// Parses one non-empty line; returns an error text, empty on success.
std::string ParseLine(const std::string& line, InputScript::Entry& entry) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.size() < 2) return "expected a frame and an event";
    if (!ParseInt(words[0], entry.frame) || entry.frame < 0 || entry.frame > InputScript::kMaxFrame)
        return "bad frame \"" + words[0] + "\"";
    const Kind* kind = nullptr;
    for (const Kind& k : kKinds)
        if (k.name == words[1]) kind = &k;
    if (!kind) return "unknown event \"" + words[1] + "\"";
    InputEvent& e = entry.event;
    e.type = kind->type;
    if (kind->type == InputEventType::KeyDown || kind->type == InputEventType::KeyUp) {
        if (words.size() != 3) return "expected one key name";
        auto key = ParseKeyCode(words[2]);
        // ParseKeyCode accepts "None" as a name, so it needs its own test to be refused here.
        if (!key || *key == KeyCode::None) return "unknown key \"" + words[2] + "\"";
        e.key = *key;
        return {};
    }
    if (kind->type == InputEventType::Text) {
        if (words.size() != 3) return "expected one escaped text";
        if (!UnescapeText(words[2], e.text) || e.text.empty()) return "bad text \"" + words[2] + "\"";
        return {};
    }
    bool isButton = kind->type == InputEventType::MouseButtonDown || kind->type == InputEventType::MouseButtonUp;
    // Counts the frame and kind words too: mouse_down takes 2 numbers, so 4 words, or 5 when a
    // button follows.
    size_t need = static_cast<size_t>(kind->values) + 2;
    if (words.size() != need && !(isButton && words.size() == need + 1))
        return "expected " + std::to_string(kind->values) + " numbers";
    size_t first = 2;
    // The three-value kinds are the touches. Their finger id is read apart as a whole number,
    // which leaves two floats for v, as with the two-value kinds, so v[0] and v[1] exist below.
    if (kind->values == 3) {
        if (!ParseFingerId(words[2], e.fingerId)) return "bad finger id \"" + words[2] + "\"";
        first = 3;
    }
    std::vector<float> v;
    for (size_t i = first; i < need; ++i) {
        float f = 0;
        if (!ParseFloat(words[i], f)) return "bad number \"" + words[i] + "\"";
        v.push_back(f);
    }
    if (kind->type == InputEventType::MouseWheel) {
        e.wheel = {v[0], v[1]};
    } else if (kind->values == 3) {
        e.position = {v[0], v[1]};
    } else {
        e.position = {v[0], v[1]};
    }
    // Without the extra word, button keeps its default 0, the left one.
    if (isButton && words.size() == need + 1) {
        int64_t b = 0;
        if (!ParseInt(words[need], b) || b < 0 || b > 2) return "bad mouse button \"" + words[need] + "\"";
        e.button = static_cast<int>(b);
    }
    return {};
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view sourceName) {
    InputScript script;
    std::istringstream in{std::string(text)};
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        // A '#' cuts the line even in the middle of a word, which is why EscapeText writes it as
        // %23.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        // '\r' counts as blank, so empty lines of a file with CRLF endings are skipped without a
        // warning.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        Entry entry;
        std::string error = ParseLine(line, entry);
        if (!error.empty()) {
            Log::Warning(std::string(sourceName) + ":" + std::to_string(lineNo) + ": " + error + "; line skipped");
            continue;
        }
        script.entries_.push_back(entry);
    }
    return script;
}

// nullopt stands for a failed read only; a readable file whose lines are all refused gives an
// empty script.
std::optional<InputScript> InputScript::Load(const std::filesystem::path& path) {
    std::optional<std::string> text = ReadWholeFile(path);
    if (!text) return std::nullopt;
    return Parse(*text, path.string());
}

std::optional<std::string> InputScript::ReadWholeFile(const std::filesystem::path& path) {
    WholeFile file = WholeFile::Read(path.string(), kMaxFileBytes);
    if (file.ok()) return std::move(file.text);
    Log::Error("Cannot read the input \"" + path.string() +
               "\": " + (file.status == WholeFile::Status::Missing ? "no such file" : file.error));
    return std::nullopt;
}

// Entries keep the order of the calls, and Play queues them in that order without sorting by
// frame.
void InputScript::Add(int64_t frame, const InputEvent& event) { entries_.push_back({frame, event}); }

std::string InputScript::ToText() const {
    std::string out;
    for (const Entry& entry : entries_) {
        const InputEvent& e = entry.event;
        out += std::to_string(entry.frame) + " " + std::string(CanonicalName(e.type));
        switch (e.type) {
            case InputEventType::KeyDown:
            case InputEventType::KeyUp:
                out += " " + std::string(KeyCodeName(e.key));
                break;
            case InputEventType::MouseWheel:
                out += " " + Number(e.wheel.x) + " " + Number(e.wheel.y);
                break;
            case InputEventType::TouchBegan:
            case InputEventType::TouchMoved:
            case InputEventType::TouchEnded:
                out += " " + std::to_string(e.fingerId) + " " + Number(e.position.x) + " " + Number(e.position.y);
                break;
            case InputEventType::MouseButtonDown:
            case InputEventType::MouseButtonUp:
                // The button is written even when it is 0, so a press becomes a five-word line,
                // which ParseLine accepts as the optional form.
                out += " " + Number(e.position.x) + " " + Number(e.position.y) + " " + std::to_string(e.button);
                break;
            case InputEventType::MouseMove:
                out += " " + Number(e.position.x) + " " + Number(e.position.y);
                break;
            case InputEventType::Text:
                out += " " + EscapeText(e.text);
                break;
        }
        out += "\n";
    }
    return out;
}

bool InputScript::Save(const std::filesystem::path& path) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file << ToText();
    // Flushing here brings out write errors that buffering could hold back until the destructor,
    // too late for the return value.
    if (!file || !file.flush()) {
        Log::Error("InputScript: cannot write \"" + path.string() + "\"");
        return false;
    }
    return true;
}

void InputScript::Play() const {
    // With frameCount() at 100, first is 101 and an entry at frame 12 is queued for frame 113.
    int64_t first = Time::frameCount() + 1;
    for (const Entry& entry : entries_) {
        InputEvent e = entry.event;
        // Uses the scale in force during this call, so the reference scale must be set before
        // Play. Wheel steps are passed on unconverted.
        e.position = Input::ReferenceToScreen(entry.event.position);
        e.frame = first + entry.frame;
        Input::QueueEvent(e);
    }
}

}  // namespace kl
