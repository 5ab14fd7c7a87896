// Draws the demo menu set's background bitmaps: 480 x 360 pixels, 24-bit,
// uncompressed, as the player and the editor load them.
//
//   draw_background OUTPUT.bmp main|more
//
// "main" is the first menu's picture (blue), "more" the sub-menu's (green).
// Each has a header band with a ring emblem, a faint diagonal weave, and a
// light panel on the right where the menu's text area lies.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 360;

struct Colour {
    double r, g, b;
};

Colour mix(Colour a, Colour b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

struct Theme {
    Colour top, bottom, header, accent;
};

class Picture {
  public:
    Picture() : m_pixels(std::size_t(kWidth) * kHeight) {}

    Colour& at(int x, int y) { return m_pixels[std::size_t(y) * kWidth + x]; }

    // Blends `colour` over the picture where `coverage` (0..1) says.
    template <typename Coverage> void paint(Colour colour, Coverage coverage) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                at(x, y) = mix(at(x, y), colour, coverage(x + 0.5, y + 0.5));
    }

    bool save(const std::string& path) const {
        const int rowBytes = (kWidth * 3 + 3) / 4 * 4;
        const std::uint32_t imageBytes = std::uint32_t(rowBytes) * kHeight;
        std::vector<unsigned char> file(54 + imageBytes, 0);
        const auto put = [&](std::size_t at, std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i)
                file[at + i] = static_cast<unsigned char>(value >> (8 * i));
        };
        file[0] = 'B';
        file[1] = 'M';
        put(2, std::uint32_t(file.size()), 4);
        put(10, 54, 4);
        put(14, 40, 4);
        put(18, kWidth, 4);
        put(22, kHeight, 4); // positive: rows run from the bottom up
        put(26, 1, 2);
        put(28, 24, 2);
        put(34, imageBytes, 4);
        put(38, 3780, 4); // 96 dpi
        put(42, 3780, 4);
        for (int y = 0; y < kHeight; ++y) {
            std::size_t at = 54 + std::size_t(kHeight - 1 - y) * rowBytes;
            for (int x = 0; x < kWidth; ++x) {
                const Colour& c = m_pixels[std::size_t(y) * kWidth + x];
                file[at++] = channel(c.b);
                file[at++] = channel(c.g);
                file[at++] = channel(c.r);
            }
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        return bool(out);
    }

  private:
    static unsigned char channel(double value) {
        return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0, 255.0)));
    }

    std::vector<Colour> m_pixels;
};

// Coverage of a shape whose signed distance (negative inside) is `d`: a
// one-pixel soft edge keeps the curves smooth.
double edge(double d) {
    return std::clamp(0.5 - d, 0.0, 1.0);
}

double roundedBox(double x, double y, double left, double top, double right, double bottom,
                  double radius) {
    const double cx = std::clamp(x, left + radius, right - radius);
    const double cy = std::clamp(y, top + radius, bottom - radius);
    return std::hypot(x - cx, y - cy) - radius;
}

void draw(Picture& p, const Theme& theme) {
    const Colour white{255, 255, 255};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            p.at(x, y) = mix(theme.top, theme.bottom, double(y) / (kHeight - 1));

    // A faint weave of diagonal lines in both directions.
    p.paint(white, [](double x, double y) {
        const double a = std::fmod(x + y, 24.0);
        const double b = std::fmod(x - y + 480.0, 24.0);
        return (a < 1.0 || b < 1.0) ? 0.06 : 0.0;
    });

    // The header band with its accent rule.
    p.paint(theme.header, [](double, double y) { return y < 64 ? 0.85 : 0.0; });
    p.paint(theme.accent, [](double, double y) { return y >= 64 && y < 67 ? 1.0 : 0.0; });

    // A ring emblem in the header, and a small dot in its middle.
    p.paint(theme.accent, [](double x, double y) {
        const double d = std::hypot(x - 40, y - 32);
        return edge(std::abs(d - 18) - 3);
    });
    p.paint(theme.accent, [](double x, double y) { return edge(std::hypot(x - 40, y - 32) - 5); });
    // Three short bars beside it, like lines of a title.
    p.paint(white, [](double x, double y) {
        return 0.8 * std::max({edge(roundedBox(x, y, 72, 18, 260, 26, 4)),
                               edge(roundedBox(x, y, 72, 32, 220, 38, 3)),
                               edge(roundedBox(x, y, 72, 44, 190, 48, 2))});
    });

    // The light panel behind the text area, with a soft shadow.
    p.paint(Colour{0, 0, 0}, [](double x, double y) {
        return 0.25 * edge(roundedBox(x, y, 187, 93, 463, 283, 10) / 3.0);
    });
    p.paint(Colour{244, 246, 248}, [](double x, double y) {
        return 0.92 * edge(roundedBox(x, y, 184, 90, 460, 280, 10));
    });
    p.paint(theme.accent, [](double x, double y) {
        return edge(std::abs(roundedBox(x, y, 184, 90, 460, 280, 10)) - 0.5);
    });

    // A rule along the bottom.
    p.paint(theme.accent, [](double x, double y) {
        return y >= 336 && y < 338 && x >= 24 && x < 456 ? 0.7 : 0.0;
    });
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3 || (std::string(argv[2]) != "main" && std::string(argv[2]) != "more")) {
        std::fprintf(stderr, "usage: draw_background OUTPUT.bmp main|more\n");
        return 2;
    }
    const bool main = std::string(argv[2]) == "main";
    const Theme theme = main ? Theme{{18, 36, 86}, {24, 110, 138}, {10, 22, 58}, {236, 186, 72}}
                             : Theme{{20, 64, 44}, {96, 128, 56}, {12, 40, 26}, {240, 214, 120}};
    Picture picture;
    draw(picture, theme);
    if (!picture.save(argv[1])) {
        std::fprintf(stderr, "draw_background: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
