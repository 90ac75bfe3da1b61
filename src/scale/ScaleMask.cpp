#include "src/scale/ScaleMask.h"

#include <nlohmann/json.hpp>

namespace kelpline {

namespace {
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
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    ScaleMask m;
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
                auto& out = m.tint.emplace_back();
                if (row.is_array())
                    for (const auto& v : row) out.push_back(ParseHex(v));
            }
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    constexpr int kMaxSide = 256;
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
    m.cell = std::min(viewWidth / static_cast<float>(cols), viewHeight / static_cast<float>(rows));
    m.origin = {(viewWidth - m.cell * static_cast<float>(cols)) * 0.5f,
                (viewHeight - m.cell * static_cast<float>(rows)) * 0.5f};
    m.cells.assign(static_cast<size_t>(rows), std::string(static_cast<size_t>(cols), '#'));
    return m;
}

}  // namespace kelpline
