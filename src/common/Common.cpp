/*
 * Gathers small helpers behind one shared object: number and time text, lenient parsing, random
 * picks, plane angles, digests, device facts and file work. The functions in the unnamed namespace
 * report failure by an empty optional or an exception, and the public methods turn that into a
 * default value, a log line or both. FileWriteLines is the exception among the file writers, as it
 * throws to its caller. The methods are const and keep no results between calls, but the random
 * ones share a stream that advances with each draw.
 */
#include "src/common/Common.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "engine/app/DeviceServices.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"

namespace kelpline {

namespace fs = std::filesystem;

namespace {

// The random helpers below draw from this one stream, so an extra draw in one of them shifts what
// the next one gets.
kl::RandomStream& Rng() { return kl::Random::Stream("common"); }

// The shortest decimal text of a single-precision value, rounded half away from zero to at most one decimal,
// with a trailing ".0" dropped.
std::string OneDecimal(float value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    std::string text(buf, res.ptr);
    bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    size_t dot = text.find('.');
    std::string whole = text.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : text.substr(dot + 1);
    int first = frac.empty() ? 0 : frac[0] - '0';
    // Rounding works on the decimal text and not on the binary value: 1.15 becomes 1.2 although
    // the nearest float lies slightly below 1.15.
    if (frac.size() > 1 && frac[1] >= '5') ++first;
    long long integer = std::stoll(whole);
    // A digit rounded up to ten carries into the whole part, so 9.96 becomes 10.
    if (first == 10) {
        first = 0;
        ++integer;
    }
    std::string out = (negative ? "-" : "") + std::to_string(integer);
    if (first != 0) out += "." + std::to_string(first);
    return out;
}

std::string Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

// Number text in the invariant culture's loose form: spaces around, a sign, thousands commas, a decimal point,
// an exponent, or a negative in parentheses.
std::optional<double> ParseNumber(std::string_view raw) {
    std::string s = Trim(raw);
    bool negate = false;
    // Parentheses mark a negative, so (12) gives -12; the inside is trimmed again before it is
    // read.
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        negate = true;
        s = Trim(std::string_view(s).substr(1, s.size() - 2));
    }
    std::string digits;
    bool seenDigit = false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            seenDigit = true;
            digits += c;
        } else if (c == ',') {
            // Commas after the first digit are dropped without checking groups of three: 1,234 and
            // 12,34 both read as 1234. A comma before any digit refuses the text.
            if (!seenDigit) return std::nullopt;
        } else if (c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E') {
            // Signs, points and exponents are just collected here; whether they stand in a valid
            // order is left to from_chars.
            digits += c;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit) return std::nullopt;
    const char* begin = digits.c_str();
    // from_chars accepts a leading minus but no leading plus, so the plus is stepped over.
    if (*begin == '+') ++begin;
    double value = 0;
    auto res = std::from_chars(begin, digits.c_str() + digits.size(), value);
    // Text left over after the number, as in 1.2.3, is refused, and so is a value beyond double's
    // range such as 1e999.
    if (res.ec != std::errc() || res.ptr != digits.c_str() + digits.size()) return std::nullopt;
    return negate ? -value : value;
}

// A file that cannot be opened leaves the line empty, so the caller sees the same result as for a
// blank first line.
std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return Trim(line);
}

// True when an interface other than loopback is up with an IPv4 or IPv6 address. Nothing is sent,
// so it does not tell whether a server can be reached.
bool HasNetworkInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next)
        found = a->ifa_addr && (a->ifa_flags & IFF_UP) && !(a->ifa_flags & IFF_LOOPBACK) &&
                (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6);
    // The loop stops through its condition and not by returning, so the list is freed whether or
    // not an interface was found.
    freeifaddrs(list);
    return found;
}

void RemoveFile(const std::string& path) {
    std::error_code ec;
    // A path that does not exist counts as removed; any other failure is thrown below for the
    // caller to log.
    if (fs::exists(path, ec)) fs::remove(path, ec);
    if (ec) throw fs::filesystem_error("remove", path, ec);
}

