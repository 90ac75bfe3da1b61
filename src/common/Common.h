#pragma once
// Process-wide helpers: number and time texts, lenient parsing, random picks, digests, Base64, whole-file
// operations and what the desktop can tell about the device. Nothing here throws except FileWriteLines;
// failures log one error line (formats as the game has always written them) and give empty text, 0 or false.
// One instance, made on first use (Common::Single()); main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "src/common/DeviceInfoClass.h"
#include "src/common/Texture.h"

namespace kelpline {

class Common {
public:
    static Common& Single();

    // The alphabet of GetRandomCode.
    const std::string strs = "abcdefghijklmnopqrstuvwxyz0123456789";

    // Negative → "0"; below 1000 plain; then K (10^3), M (10^6), B (10^8) with at most one decimal. The scaling
    // is done in single precision, so 99 999 999 reads "100M".
    std::string FormatMoney(int num) const;
    // "HH:MM:SS" of the span; whole days are dropped, ≤ 0 gives "00:00:00".
    std::string FormatTime(int64_t seconds) const;
    // Lenient parsing (sign, surrounding spaces, thousands commas, decimals, exponents, parenthesised
    // negatives); 0 on empty or bad text, and for an integer that is fractional or out of range.
    int StringToInt(std::string_view text) const;
    float StringToFloat(std::string_view text) const;
    // min(sourceLen, getLen) distinct indices of 0..sourceLen-1 in random order (stream "common").
    std::vector<int> RandomList(int sourceLen, int getLen) const;
    // min ≤ 0 → empty; else a length in [min, max) of characters drawn from strs.
    std::string GetRandomCode(int min, int max) const;

    // Destroys every child of parent (at the end of the frame); nothing for nullptr.
    void DestroyAllChild(kl::Transform* parent) const;
    // Turns t in the XY plane so that its up axis points at target.
    void LookUpForXY(kl::Transform& t, kl::Vec3 target) const;
    // Signed angle in degrees from axis to v in the XY plane, positive counter-clockwise.
    float Angle360(kl::Vec3 axis, kl::Vec3 v) const;
    kl::Vec2 RandomPointOnCircleUnit(kl::Vec2 center, float radius) const;
    kl::Vec2 GetAnglePoint(float radius, float angleDegrees) const;

    // "ios", "android", "web" or "win" (every desktop build answers "win").
    std::string Platform() const;
    // The wall clock's instant of this frame (kl::WallClock), since 1970 UTC.
    int64_t GetNowTimeSeconds() const;
    int64_t GetNowTimeMilliseconds() const;

    std::string MD5(std::string_view text) const;   // lower-case hex; empty for empty
    std::string SHA1(std::string_view text) const;  // lower-case hex; empty for empty
    std::string Md5file(const std::string& path) const;
    std::string ToBase64(std::string_view text) const;
    // The decoded text; empty for empty or invalid Base64 (logged).
    std::string FromBase64(std::string_view text) const;

    // Adds each value of cache to the same key of source (inserting missing keys).
    void MergeDictionaryInt(std::map<std::string, int>& source, const std::map<std::string, int>& cache) const;
    void MergeDictionaryFloat(std::map<std::string, float>& source, const std::map<std::string, float>& cache) const;
    // Fixed-point text with two decimals.
    std::string DoubleToDecimal(double value) const;

    void Vibrate() const;
    bool NetAvailable() const;
    bool IsWIFI() const;
    float GetBattery() const;  // 0..1, -1 when unknown
    std::string GetIPAddress() const;
    DeviceInfoClass GetDeviceInfo() const;
    bool CopyString(const std::string& text) const;
    // A sprite over the whole texture with its pivot in the centre; nothing (logged) for an empty texture.
    std::optional<kl::Sprite> TextureToSprite(const Texture& texture) const;
    void GCClear() const;
    void UnloadUnusedAssets() const;
    // Percent-encoding of everything but letters, digits and "-_.~"; empty in, empty out.
    std::string EscapeURL(std::string_view text) const;

    // Files (absolute paths).
    bool FileExists(const std::string& path) const;
    void FileDelet(const std::string& path) const;
    bool FileRename(const std::string& path, const std::string& newpath) const;
    void FileWriteString(const std::string& path, std::string_view text) const;
    void FileWriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) const;
    // Throws std::runtime_error("FileWriteLines ERROR:…") when the file cannot be written.
    void FileWriteLines(const std::string& path, const std::vector<std::string>& lines) const;
    std::string FileReadString(const std::string& path) const;
    std::optional<std::vector<uint8_t>> FileReadBytes(const std::string& path) const;
    // Creates the folder that holds the file path `path`.
    void DirectoryCreate(const std::string& path) const;
    void DirectoryDelete(const std::string& path) const;
    void DirectoryClear(const std::string& path) const;
    // Copies every entry of src into dst (recursively, overwriting files).
    void DirectoryCopy(const std::string& src, const std::string& dst) const;
    std::vector<uint8_t> UTF8Bytes(std::string_view text) const;
    std::string UTF8String(const std::vector<uint8_t>& bytes) const;

private:
    Common() = default;
};

}  // namespace kelpline
