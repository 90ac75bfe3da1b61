/*
 * Reads a picture's natural size and element count by scanning its text, without building a
 * document. Read checks the byte and element limits first, then takes the root start tag from
 * RootTag, looks up its attributes with Attribute and converts them with Length and TakeNumber.
 * The helpers return views into the caller's text and copy nothing. The first check that fails
 * sets the problem phrase.
 */
#include "engine/render/SvgHeader.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace kl {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    return s;
}

// A number at the front of s (consumed), as the SVG length and viewBox syntax writes it.
std::optional<float> TakeNumber(std::string_view& s) {
    s = TrimLeft(s);
    // from_chars accepts neither leading spaces nor a plus sign, so both are removed first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also parses "inf" and "nan", which are no usable lengths.
    if (ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    s.remove_prefix(static_cast<size_t>(end - s.data()));
    return v;
}

// An absolute length in pixels at 96 dpi; nothing for relative units (%, em, ex) and for text that is no length.
std::optional<float> Length(std::string_view text) {
    // TakeNumber consumes the digits from this local view, so what remains is the unit.
    auto v = TakeNumber(text);
    if (!v) return std::nullopt;
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    struct Unit {
        std::string_view name;
        float px;
    };
    static constexpr Unit kUnits[] = {
        {"", 1}, {"px", 1}, {"pt", 96.0f / 72}, {"pc", 16}, {"mm", 96 / 25.4f}, {"cm", 96 / 2.54f}, {"in", 96}};
    // The rest must equal a unit name exactly: "72pt" gives 96, while "50%" matches nothing and
    // yields no length.
    for (const Unit& u : kUnits)
        if (text == u.name) return *v * u.px;
    return std::nullopt;
}

// The value of attribute `name` in the start tag `tag`, or nothing.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    // Each round finds an equals sign, walks back over the name before it and forward to the
    // quoted value after it. A value without quotes, or one that is not closed, ends the search
    // with nothing.
    size_t i = 0;
    while (i < tag.size()) {
        size_t eq = tag.find('=', i);
        if (eq == std::string_view::npos) return std::nullopt;
        size_t nameEnd = eq;
        while (nameEnd > i && IsSpace(tag[nameEnd - 1])) --nameEnd;
        size_t nameStart = nameEnd;
        while (nameStart > i && !IsSpace(tag[nameStart - 1])) --nameStart;
        size_t q = eq + 1;
        while (q < tag.size() && IsSpace(tag[q])) ++q;
        if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\'')) return std::nullopt;
        size_t close = tag.find(tag[q], q + 1);
        if (close == std::string_view::npos) return std::nullopt;
        // The whole name is compared, so "stroke-width" does not answer for "width".
        if (tag.substr(nameStart, nameEnd - nameStart) == name) return tag.substr(q + 1, close - q - 1);
        // Going on after the closing quote keeps an equals sign inside a value from being taken
        // for another attribute.
        i = close + 1;
    }
    return std::nullopt;
}

// The root element's start tag without "<svg" and ">", or nothing when there is none. Comments are skipped.
std::optional<std::string_view> RootTag(std::string_view text) {
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        if (text.compare(at, 4, "<!--") == 0) {
            size_t end = text.find("-->", at + 4);
            if (end == std::string_view::npos) return std::nullopt;
            // This is the '>' of "-->"; the loop's next find starts one past it.
            at = end + 2;
            continue;
        }
        if (text.compare(at, 4, "<svg") != 0) continue;
        size_t after = at + 4;
        // The name must end here, so a longer element name that merely starts with "svg" is passed
        // over.
        if (after < text.size() && (IsSpace(text[after]) || text[after] == '>' || text[after] == '/')) {
            char quote = 0;
            // A '>' inside a quoted value does not end the tag, so the open quote character is
            // tracked until its match.
            for (size_t j = after; j < text.size(); ++j) {
                char c = text[j];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    return text.substr(after, j - after);
                }
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

SvgHeader SvgHeader::Read(std::string_view text) {
    SvgHeader h;
    // This comes before any scan, so the work below is bounded by kMaxBytes.
    if (text.size() > kMaxBytes) {
        h.problem = "is " + std::to_string(text.size()) + " bytes, more than the " + std::to_string(kMaxBytes) +
                    " a picture may have";
        return h;
    }
    // A letter must follow '<', which leaves out closing tags, comments and declarations. Tags
    // inside a comment still count, so the number can be higher than what is drawn.
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '<' && IsLetter(text[i + 1])) ++h.elements;
    if (h.elements > kMaxElements) {
        h.problem = "has " + std::to_string(h.elements) + " elements, more than the " + std::to_string(kMaxElements) +
                    " a picture may have";
        return h;
    }
    auto root = RootTag(text);
    if (!root) {
        h.problem = "has no <svg> element";
        return h;
    }
    float viewW = 0, viewH = 0;
    if (auto box = Attribute(*root, "viewBox")) {
        std::string_view rest = *box;
        float v[4] = {};
        bool all = true;
        // The four numbers are min-x, min-y, width and height, separated by spaces or a comma. If
        // one is missing the whole box is ignored; "0 0 64 32" gives 64 x 32.
        for (float& x : v) {
            rest = TrimLeft(rest);
            if (!rest.empty() && rest.front() == ',') rest.remove_prefix(1);
            auto n = TakeNumber(rest);
            if (!n) {
                all = false;
                break;
            }
            x = *n;
        }
        if (all) viewW = v[2], viewH = v[3];
    }
    // A side that is absent, relative or not positive falls back to the viewBox: width="100%" with
    // the box "0 0 64 32" gives 64.
    auto side = [&](std::string_view name, float view) {
        auto value = Attribute(*root, name);
        auto px = value ? Length(*value) : std::nullopt;
        return px && *px > 0 ? *px : view;
    };
    h.width = side("width", viewW);
    h.height = side("height", viewH);
    // The viewBox sides were not checked for sign, so a zero or negative one used as a fallback is
    // caught here.
    if (!(h.width > 0 && h.height > 0)) h.problem = "declares no size (width and height, or a viewBox)";
    return h;
}

}  // namespace kl