// Creates the folders above the last separator: a/b/c.txt makes a/b. A bare file name has no
// parent and needs none.
void CreateParent(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::exists(parent)) fs::create_directories(parent);
}

}  // namespace

// Constructed on the first call; the language guarantees a single construction even when threads
// race for it.
Common& Common::Single() {
    static Common single;
    return single;
}

// The unit is chosen before rounding: 1500 gives 1.5K, and 999999 gives 1000K. M covers values
// below one hundred million, and B counts in hundreds of millions, so 250000000 gives 2.5B.
// Negative amounts show as 0.
std::string Common::FormatMoney(int num) const {
    if (num < 0) return "0";
    if (num < 1000) return std::to_string(num);
    if (num < 1000000) return OneDecimal(static_cast<float>(num) * 0.001f) + "K";
    if (num < 100000000) return OneDecimal(static_cast<float>(num) * 0.000001f) + "M";
    return OneDecimal(static_cast<float>(num) * 0.00000001f) + "B";
}

std::string Common::FormatTime(int64_t seconds) const {
    if (seconds <= 0) return "00:00:00";
    // Whole days are dropped: 90061 seconds is one day, one hour, one minute and one second, and
    // prints 01:01:01.
    int64_t h = (seconds / 3600) % 24, m = (seconds / 60) % 60, s = seconds % 60;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(h), static_cast<long long>(m),
                  static_cast<long long>(s));
    return buf;
}

int Common::StringToInt(std::string_view text) const {
    auto v = ParseNumber(text);
    // The range is tested before the cast because converting an out-of-range double to int is
    // undefined. 12.0 and 1e3 pass as 12 and 1000, while 12.5 and unreadable text give 0, which a
    // caller cannot tell from a real zero.
    if (!v || *v != std::floor(*v) || *v < INT32_MIN || *v > INT32_MAX) return 0;
    return static_cast<int>(*v);
}

float Common::StringToFloat(std::string_view text) const {
    auto v = ParseNumber(text);
    // A number that fits a double but not a float, such as 1e39, turns infinite in the cast and
    // gives 0.
    if (!v || !std::isfinite(static_cast<float>(*v))) return 0;
    return static_cast<float>(*v);
}

// Picks distinct indices from 0 to sourceLen - 1 in random order. Asking for more than there are
// returns all of them shuffled.
std::vector<int> Common::RandomList(int sourceLen, int getLen) const {
    std::vector<int> pool;
    for (int i = 0; i < sourceLen; ++i) pool.push_back(i);
    std::vector<int> out;
    // Capping at the pool's size means the loop never draws from an empty pool; a negative count
    // gives an empty list.
    int want = std::max(0, std::min(sourceLen, getLen));
    while (static_cast<int>(out.size()) < want) {
        int at = Rng().Range(0, static_cast<int>(pool.size()));
        out.push_back(pool[at]);
        // Taking the drawn index out of the pool is what prevents duplicates.
        pool.erase(pool.begin() + at);
    }
    return out;
}

std::string Common::GetRandomCode(int min, int max) const {
    if (min <= 0) return {};
    // Range must leave out its upper end, since the next loop uses it to index strs; the length
    // therefore runs from min to max - 1.
    int len = Rng().Range(min, max);
    std::string out;
    for (int i = 0; i < len; ++i) out += strs[Rng().Range(0, static_cast<int>(strs.size()))];
    return out;
}

void Common::DestroyAllChild(kl::Transform* parent) const {
    if (!parent) return;
    // Counting upward relies on Destroy leaving the child attached for now. If children left the
    // list at once, the loop would skip every second one.
    for (int i = 0; i < parent->childCount(); ++i) kl::Destroy(parent->GetChild(i)->gameObject());
}

