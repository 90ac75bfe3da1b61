/*
 * Turns the argument list into AppOptions or an error message. ParseCommandLine walks the
 * arguments once, accepts both "--name value" and "--name=value", and returns at the first bad
 * one, so the options read before it stay in the result beside the error. Callers must check ok()
 * before using them. The lambdas takeValue and noValue fill in r.error themselves, and a false
 * from either means return at once. When an option is repeated, the last one wins.
 */
#include "engine/app/CommandLine.h"

#include <charconv>

namespace kl {
namespace {
// The whole text must be the number: "12" passes, while "12a", " 12" and "+12" fail, as does a
// value too large for T. An unsigned T also refuses a minus sign. After "12a" out may already hold
// 12, so use it only on success.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}
// "1080x1920" gives w = 1080 and h = 1920. An empty side fails, and a second x ends up in the
// height text and fails there.
bool ParseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= kMinScreenSide &&
           h >= kMinScreenSide && w <= kMaxScreenSide && h <= kMaxScreenSide;
}
}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    AppOptions& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool hasInlineValue = false;
        if (arg.rfind("--", 0) == 0) {
            // Only the first equals sign splits, so "--data-dir=a=b" has the value "a=b".
            // Arguments with a single dash are not split.
            if (size_t eq = arg.find('='); eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                hasInlineValue = true;
            }
        }
        auto takeValue = [&](const char* what) -> bool {
            if (hasInlineValue) return true;
            // A following argument that starts with two dashes counts as the next option, so such
            // a value has to be written with an equals sign. One dash is fine, which lets
            // "--clock-shift -3600" work.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                r.error = "option " + arg + " needs " + what;
                return false;
            }
            // Advancing i here keeps the main loop from reading the value as an option.
            value = args[++i];
            return true;
        };
        // Refuses forms such as "--headless=1" instead of quietly ignoring the value.
        auto noValue = [&]() -> bool {
            if (hasInlineValue) {
                r.error = "option " + arg + " takes no value";
                return false;
            }
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            if (!noValue()) return r;
            o.help = true;
        } else if (arg == "--version") {
            if (!noValue()) return r;
            o.version = true;
        } else if (arg == "--headless") {
            if (!noValue()) return r;
            o.headless = true;
        } else if (arg == "--fixed-step") {
            if (!noValue()) return r;
            o.fixedStep = true;
        } else if (arg == "--developer") {
            if (!noValue()) return r;
            o.developer = true;
        } else if (arg == "--frames") {
            if (!takeValue("a number of frames")) return r;
            int64_t n = 0;
            if (!ParseNumber(value, n) || n < 0) {
                r.error = "--frames needs a whole number ≥ 0, not '" + value + "'";
                return r;
            }
            o.frames = n;
        } else if (arg == "--data-dir") {
            if (!takeValue("a folder")) return r;
            // Reached with an empty value by "--data-dir=" or by an empty argument.
            if (value.empty()) {
                r.error = "--data-dir needs a folder";
                return r;
            }
            o.dataDir = value;
        } else if (arg == "--content-dir") {
            if (!takeValue("a folder")) return r;
            o.contentDir = value;
        } else if (arg == "--screenshot") {
            if (!takeValue("a PNG file name")) return r;
            o.screenshot = value;
        } else if (arg == "--size") {
            if (!takeValue("a size like 1080x1920")) return r;
            if (!ParseSize(value, o.width, o.height)) {
                r.error = "--size needs WIDTHxHEIGHT (64..8192), not '" + value + "'";
                return r;
            }
        } else if (arg == "--seed") {
            if (!takeValue("a number")) return r;
            uint64_t s = 0;
            if (!ParseNumber(value, s)) {
                r.error = "--seed needs a whole number, not '" + value + "'";
                return r;
            }
            o.seed = s;
        } else if (arg == "--log-level") {
            if (!takeValue("info, warning, error or none")) return r;
            if (!Log::ParseLevel(value, o.logLevel)) {
                r.error = "--log-level must be info, warning, error or none, not '" + value + "'";
                return r;
            }
        } else if (arg == "--input-script") {
            if (!takeValue("a file")) return r;
            o.inputScript = value;
        } else if (arg == "--record") {
            if (!takeValue("a file")) return r;
            o.record = value;
        } else if (arg == "--replay") {
            if (!takeValue("a file")) return r;
            o.replay = value;
        } else if (arg == "--clock-shift") {
            if (!takeValue("a number of seconds")) return r;
            int64_t shift = 0;
            // The limit is 3162240000 seconds. Turned into microseconds that is about 3.2e15,
            // which fits easily in 64 bits.
            if (!ParseNumber(value, shift) || shift < -kMaxClockShiftSeconds || shift > kMaxClockShiftSeconds) {
                r.error = "--clock-shift needs whole seconds within about a hundred years, not '" + value + "'";
                return r;
            }
            o.clockShiftSeconds = shift;
        } else {
            // Shows args[i], the text as typed, because arg has lost any "=value" part. Stray
            // words without dashes end up here too.
            r.error = "unknown option '" + args[i] + "'";
            return r;
        }
    }
    // Checked after the loop because the two options may come in either order.
    if (o.replay && o.inputScript) r.error = "--replay and --input-script cannot be used together";
    return r;
}

// This list is kept by hand, so an option added to the parser needs its own line here.
std::string Usage(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "  --help                 show this help and exit\n"
           "  --version              show the version and exit\n"
           "  --data-dir DIR         keep the settings and save files directly in DIR\n"
           "  --content-dir DIR      load the game content from DIR\n"
           "  --headless             no window and no audio device; software rendering\n"
           "  --frames N             run N frames, then exit\n"
           "  --fixed-step           advance exactly 1/60 s per frame\n"
           "  --screenshot FILE      write a PNG of the last frame\n"
           "  --size WxH             screen size in pixels (headless default 1080x1920)\n"
           "  --seed N               seed every random generator\n"
           "  --log-level LEVEL      info, warning, error or none\n"
           "  --input-script FILE    play pointer and key events at given frames\n"
           "  --record FILE          write the seed and every input event to FILE\n"
           "  --replay FILE          replay a recorded session exactly\n"
           "  --clock-shift SECONDS  move the date and time of day the game sees (testing dates)\n"
           "  --developer            show the developer tools on the game's screens\n";
}

}  // namespace kl
