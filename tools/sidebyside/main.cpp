// Puts PNG pictures side by side, left to right on a dark strip, into one PNG: the same moment
// drawn two ways, compared at a glance. Optionally only a part of each, enlarged without
// smoothing so single pixels show. Given two pictures of one size, it also prints how far apart
// they are, pixel for pixel: a change meant to be invisible is checked by numbers, not the eye.
//
//   velmora_sidebyside OUT.png IN.png IN.png... [--crop X Y W H] [--zoom N]
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

constexpr int kGap = 12;
constexpr unsigned char kStrip[4] = {24, 24, 28, 255};

int usage() {
    std::fprintf(stderr, "usage: velmora_sidebyside OUT.png IN.png IN.png... [--crop X Y W H] [--zoom N]\n");
    return 2;
}

bool number(const char* text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || v < 0 || v > 100000) return false;
    out = static_cast<int>(v);
    return true;
}

// The part of `in` at (x, y) of w×h (clipped to it), each pixel repeated zoom times each way.
Picture cut(const Picture& in, int x, int y, int w, int h, int zoom) {
    x = std::min(x, in.width);
    y = std::min(y, in.height);
    w = std::min(w, in.width - x);
    h = std::min(h, in.height - y);
    Picture out{w * zoom, h * zoom, {}};
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int oy = 0; oy < out.height; ++oy)
        for (int ox = 0; ox < out.width; ++ox) {
            const std::size_t from = (static_cast<std::size_t>(y + oy / zoom) * in.width + (x + ox / zoom)) * 4;
            std::copy_n(&in.rgba[from], 4, &out.rgba[(static_cast<std::size_t>(oy) * out.width + ox) * 4]);
        }
    return out;
}

// How many pixels differ, by how much at most and on average (colour levels of 255).
void printDifference(const Picture& a, const Picture& b) {
    std::size_t differing = 0, overOne = 0;
    int largest = 0;
    double sum = 0.0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        int most = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const int d = std::abs(a.rgba[i + k] - b.rgba[i + k]);
            most = std::max(most, d);
            sum += d;
        }
        differing += most > 0;
        overOne += most > 1;
        largest = std::max(largest, most);
    }
    const std::size_t pixels = a.rgba.size() / 4;
    std::printf("pixels differing %zu of %zu (%.3f %%), by more than 1 level %zu, largest %d, mean %.4f levels\n",
                differing, pixels, 100.0 * static_cast<double>(differing) / static_cast<double>(pixels), overOne,
                largest, sum / (3.0 * static_cast<double>(pixels)));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    int crop[4] = {0, 0, 100000, 100000};
    int zoom = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--crop") {
            if (i + 4 >= argc) return usage();
            for (int& c : crop)
                if (!number(argv[++i], c)) return usage();
        } else if (arg == "--zoom") {
            if (i + 1 >= argc || !number(argv[++i], zoom) || zoom < 1 || zoom > 16) return usage();
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() < 2) return usage();

    std::vector<Picture> pictures, wholes;
    for (std::size_t i = 1; i < files.size(); ++i) {
        int w = 0, h = 0, n = 0;
        unsigned char* data = stbi_load(files[i].c_str(), &w, &h, &n, 4);
        if (!data) {
            std::fprintf(stderr, "velmora_sidebyside: cannot read %s\n", files[i].c_str());
            return 1;
        }
        Picture whole{w, h, std::vector<unsigned char>(data, data + static_cast<std::size_t>(w) * h * 4)};
        stbi_image_free(data);
        pictures.push_back(cut(whole, crop[0], crop[1], crop[2], crop[3], zoom));
        wholes.push_back(std::move(whole));
    }
    if (wholes.size() == 2 && wholes[0].width == wholes[1].width && wholes[0].height == wholes[1].height)
        printDifference(wholes[0], wholes[1]);

    int width = kGap, height = 0;
    for (const Picture& p : pictures) {
        width += p.width + kGap;
        height = std::max(height, p.height);
    }
    height += 2 * kGap;
    std::vector<unsigned char> sheet(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < sheet.size(); i += 4) std::copy_n(kStrip, 4, &sheet[i]);
    int left = kGap;
    for (const Picture& p : pictures) {
        for (int y = 0; y < p.height; ++y)
            std::copy_n(&p.rgba[static_cast<std::size_t>(y) * p.width * 4], static_cast<std::size_t>(p.width) * 4,
                        &sheet[(static_cast<std::size_t>(y + kGap) * width + left) * 4]);
        left += p.width + kGap;
    }
    if (!stbi_write_png(files[0].c_str(), width, height, 4, sheet.data(), width * 4)) {
        std::fprintf(stderr, "velmora_sidebyside: cannot write %s\n", files[0].c_str());
        return 1;
    }
    return 0;
}
