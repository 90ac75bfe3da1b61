// Contact sheet: rasterises every SVG under a folder with SDL_image (the game's own SVG rasteriser) and lays them
// out in a grid on one PNG, each cell numbered; the numbered list of files goes to <out>.txt.
//
//   gallery <folder> <out.png> [--cell PX] [--cols N] [--match TEXT] [--skip TEXT]... [--bg RRGGBB]
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// 3x5 digits, one row of bits per line (most significant bit on the left).
constexpr unsigned char kDigits[10][5] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
                                          {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1},
                                          {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};

// Paints the decimal digits of n over a pale backing box, with (x, y) as the top left of the first
// digit and px as the side of one glyph dot. n must not be negative, because a minus sign would
// index outside kDigits.
void DrawNumber(SDL_Surface* s, int x, int y, int n, int px) {
    const std::string text = std::to_string(n);
    const Uint32 ink = SDL_MapRGBA(s->format, 0x1B, 0x2A, 0x41, 255);
    const Uint32 paper = SDL_MapRGBA(s->format, 255, 255, 255, 230);
    // Each digit takes 4 dots, three of glyph and one of gap, and the box adds a one-dot margin
    // all round. For "12" at px 2 it is 18 wide and 14 high.
    SDL_Rect back{x - px, y - px, static_cast<int>(text.size()) * 4 * px + px, 7 * px};
    SDL_FillRect(s, &back, paper);
    for (size_t i = 0; i < text.size(); ++i) {
        const auto& glyph = kDigits[text[i] - '0'];
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (glyph[row] & (4 >> col)) {
                    // The mask 4 >> col tests the leftmost bit first, so col 0 is the left edge of
                    // the digit.
                    SDL_Rect r{x + (static_cast<int>(i) * 4 + col) * px, y + row * px, px, px};
                    SDL_FillRect(s, &r, ink);
                }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(
            stderr,
            "usage: gallery <folder> <out.png> [--cell PX] [--cols N] [--match TEXT] [--skip TEXT]... [--bg RRGGBB]\n");
        return 2;
    }
    const fs::path folder = argv[1];
    const std::string out = argv[2];
    int cell = 192, cols = 0;
    std::string match;
    std::vector<std::string> skips;
    unsigned bg = 0x8FA9BF;
    // Options come as flag and value pairs. A last flag without a value is ignored, and an unknown
    // flag is skipped along with its value.
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        // The floor of 16 keeps cell - 8, the size requested for the drawing further down,
        // positive.
        if (a == "--cell")
            cell = std::max(16, std::atoi(argv[i + 1]));
        else if (a == "--cols")
            cols = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--match")
            match = argv[i + 1];
        else if (a == "--skip")
            skips.push_back(argv[i + 1]);
        else if (a == "--bg")
            bg = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 16));
    }
    std::vector<fs::path> files;
    std::error_code ec;
    // Errors land in ec and end the loop, so the check after it can tell a failed walk from a
    // finished one.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (it->is_regular_file() && p.extension() == ".svg" &&
            (match.empty() || p.generic_string().find(match) != std::string::npos) &&
            std::none_of(skips.begin(), skips.end(),
                         [&](const std::string& s) { return p.generic_string().find(s) != std::string::npos; }))
            files.push_back(p);
    }
    if (ec) {
        std::fprintf(stderr, "gallery: cannot read %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    // Directory order is unspecified; sorting keeps the cell numbers the same between runs on the
    // same files.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "gallery: no SVG under %s\n", folder.c_str());
        return 1;
    }
    // Zero means --cols was not given, so the grid is made roughly square, up to 12 columns. 50
    // files give 8 columns, and the rounded-up division below gives 7 rows.
    if (cols == 0) cols = std::max(1, std::min(12, static_cast<int>(std::ceil(std::sqrt(files.size() * 1.0)))));
    const int rows = static_cast<int>((files.size() + cols - 1) / cols);
    const int pad = std::max(4, cell / 16);
    // Pitch is the step from one cell to the next. At cell 192 the pad is 12 and the pitch 204, so
    // 8 columns need 8 * 204 + 12 = 1644 pixels, the extra pad closing the right edge.
    const int pitch = cell + pad;
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, cols * pitch + pad, rows * pitch + pad, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) {
        std::fprintf(stderr, "gallery: %s\n", SDL_GetError());
        return 1;
    }
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 0x5E, 0x74, 0x8A, 255));
    std::ofstream index(out + ".txt");
    int failed = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        // Cells fill row by row: with 8 columns, file 10 sits in column 2 of row 1.
        const int cx = pad + static_cast<int>(i % cols) * pitch, cy = pad + static_cast<int>(i / cols) * pitch;
        SDL_Rect box{cx, cy, cell, cell};
        SDL_FillRect(sheet, &box, SDL_MapRGBA(sheet->format, (bg >> 16) & 255, (bg >> 8) & 255, bg & 255, 255));
        // Written before loading, so a file that fails still keeps its number in the list and its
        // blank cell on the sheet.
        index << i << " " << fs::relative(files[i], folder).generic_string() << "\n";
        SDL_RWops* rw = SDL_RWFromFile(files[i].c_str(), "rb");
        SDL_Surface* img = rw ? IMG_LoadSizedSVG_RW(rw, cell - 8, cell - 8) : nullptr;
        // The SVG loader leaves the stream open, so it is closed here whether or not loading
        // worked.
        if (rw) SDL_RWclose(rw);
        if (!img) {
            std::fprintf(stderr, "gallery: %s: %s\n", files[i].c_str(), SDL_GetError());
            ++failed;
            continue;
        }
        SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_BLEND);
        // Centres the drawing, which may be smaller than the cell on one side: 184x92 in a 192
        // cell is offset by 4 and 50.
        SDL_Rect dst{cx + (cell - img->w) / 2, cy + (cell - img->h) / 2, img->w, img->h};
        SDL_BlitSurface(img, nullptr, sheet, &dst);
        SDL_FreeSurface(img);
        // Drawn after the blit so that the number stays on top of the picture.
        DrawNumber(sheet, cx + 4, cy + 4, static_cast<int>(i), std::max(1, cell / 96));
    }
    const int rc = IMG_SavePNG(sheet, out.c_str());
    SDL_FreeSurface(sheet);
    if (rc != 0) {
        std::fprintf(stderr, "gallery: cannot write %s: %s\n", out.c_str(), SDL_GetError());
        return 1;
    }
    std::printf("gallery: %zu sprites, %d failed -> %s\n", files.size(), failed, out.c_str());
    // Any drawing that failed to load makes the exit code 1, even though the sheet has been
    // written.
    return failed ? 1 : 0;
}