// Turns t about z until its up axis points at the target, ignoring depth. A target straight to the
// right gives -90 degrees.
void Common::LookUpForXY(kl::Transform& t, kl::Vec3 target) const {
    kl::Vec3 p = t.position();
    float dx = target.x - p.x, dy = target.y - p.y;
    // A target on the same spot has no direction, so the present rotation stays.
    if (dx == 0 && dy == 0) return;
    // Up (0, 1) turned by θ counter-clockwise is (−sin θ, cos θ).
    t.SetRotationZ(std::atan2(-dx, dy) * 180.0f / std::numbers::pi_v<float>);
}

// Signed angle in degrees from axis to v in the xy plane, between -180 and 180: from (1, 0), the
// vector (0, 1) gives 90 and (0, -1) gives -90. Exactly opposite vectors have a zero cross product
// and give -180.
float Common::Angle360(kl::Vec3 axis, kl::Vec3 v) const {
    double ax = axis.x, ay = axis.y, vx = v.x, vy = v.y;
    double lengths = std::sqrt(ax * ax + ay * ay) * std::sqrt(vx * vx + vy * vy);
    double angle = 0;
    // A vector of nearly no length would divide by zero, so the angle stays 0. The clamp stops
    // rounding from pushing the cosine past 1, where acos returns NaN.
    if (lengths >= 1e-15)
        angle = std::acos(std::clamp((ax * vx + ay * vy) / lengths, -1.0, 1.0)) * 180.0 / std::numbers::pi;
    return static_cast<float>(ax * vy - ay * vx > 0 ? angle : -angle);
}

kl::Vec2 Common::RandomPointOnCircleUnit(kl::Vec2 center, float radius) const {
    // Dropping 11 of 64 random bits leaves 53, as many as a double holds exactly; scaled by 2 to
    // the power -53 they lie in [0, 1) and then span one full turn. The point is on the circle
    // itself, not inside it.
    float a = static_cast<float>(std::ldexp(static_cast<double>(Rng().Next() >> 11), -53) * 2.0 * std::numbers::pi);
    return {center.x + radius * std::cos(a), center.y + radius * std::sin(a)};
}

// The angle starts at the positive x axis and grows counter-clockwise: radius 2 at 90 degrees is
// about (0, 2).
kl::Vec2 Common::GetAnglePoint(float radius, float angleDegrees) const {
    float r = angleDegrees * std::numbers::pi_v<float> / 180.0f;
    return {radius * std::cos(r), radius * std::sin(r)};
}

std::string Common::Platform() const { return "win"; }

int64_t Common::GetNowTimeSeconds() const { return kl::WallClock::Current().NowSeconds(); }

int64_t Common::GetNowTimeMilliseconds() const {
    int64_t us = kl::WallClock::Current().NowUs();
    // Integer division truncates toward zero, so times before the epoch are rounded down by hand:
    // -1 microsecond becomes -1 millisecond, and -1000 also becomes -1.
    return us >= 0 ? us / 1000 : -((-us + 999) / 1000);
}

// Empty text gives an empty string here and in SHA1, not the digest of zero bytes.
std::string Common::MD5(std::string_view text) const { return text.empty() ? "" : kl::Digest::Md5Hex(text); }
std::string Common::SHA1(std::string_view text) const { return text.empty() ? "" : kl::Digest::Sha1Hex(text); }

std::string Common::Md5file(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    // Some platforms let a stream open a directory, so that case is tested separately.
    if (!in || fs::is_directory(path)) {
        kl::Log::Error("Md5file ERROR（no such file）：" + path);
        return {};
    }
    std::ostringstream bytes;
    // The whole file is held in memory before hashing. Unlike empty text in MD5, an empty file is
    // still hashed.
    bytes << in.rdbuf();
    return kl::Digest::Md5Hex(bytes.str());
}

std::string Common::ToBase64(std::string_view text) const { return text.empty() ? "" : kl::Base64::Encode(text); }

