// Draws the player's icon, Orvicon.ico: a silver disc with a blue centre and
// a white arrow that points into it, at 16, 32 and 48 pixels, 32 bits each
// with an alpha channel. Drawn here so that no picture comes from elsewhere.
//
//   draw_orvicon OUTPUT.ico
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Pixel {
    std::uint8_t b = 0, g = 0, r = 0, a = 0;
};

void put16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}

void put32(std::string& out, unsigned value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// The colour at a point of the unit square (0..1 each way, y downwards),
// sampled several times per pixel so that the edges are smooth.
Pixel colourAt(double x, double y) {
    const double dx = x - 0.5, dy = y - 0.5;
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r > 0.47)
        return {};
    if (r < 0.07)
        return {}; // the hole in the middle of the disc
    // The arrow: a triangle pointing right across the disc's lower left.
    const double ax = x - 0.18, ay = y - 0.62;
    if (ax >= 0 && ax <= 0.3 && std::abs(ay) <= 0.15 * (1 - ax / 0.3))
        return {255, 255, 255, 255};
    if (r < 0.2)
        return {200, 110, 30, 255};
    // Silver, lighter towards the top left, as if lit from there.
    const auto shade = static_cast<std::uint8_t>(170 + 70 * (0.5 - (dx + dy) / 1.4));
    return {shade, shade, static_cast<std::uint8_t>(shade - 10), 255};
}

std::string image(int size) {
    std::vector<Pixel> pixels(static_cast<std::size_t>(size * size));
    const int samples = 4;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double b = 0, g = 0, r = 0, a = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const Pixel p = colourAt((x + (sx + 0.5) / samples) / size,
                                             (y + (sy + 0.5) / samples) / size);
                    b += p.b * p.a;
                    g += p.g * p.a;
                    r += p.r * p.a;
                    a += p.a;
                }
            Pixel& out = pixels[static_cast<std::size_t>(y * size + x)];
            if (a > 0) {
                out.b = static_cast<std::uint8_t>(b / a);
                out.g = static_cast<std::uint8_t>(g / a);
                out.r = static_cast<std::uint8_t>(r / a);
            }
            out.a = static_cast<std::uint8_t>(a / (samples * samples));
        }
    std::string bytes;
    // The header of a bitmap inside an icon counts the AND mask's rows too.
    put32(bytes, 40);
    put32(bytes, static_cast<unsigned>(size));
    put32(bytes, static_cast<unsigned>(size * 2));
    put16(bytes, 1);
    put16(bytes, 32);
    for (int i = 0; i < 6; ++i)
        put32(bytes, 0);
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x) {
            const Pixel& p = pixels[static_cast<std::size_t>(y * size + x)];
            bytes += static_cast<char>(p.b);
            bytes += static_cast<char>(p.g);
            bytes += static_cast<char>(p.r);
            bytes += static_cast<char>(p.a);
        }
    // The AND mask, rows padded to 32 bits: set where the icon is clear.
    const int rowBytes = (size + 31) / 32 * 4;
    for (int y = size - 1; y >= 0; --y) {
        std::string row(static_cast<std::size_t>(rowBytes), '\0');
        for (int x = 0; x < size; ++x)
            if (pixels[static_cast<std::size_t>(y * size + x)].a == 0)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
        bytes += row;
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_orvicon OUTPUT.ico\n");
        return 2;
    }
    const int sizes[] = {16, 32, 48};
    std::vector<std::string> images;
    for (const int size : sizes)
        images.push_back(image(size));
    std::string file;
    put16(file, 0);
    put16(file, 1); // an icon
    put16(file, 3);
    unsigned offset = 6 + 16 * 3;
    for (std::size_t i = 0; i < images.size(); ++i) {
        file += static_cast<char>(sizes[i]);
        file += static_cast<char>(sizes[i]);
        file += '\0'; // no palette
        file += '\0';
        put16(file, 1);
        put16(file, 32);
        put32(file, static_cast<unsigned>(images[i].size()));
        put32(file, offset);
        offset += static_cast<unsigned>(images[i].size());
    }
    for (const std::string& bytes : images)
        file += bytes;
    std::ofstream out(argv[1], std::ios::binary);
    out << file;
    out.close();
    if (!out) {
        std::fprintf(stderr, "draw_orvicon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
