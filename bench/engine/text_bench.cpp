// Layout of a 200-character rich-text label (colour tags, an inline sprite, wrapping), as a mission or dialog text.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/TextLayout.h"

namespace {
void BM_RichTextLayout200Chars(benchmark::State& state) {
    std::string text =
        "Catch <color=#FFB300>five golden fish</color> in the bay before the tide turns, then sell them at the "
        "market for <sprite index=0> 50 and a <b>surprise</b>. Deeper waters hide rarer fish: upgrade your rod!";
    text.resize(200, ' ');
    kl::TextStyle style;
    style.fontSize = 40;
    for (auto _ : state) {
        auto layout = kl::LayoutText(text, style, 800, 0);
        benchmark::DoNotOptimize(layout.height);
    }
}
BENCHMARK(BM_RichTextLayout200Chars);
}  // namespace
