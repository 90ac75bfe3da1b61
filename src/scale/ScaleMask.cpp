/*
 * Builds the grid of scale cells that a scrape model is laid out from, by one of three ways:
 * reading JSON text, filling a plain rectangle, or sampling the opacity of a picture. Cell size
 * and origin are in the units of the view size, with y down and row 0 at the top. Has and Count
 * then read the finished rows.
 */
#include "src/scale/ScaleMask.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/ui/SpritePixels.h"

namespace kelpline {

namespace {
// Wants a string of seven characters starting with '#'. Anything else, or text that stoul rejects,
// gives nothing, so a bad colour leaves one cell untinted and does not fail the whole mask.
std::optional<kl::Color> ParseHex(const nlohmann::json& v) {
    if (!v.is_string()) return std::nullopt;
    const std::string s = v.get<std::string>();
    if (s.size() != 7 || s[0] != '#') return std::nullopt;
    try {
        return kl::Color::Hex(static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16)));
    } catch (...) {
        return std::nullopt;
    }
}
}  // namespace

// Measures the row itself instead of trusting cols, because Parse checks how many rows there are
// but not how long each is. Cells past the end of a short row count as empty.
bool ScaleMask::Has(int col, int row) const {
    if (row < 0 || row >= static_cast<int>(cells.size())) return false;
    const std::string& line = cells[static_cast<size_t>(row)];
    return col >= 0 && col < static_cast<int>(line.size()) && line[static_cast<size_t>(col)] == '#';
}

int ScaleMask::Count() const {
    int n = 0;
    for (const std::string& line : cells)
        for (char c : line) n += c == '#';
    return n;
}

std::optional<ScaleMask> ScaleMask::Parse(std::string_view json) {
    // With false as the last argument, malformed text yields a discarded value instead of an
    // exception, and the object test below turns that away too.
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    ScaleMask m;
    // Here at() throws on a missing key and get() on a wrong type, so the single catch covers
    // every required field.
    try {
        m.cols = j.at("cols").get<int>();
        m.rows = j.at("rows").get<int>();
        m.cell = j.at("cell").get<float>();
        m.origin = {j.at("origin").at(0).get<float>(), j.at("origin").at(1).get<float>()};
        m.viewWidth = j.at("viewBox").at(2).get<float>();
        m.viewHeight = j.at("viewBox").at(3).get<float>();
        for (const auto& row : j.at("cells")) m.cells.push_back(row.get<std::string>());
        if (j.contains("kind")) m.kind = j["kind"].get<std::string>();
        if (j.contains("tint") && j["tint"].is_array())
            for (const auto& row : j["tint"]) {
                // The row is added before its type is checked, so an entry that is not an array
                // still takes its place and later tint rows stay level with their cells.
                auto& out = m.tint.emplace_back();
                if (row.is_array())
                    for (const auto& v : row) out.push_back(ParseHex(v));
            }
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    constexpr int kMaxSide = 256;
    // BuildTilemapModel divides by the view width and by the cell size, so zero must not get
    // through.
    if (m.cols <= 0 || m.rows <= 0 || m.cols > kMaxSide || m.rows > kMaxSide || !(m.cell > 0) || !(m.viewWidth > 0) ||
        !(m.viewHeight > 0) || static_cast<int>(m.cells.size()) != m.rows)
        return std::nullopt;
    return m;
}

ScaleMask ScaleMask::Grid(int cols, int rows, float viewWidth, float viewHeight) {
    ScaleMask m;
    m.cols = cols;
    m.rows = rows;
    m.viewWidth = viewWidth;
    m.viewHeight = viewHeight;
    // The tighter direction sets the square cell and the other is centred: 10 × 4 over 512 × 256
    // gives min(51.2, 64) = 51.2 and an origin of (0, 25.6).
    m.cell = std::min(viewWidth / static_cast<float>(cols), viewHeight / static_cast<float>(rows));
    m.origin = {(viewWidth - m.cell * static_cast<float>(cols)) * 0.5f,
                (viewHeight - m.cell * static_cast<float>(rows)) * 0.5f};
    m.cells.assign(static_cast<size_t>(rows), std::string(static_cast<size_t>(cols), '#'));
    return m;
}

ScaleMask ScaleMask::FromPicture(const kl::PixelImage& picture, int targetScales) {
    ScaleMask m;
    m.viewWidth = static_cast<float>(std::max(1, picture.width));
    m.viewHeight = static_cast<float>(std::max(1, picture.height));
    auto opaque = [&](float x, float y) {
        float a = 0;
        return picture.AlphaAt(static_cast<int>(x), static_cast<int>(y), a) && a > 0.5f;
    };
    // Every second pixel is tested in both directions, so each hit stands for four pixels, which
    // the area below makes up for.
    long covered = 0;
    for (int y = 0; y < picture.height; y += 2)
        for (int x = 0; x < picture.width; x += 2) covered += opaque(static_cast<float>(x), static_cast<float>(y));
    const float area = static_cast<float>(covered) * 4.0f;
    // Nothing to cover: the mask goes back with a valid view size but no cells.
    if (area <= 0 || targetScales <= 0) return m;
    // An opaque area of 100000 pixels and 40 scales give a side of sqrt(2500) = 50. The final
    // count can differ, since cells at the edge may fail the sampling.
    m.cell = std::max(4.0f, std::sqrt(area / static_cast<float>(targetScales)));
    m.cols = std::max(1, static_cast<int>(m.viewWidth / m.cell));
    m.rows = std::max(1, static_cast<int>(m.viewHeight / m.cell));
    m.origin = {(m.viewWidth - m.cell * static_cast<float>(m.cols)) * 0.5f,
                (m.viewHeight - m.cell * static_cast<float>(m.rows)) * 0.5f};
    m.cells.assign(static_cast<size_t>(m.rows), std::string(static_cast<size_t>(m.cols), '.'));
    m.tint.assign(static_cast<size_t>(m.rows), std::vector<std::optional<kl::Color>>(static_cast<size_t>(m.cols)));
    for (int r = 0; r < m.rows; ++r)
        for (int c = 0; c < m.cols; ++c) {
            // A scale where 7 of 9 points of its cell are on the picture, coloured like the picture's middle.
            const float x0 = m.origin.x + static_cast<float>(c) * m.cell,
                        y0 = m.origin.y + static_cast<float>(r) * m.cell;
            int in = 0;
            for (float fy : {0.15f, 0.5f, 0.85f})
                for (float fx : {0.15f, 0.5f, 0.85f}) in += opaque(x0 + fx * m.cell, y0 + fy * m.cell);
            if (in < 7) continue;
            m.cells[static_cast<size_t>(r)][static_cast<size_t>(c)] = '#';
            const int px = static_cast<int>(x0 + 0.5f * m.cell), py = static_cast<int>(y0 + 0.5f * m.cell);
            // The bounds are checked before indexing the pixel bytes, four to a pixel.
            if (px >= 0 && py >= 0 && px < picture.width && py < picture.height) {
                const uint8_t* p = &picture.rgba[(static_cast<size_t>(py) * picture.width + px) * 4];
                m.tint[static_cast<size_t>(r)][static_cast<size_t>(c)] =
                    kl::Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
            }
        }
    return m;
}

}  // namespace kelpline