std::string Common::FromBase64(std::string_view text) const {
    if (text.empty()) return {};
    auto bytes = kl::Base64::Decode(text);
    // Text that does not decode is logged and gives the same empty result as empty input.
    if (!bytes) {
        kl::Log::Error("FromBase64 ERROR:" + std::string(text));
        return {};
    }
    return *bytes;
}

void Common::MergeDictionaryInt(std::map<std::string, int>& source, const std::map<std::string, int>& cache) const {
    // A key missing from source starts at 0 through operator[]: merging {a:2, b:3} into {a:1}
    // leaves {a:3, b:3}.
    for (const auto& [key, value] : cache) source[key] += value;
}

void Common::MergeDictionaryFloat(std::map<std::string, float>& source,
                                  const std::map<std::string, float>& cache) const {
    for (const auto& [key, value] : cache) source[key] += value;
}

std::string Common::DoubleToDecimal(double value) const {
    // The largest double has 309 digits before the point; with sign, point, two decimals and
    // terminator it still fits.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    return buf;
}

void Common::Vibrate() const {
    // A desktop has no vibration motor; asking for one is not a failure.
}

bool Common::NetAvailable() const { return HasNetworkInterface(); }
bool Common::IsWIFI() const { return HasNetworkInterface(); }
float Common::GetBattery() const { return kl::DeviceServices::Battery().level; }

std::string Common::GetIPAddress() const {
    // The host's own interfaces: no name lookup leaves the machine.
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return {};
    std::string out;
    for (ifaddrs* a = list; a && out.empty(); a = a->ifa_next) {
        // An interface may carry no address at all, so the pointer is tested before its family is
        // read. The first IPv4 address that converts ends the loop, and without one the result is
        // empty.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || a->ifa_addr->sa_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(a->ifa_addr)->sin_addr, text, sizeof text)) out = text;
    }
    freeifaddrs(list);
    return out;
}

DeviceInfoClass Common::GetDeviceInfo() const {
    DeviceInfoClass info;
    kl::BatteryState battery = kl::DeviceServices::Battery();
    info.batteryLevel = battery.level;
    info.batteryStatus = battery.status;
    utsname uts{};
    // If uname fails, model and name keep their default values and the rest is still filled in.
    if (uname(&uts) == 0) {
        info.deviceModel = std::string(uts.sysname) + " " + uts.machine;
        info.deviceName = uts.nodename;
    }
    info.deviceType = "Desktop";
    // The machine id is a stable secret of the host: only its digest leaves this function.
    std::string machine = ReadFirstLine("/etc/machine-id");
    // Without a machine id the identifier stays empty; hashing the empty string would give all
    // such hosts the same one.
    info.deviceUniqueIdentifier = machine.empty() ? "" : kl::Digest::Sha1Hex(machine);
    info.graphicsDeviceID = "0";
    return info;
}

bool Common::CopyString(const std::string& text) const {
    std::string error;
    if (kl::DeviceServices::SetClipboardText(text, &error)) return true;
    kl::Log::Warning("CopyString ERROR:" + error);
    return false;
}

std::optional<kl::Sprite> Common::TextureToSprite(const Texture& texture) const {
    if (texture.empty()) {
        kl::Log::Error(kl::Format("TextureToSprite ERROR:{0}", "empty texture"));
        return std::nullopt;
    }
    return kl::Sprite(texture.path, 100.0f, {0.5f, 0.5f});
}

void Common::GCClear() const {}
void Common::UnloadUnusedAssets() const {}

std::string Common::EscapeURL(std::string_view text) const {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: a negative char would be undefined for isalnum and would index
    // outside hex. Text is escaped byte by byte, so a space becomes %20 and a two-byte UTF-8
    // letter becomes two escapes.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool Common::FileExists(const std::string& path) const {
    std::error_code ec;
    // A directory or a path that cannot be examined answers false, without throwing.
    return fs::is_regular_file(path, ec);
}

