// Pictures are outside data: an SVG that declares a giant size or holds a huge number of elements must not crash
// the loader or stall the frames. Each picture here is made by the test and served from memory.
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SvgHeader.h"
#include "engine/render/TextureCache.h"

namespace kl::test {
namespace {

// Wraps the body in a root element whose attributes are pasted in verbatim, so a case can leave
// out its size or declare an absurd one. An empty body becomes a rectangle filling the picture.
std::string Svg(const std::string& rootAttributes, const std::string& body = "") {
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" " + rootAttributes + ">" +
           (body.empty() ? "<rect x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"#f00\"/>" : body) + "</svg>";
}

// The count must not be negative, as the cast would turn it into an enormous reservation.
std::string Repeat(const std::string& part, int times) {
    std::string out;
    out.reserve(part.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

// Replaces the texture cache's source reader with one that looks in the pictures map, and the log
// sink with one that collects warnings. Both are set outside the fixture and capture this, so
// TearDown has to undo them before the object goes away.
class HostilePicture : public RenderFixture {
protected:
    std::map<std::string, std::string> pictures;
    std::vector<std::string> warnings;
    Log::Sink previousSink;

    void SetUp() override {
        RenderFixture::SetUp();
        TextureCache::SetSourceReader([this](const std::string& path, std::vector<uint8_t>& bytes, bool& svg) {
            auto it = pictures.find(path);
            if (it == pictures.end()) return false;
            bytes.assign(it->second.begin(), it->second.end());
            // Set for whatever is served, even the HTML case, so the content itself has to be
            // recognised as no SVG.
            svg = true;
            return true;
        });
        previousSink = Log::SetSink([this](LogLevel level, std::string_view line) {
            // The line arrives as a view, so it is copied into a string that can be read after the
            // call.
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    void TearDown() override {
        Log::SetSink(previousSink);
        TextureCache::SetSourceReader(nullptr);
        RenderFixture::TearDown();
    }
    // Stores the source under the name before handing out the id, so the reader can find it once
    // the cache asks for it.
    uint32_t Add(const std::string& name, const std::string& svg) {
        pictures[name] = svg;
        return Sprite::InternPath(name);
    }
};

TEST_F(HostilePicture, AGiantDeclaredSizeIsNeverRasterisedWholeAndItsTexturesStayWithinTheLimit) {
    TextureCache& cache = device->textures();
    const int limit = TextureCache::kMaxTextureSide;
    struct Case {
        std::string name, attributes;
        Vec2 natural;
    };
    // At scale 1 the first case would be 30000 × 30000 pixels, about 3.6 GB at four bytes each.
    const Case cases[] = {
        {"hostile/30000", "width=\"30000\" height=\"30000\"", {30000, 30000}},
        {"hostile/wide", "width=\"1e9\" height=\"10\"", {1e9f, 10}},
        {"hostile/viewbox", "viewBox=\"0 0 40000 20000\"", {40000, 20000}},
    };
    for (const Case& c : cases) {
        uint32_t id = Add(c.name, Svg(c.attributes));
        EXPECT_FALSE(cache.IsMissing(id)) << c.name;
        EXPECT_EQ(cache.NaturalSize(id), c.natural) << c.name;
        // Covers the declared size, a scale that shrinks 30000 to 0.03 of a pixel, and one that
        // asks for 1,500,000 pixels a side. Each must still yield a real texture within the limit.
        for (float scale : {1.0f, 1e-6f, 50.0f}) {
            const TextureEntry& e = cache.Get(id, scale);
            EXPECT_FALSE(e.placeholder) << c.name << " at " << scale;
            EXPECT_LE(e.width, limit) << c.name << " at " << scale;
            EXPECT_LE(e.height, limit) << c.name << " at " << scale;
        }
    }
    // A giant size is handled by limiting the texture, not by refusing the picture, so nothing is
    // logged.
    EXPECT_TRUE(warnings.empty());
}

TEST_F(HostilePicture, TooMuchWorkOrNoSizeIsRefusedWithOneLineAndDrawnAsThePlaceholder) {
    TextureCache& cache = device->textures();
    struct Case {
        std::string name, svg, reason;
    };
    // The paths case is about 4 MB of text and is refused for its bytes. The elements case is only
    // some 12 KB, so it is refused for its count: 3000 groups plus the root make 3001.
    const Case cases[] = {
        // 200 000 paths: every rasterisation of it would cost seconds.
        {"hostile/paths", Svg("width=\"512\" height=\"256\"", Repeat("<path d=\"M0 0L1 1\"/>", 200000)),
         "bytes, more than"},
        {"hostile/elements", Svg("width=\"512\" height=\"256\"", Repeat("<g/>", 3000)), "3001 elements"},
        {"hostile/nosize", Svg("", "<circle cx=\"5\" cy=\"5\" r=\"4\"/>"), "declares no size"},
        {"hostile/notsvg", "<html><body>hello</body></html>", "has no <svg> element"},
    };
    for (const Case& c : cases) {
        warnings.clear();
        uint32_t id = Add(c.name, c.svg);
        EXPECT_TRUE(cache.IsMissing(id)) << c.name;
        EXPECT_TRUE(cache.Get(id, 1.0f).placeholder) << c.name;
        // Asking again at another scale must not log a second warning; the check below expects
        // exactly one for all three calls.
        cache.Get(id, 2.0f);
        ASSERT_EQ(warnings.size(), 1u) << c.name;
        EXPECT_NE(warnings[0].find("render: refused sprite " + c.name), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.reason), std::string::npos) << warnings[0];
    }
    // Checked after the loop, so it covers all the refused pictures together.
    EXPECT_EQ(cache.rasterCount(), 0) << "a refused picture is never rasterised";
}

TEST(SvgHeaderRead, TheNaturalSizeFollowsWidthAndHeightThenTheViewBox) {
    struct Case {
        std::string root;
        float width, height;
    };
    // Each side is settled on its own: with width 600 and a viewBox of 300 by 150, the result is
    // 600 by 150. Percentages give way to the viewBox, whose origin does not count. One inch and
    // 72 points both make 96, and stroke-width must not be taken for width.
    const Case cases[] = {
        {"<svg width=\"200\" height=\"100\">", 200, 100},
        {"<svg height='10px' width='20px' >", 20, 10},
        {"<svg width=\"1in\" height=\"72pt\">", 96, 96},
        {"<svg viewBox=\"0 0 300 150\">", 300, 150},
        {"<svg viewBox=\"0,0,300,150\" width=\"600\">", 600, 150},
        {"<svg width=\"50%\" height=\"50%\" viewBox=\"-5 -5 30 40\">", 30, 40},
        {"<svg stroke-width=\"3\" width=\"7\" height=\"9\">", 7, 9},
    };
    for (const Case& c : cases) {
        // The comment ahead of the root holds a decoy svg tag; reading it would give a width of 1
        // in every case.
        SvgHeader h = SvgHeader::Read("<?xml version=\"1.0\"?><!-- <svg width=\"1\"> -->" + c.root + "</svg>");
        EXPECT_TRUE(h.ok()) << c.root << ": " << h.problem;
        EXPECT_FLOAT_EQ(h.width, c.width) << c.root;
        EXPECT_FLOAT_EQ(h.height, c.height) << c.root;
    }
}

}  // namespace
}  // namespace kl::test
