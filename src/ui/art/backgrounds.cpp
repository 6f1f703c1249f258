// SPDX-License-Identifier: GPL-3.0-or-later
// Seamlessly tiling table textures, computed pixel by pixel from periodic noise.
#include "ui/art/art.h"
#include "ui/art/art_p.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quiranda::art {
namespace {

// Computes square table textures one pixel at a time and returns them as images. background()
// turns each pixel into fractions u and v of the tile, hands them to one material function (felt,
// wood, marble or leather) and clamps the float colour it gets back to bytes. The materials build
// on noise(), fbm() and cells(), which wrap their lattice indices so that opposite edges of the
// tile meet. Randomness comes from hashing coordinates with a seed, so there is no state and a
// given number and size repeat the same picture.
std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
float rnd(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    // Keeps 24 bits because a float holds those exactly; the result runs from 0 to 1, both
    // included.
    return (hash(x, y, seed) & 0xFFFFFF) / float(0xFFFFFF);
}

// Value noise on a px x py lattice that wraps around; u, v in [0, 1).
float noise(float u, float v, int px, int py, std::uint32_t seed) {
    const float x = u * px, y = v * py;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    auto at = [&](int i, int j) {
        // Wrapping the index is what joins the edges: with px = 4 and u = 0.9, x is 3.6 and the
        // right-hand neighbour, 4, becomes column 0, the one the next tile starts with. Adding px
        // before the second % keeps negative indices valid.
        return rnd(static_cast<std::uint32_t>(((i % px) + px) % px),
                   static_cast<std::uint32_t>(((j % py) + py) % py), seed);
    };
    // Smoothstep weights have zero slope at the lattice points, so no creases show there; 0.25
    // becomes about 0.16, and 0.5 stays 0.5.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

// Adds octaves of noise, each with twice the lattice and half the weight of the one before, and
// divides by the total weight to stay within 0..1. Whole-number lattices let each octave wrap.
// octaves must be at least 1, or the division is 0/0.
float fbm(float u, float v, int px, int py, int octaves, std::uint32_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * noise(u, v, px << o, py << o, seed + o * 17);
        norm += amp;
        amp *= 0.5f;
    }
    return sum / norm;
}

// Distance to the nearest and second nearest of one random point per cell, wrapping.
void cells(float u, float v, int n, std::uint32_t seed, float& f1, float& f2) {
    const float x = u * n, y = v * n;
    const int cx = static_cast<int>(x), cy = static_cast<int>(y);
    // Distances are in cell units, and the point in the pixel's own cell is less than 2 away, so
    // the starting 9 is soon replaced.
    f1 = f2 = 9;
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            const int gx = cx + i, gy = cy + j;
            // Only the hash input wraps. The point's position uses the unwrapped gx and gy, so a
            // point past the right edge lies beyond it but has the offsets of column 0.
            const auto wx = static_cast<std::uint32_t>((gx % n + n) % n);
            const auto wy = static_cast<std::uint32_t>((gy % n + n) % n);
            const float px = gx + 0.15f + 0.7f * rnd(wx, wy, seed);
            const float py = gy + 0.15f + 0.7f * rnd(wx, wy, seed + 1);
            const float d = std::hypot(px - x, py - y);
            if (d < f1) {
                f2 = f1;
                f1 = d;
            } else if (d < f2) {
                f2 = d;
            }
        }
}