void Common::FileDelet(const std::string& path) const {
    try {
        RemoveFile(path);
    } catch (const std::exception& e) {
        kl::Log::Error(kl::Format("FileDelet ERROR:{0}", e.what()));
    }
}

bool Common::FileRename(const std::string& path, const std::string& newpath) const {
    try {
        // A missing source counts as success and leaves newpath untouched.
        if (!fs::exists(path)) return true;
        RemoveFile(newpath);
        fs::rename(path, newpath);
        return true;
    } catch (const std::exception& e) {
        kl::Log::Error(kl::Format("FileRename ERROR:{0}", e.what()));
        return false;
    }
}

void Common::FileWriteString(const std::string& path, std::string_view text) const {
    try {
        CreateParent(path);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Streams do not throw by default, so a failed open or write is turned into an exception
        // here and logged by the same catch.
        if (!out) throw std::runtime_error("cannot write " + path);
    } catch (const std::exception& e) {
        kl::Log::Error(kl::Format("FileWriteString ERROR:{0}", e.what()));
    }
}

void Common::FileWriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) const {
    try {
        CreateParent(path);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + path);
    } catch (const std::exception& e) {
        kl::Log::Error(kl::Format("FileWriteBytes ERROR:{0}", e.what()));
    }
}

// Creates no parent folder, unlike the two writers above. Each line ends with a newline, the last
// one included.
void Common::FileWriteLines(const std::string& path, const std::vector<std::string>& lines) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto& line : lines) out << line << '\n';
    // Flushing first lets an error in writing the buffered text show up in the check below.
    out.flush();
    if (!out) throw std::runtime_error(kl::Format("FileWriteLines ERROR:{0}", "cannot write " + path));
}

// A missing file and an empty one both give an empty string; use FileReadBytes to tell them apart.
std::string Common::FileReadString(const std::string& path) const {
    auto bytes = FileReadBytes(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::optional<std::vector<uint8_t>> Common::FileReadBytes(const std::string& path) const {
    if (!FileExists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Goes through CreateParent, so the last name is created only when a separator follows it: save/a
// makes save, while save/a/ makes both.
void Common::DirectoryCreate(const std::string& path) const {
    try {
        CreateParent(path);
    } catch (const std::exception& e) {
        kl::Log::Error(kl::Format("DirectoryCreate ERROR:{0}", e.what()));
    }
}

void Common::DirectoryDelete(const std::string& path) const {
    try {
        // A missing path or a plain file is left alone without a log line.
        if (fs::is_directory(path)) fs::remove_all(path);
    } catch (const std::exception& e) {
        kl::Log::Error(kl::Format("DirectoryDelete ERROR:{0}", e.what()));
    }
}

void Common::DirectoryClear(const std::string& path) const {
    try {
        DirectoryDelete(path);
        DirectoryCreate(path);
    } catch (const std::exception& e) {
        kl::Log::Error(kl::Format("DirectoryClear ERROR:{0}", e.what()));
    }
}

// Merges src into dst: files of the same name are overwritten, and others already in dst remain.
void Common::DirectoryCopy(const std::string& src, const std::string& dst) const {
    try {
        fs::create_directories(dst);
        for (const auto& entry : fs::directory_iterator(src)) {
            fs::path target = fs::path(dst) / entry.path().filename();
            // The recursive call catches its own exceptions, so a failing subfolder is logged and
            // its siblings still get copied. A failing file copy ends the loop at this level.
            if (entry.is_directory())
                DirectoryCopy(entry.path().string(), target.string());
            else
                fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
        }
    } catch (const std::exception& e) {
        kl::Log::Error(kl::Format("拷贝文件夹异常:{0}", e.what()));
    }
}

// Both conversions copy bytes unchanged and do not check that they form valid UTF-8.
std::vector<uint8_t> Common::UTF8Bytes(std::string_view text) const { return {text.begin(), text.end()}; }
std::string Common::UTF8String(const std::vector<uint8_t>& bytes) const { return {bytes.begin(), bytes.end()}; }

}  // namespace kelpline