struct Rgb {
    float r, g, b;
};
Rgb lerp(Rgb a, Rgb b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb scale(Rgb a, float f) {
    return {a.r * f, a.g * f, a.b * f};
}

constexpr float kTau = 6.28318530718f;

// The brightness factor centres on 0.9. Clouds and fibre use u and v and keep their size at any
// dpr, while the grain uses device pixel indices and gets finer as dpr grows.
Rgb felt(float u, float v, std::uint32_t px, std::uint32_t py, Rgb base, std::uint32_t seed) {
    const float cloud = fbm(u, v, 4, 4, 4, seed);
    const float fibre = fbm(u, v, 32, 32, 2, seed + 5);
    const float grain = rnd(px, py, seed + 9) - 0.5f;
    const float f = 0.9f + 0.16f * (cloud - 0.5f) + 0.12f * (fibre - 0.5f) + 0.05f * grain;
    return scale(base, f);
}

Rgb wood(float u, float v, Rgb light, Rgb dark, std::uint32_t seed) {
    // Two planks per tile; the grain runs horizontally and the rings are a periodic function of
    // v gently distorted by noise, so the tile wraps in both directions.
    const float plank = v >= 0.25f && v < 0.75f ? 1.0f : 0.0f;
    const float warp = fbm(u, v, 1, 2, 4, seed + static_cast<std::uint32_t>(plank) * 31);
    // Six whole turns over v bring the sine back to its start at the tile's edge; a fractional
    // count would leave a seam.
    const float rings = 0.5f + 0.5f * std::sin((v * 6 + warp * 0.9f + plank * 0.3f) * kTau);
    // A lattice of 2 by 64 stretches the noise into long horizontal streaks.
    const float streak = fbm(u, v, 2, 64, 3, seed + 3);
    const float t = 0.5f * std::pow(rings, 4.0f) + 0.5f * streak;
    Rgb c = lerp(light, dark, t);
    const float fine = noise(u, v, 2, 256, seed + 7);
    c = scale(c, 0.93f + 0.1f * fine + (plank > 0 ? -0.04f : 0.02f));
    // The joint between planks: a dark groove with a highlight under it.
    for (float joint : {0.25f, 0.75f}) {
        // Measured in logical pixels, so the groove keeps its width at any dpr. At dpr 1, row 32
        // gives d = 0 and goes dark, row 33 is lightened and row 31 shaded. The 128 has to match
        // kBackgroundTile.
        const float d = (v - joint) * 128;  // logical pixels below the joint
        if (std::abs(d) < 0.6f)
            c = scale(c, 0.45f);
        else if (d >= 0.6f && d < 1.6f)
            c = scale(c, 1.12f);
        else if (d <= -0.6f && d > -1.6f)
            c = scale(c, 0.8f);
    }
    return c;
}

Rgb marble(float u, float v, Rgb ground, Rgb vein, std::uint32_t seed) {
    const float turb = fbm(u, v, 2, 2, 6, seed);
    const float s = std::sin((u + v + turb * 1.6f) * kTau);
    // Veins lie where the sine crosses zero. The high power keeps them thin: |s| = 0.1 already
    // drops to about 0.23.
    const float veins = std::pow(1.0f - std::abs(s), 14.0f);
    const float t2 = fbm(u, v, 3, 3, 5, seed + 4);
    // The whole factors 2 and -1 tilt this finer set another way and still wrap.
    const float s2 = std::sin((2 * u - v + t2 * 2.0f) * kTau);
    const float fine = std::pow(1.0f - std::abs(s2), 40.0f) * 0.45f;
    const float cloud = fbm(u, v, 2, 2, 4, seed + 11);
    const Rgb c = scale(ground, 0.93f + 0.09f * cloud);
    return lerp(c, vein, std::min(1.0f, veins * 0.7f + fine + 0.12f * (1 - cloud)));
}

Rgb leather(float u, float v, std::uint32_t px, std::uint32_t py, Rgb base, std::uint32_t seed) {
    float f1, f2;
    cells(u, v, 28, seed, f1, f2);
    // The two distances are equal on the border between cells, so this is 0 in the creases and
    // reaches 1 once they differ by 0.4.
    const float pebble = std::clamp((f2 - f1) * 2.5f, 0.0f, 1.0f);
    const float dome = std::clamp(1.0f - f1 * 1.2f, 0.0f, 1.0f);
    const float cloud = fbm(u, v, 3, 3, 4, seed + 5);
    const float grain = rnd(px, py, seed + 9) - 0.5f;
    const float f =
        0.78f + 0.12f * std::sqrt(pebble) + 0.08f * dome + 0.28f * (cloud - 0.5f) + 0.03f * grain;
    return scale(base, f);
}

}  // namespace

QImage background(int n, qreal dpr) {
    if (n < 1 || n > kBackgrounds) n = 1;
    QImage img = detail::canvas(kBackgroundTile, kBackgroundTile, dpr);
    const int w = img.width(), h = img.height();
    const auto seed = static_cast<std::uint32_t>(n * 101);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Dividing by w rather than w - 1 keeps u below 1, so the last column does not repeat
            // the first of the next tile.
            const float u = float(x) / w, v = float(y) / h;
            const auto px = static_cast<std::uint32_t>(x), py = static_cast<std::uint32_t>(y);
            Rgb c{};
            switch (n) {
                case 1:
                    c = felt(u, v, px, py, {30, 122, 62}, seed);
                    break;  // club green
                case 2:
                    c = felt(u, v, px, py, {18, 84, 46}, seed);
                    break;  // deep green
                case 3:
                    c = felt(u, v, px, py, {30, 80, 150}, seed);
                    break;  // blue baize
                case 4:
                    c = felt(u, v, px, py, {128, 26, 36}, seed);
                    break;  // red felt
                case 5:
                    c = wood(u, v, {196, 140, 82}, {120, 72, 34}, seed);
                    break;  // oak
                case 6:
                    c = wood(u, v, {110, 64, 36}, {52, 28, 14}, seed);
                    break;  // walnut
                case 7:
                    c = leather(u, v, px, py, {132, 76, 40}, seed);
                    break;  // leather
                default:
                    c = marble(u, v, {236, 234, 228}, {120, 124, 130}, seed);
                    break;
            }
            // Clamping comes first because qRgb keeps just the low 8 bits of each channel: 260
            // would turn into 4.
            line[x] = qRgb(std::clamp(int(c.r), 0, 255), std::clamp(int(c.g), 0, 255),
                           std::clamp(int(c.b), 0, 255));
        }
    }
    return img;
}

}  // namespace quiranda::art
