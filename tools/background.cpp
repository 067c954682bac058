// Renders the background, a flat-topped summit above a sea of cloud, and writes it to standard output as a PPM.
// Each ray is marched to the rock, then through the cloud in front of it. One unit is about a kilometre; y is up.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

struct Vec {
    float x, y, z;
    Vec operator+(Vec v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vec operator*(Vec v) const { return {x * v.x, y * v.y, z * v.z}; }
    Vec operator*(float k) const { return {x * k, y * k, z * k}; }
    float Dot(Vec v) const { return x * v.x + y * v.y + z * v.z; }
    Vec Unit() const { return *this * (1 / std::sqrt(Dot(*this))); }
};

constexpr int Width = 1024;
constexpr int Height = 768;
constexpr float Horizon = 30;
const Vec Eye{0, 3.0f, -7.5f};
const Vec Sun = Vec{-0.78f, 0.56f, -0.12f}.Unit();
const Vec Haze{0.70f, 0.76f, 0.93f};

template <class T>
T Mix(T from, T to, float share) {
    return from * (1 - share) + to * share;
}

float Ramp(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A fixed random number in -1 … 1 for each point of the integer lattice.
float Hash(int x, int y, int z) {
    std::uint32_t h = x * 0x8da6b343u + y * 0xd8163841u + z * 0xcb1ab31fu;
    h = (h ^ h >> 15) * 0x2c1b3c6du;
    h = (h ^ h >> 12) * 0x297a2d39u;
    return (h >> 8) / 8388608.0f - 1;
}

float Noise(Vec p) {
    const int x = std::floor(p.x), y = std::floor(p.y), z = std::floor(p.z);
    const Vec t{Ramp(0, 1, p.x - x), Ramp(0, 1, p.y - y), Ramp(0, 1, p.z - z)};
    const auto edge = [&](int j, int k) { return Mix(Hash(x, j, k), Hash(x + 1, j, k), t.x); };
    return Mix(Mix(edge(y, z), edge(y + 1, z), t.y), Mix(edge(y, z + 1), edge(y + 1, z + 1), t.y), t.z);
}

// Layers of creased noise, each turned and twice as fine: added it gives billows, subtracted it gives crags.
float Layers(Vec p, int count, float fade) {
    float sum = 0;
    for (float weight = 1; count-- > 0; weight *= fade) {
        sum += weight * (std::abs(Noise(p)) - 0.32f);
        p = Vec{p.Dot({0, 1.6f, 1.2f}), p.Dot({-1.6f, 0.72f, -0.96f}), p.Dot({-1.2f, -0.96f, 1.28f})} + Vec{3, 7, 5};
    }
    return sum;
}

// Roughly how far a point lies outside the rock; negative inside.
float Rock(Vec p, int detail) {
    const float radius = std::hypot((p.x - 1.33f) * 0.72f, p.z - 0.5f);
    const float depth = std::max(0.0f, 1.62f - p.y);
    const float wall = (radius - 0.92f - 0.30f * depth - 0.17f * depth * depth) * 0.8f;
    if (wall > 0.7f)
        return wall - 0.4f;
    const float buttresses = 0.27f * Layers(p * Vec{1.7f, 0.45f, 1.7f} + Vec{11, 2, 4}, 3, 0.5f);
    const float crags = 0.085f * Layers(p * Vec{5.5f, 3.2f, 5.5f}, detail, 0.53f);
    const float ledges = 0.011f * Layers({p.x * 1.5f, p.y * 11 + p.x * 1.3f, p.z * 1.5f}, 3, 0.55f);
    const float top = p.y - 1.66f + 0.04f * p.x + 0.06f * Layers(p * 1.6f, detail, 0.43f);
    const float side = wall + buttresses + crags + ledges;
    const float shoulder = std::max(0.0f, 0.12f - std::abs(side - top));
    return std::max(side, top) + shoulder * shoulder * 2;
}

Vec RockNormal(Vec p, int detail) {
    const float here = Rock(p, detail), step = 0.002f;
    const auto slope = [&](Vec axis) { return Rock(p + axis * step, detail) - here; };
    return Vec{slope({1, 0, 0}), slope({0, 1, 0}), slope({0, 0, 1})}.Unit();
}

// The share of sunlight that gets past the rock to a point.
float Sunlit(Vec p, int detail) {
    float light = 1;
    for (float t = 0.02f; t < 4 && light > 0; t *= 1.3f)
        light = std::min(light, 14 * Rock(p + Sun * t, detail) / t);
    return Ramp(0, 1, light);
}

Vec RockColour(Vec p) {
    const Vec normal = RockNormal(p, 7), slope = RockNormal(p, 3);
    const float snow = Ramp(0.47f, 0.60f, Mix(normal.y, slope.y, 0.62f) + 0.2f * Noise(p * 3.0f));
    const float grain = 0.45f + Layers(p * Vec{5, 16, 5}, 5, 0.75f) * 0.6f;
    const Vec stone = Mix(Vec{0.11f, 0.14f, 0.22f}, Vec{0.33f, 0.38f, 0.48f}, grain);
    const float open = 0.45f + 0.55f * Ramp(-0.02f, 0.09f, Rock(p + slope * 0.12f, 5));
    const Vec facing = Mix(normal, slope, snow * 0.6f).Unit();
    const float sun = std::max(0.0f, facing.Dot(Sun)) * Sunlit(p + normal * 0.012f, 5);
    const Vec light = Vec{0.92f, 0.82f, 0.62f} * sun + Vec{0.42f, 0.52f, 0.76f} * (open * (0.85f + 0.15f * facing.y));
    return Mix(stone, Vec{0.90f, 0.90f, 0.90f}, snow) * light;
}

// How dense the cloud is at a point. It banks up to the left of the summit.
float Cloud(Vec p, int detail) {
    const float below = 0.16f + 0.70f * Ramp(0.2f, -2.4f, p.x) * Ramp(-2.5f, 1.0f, p.z) - p.y;
    if (below < -1.1f)
        return 0;
    const float depth = below + 0.85f * Layers(p * 0.8f + Vec{5, 1, 9}, detail, 0.56f);
    return 24 * Ramp(0, 0.14f, depth) + 0.28f * Ramp(-0.5f, 0.1f, depth);
}

Vec CloudColour(Vec p) {
    float thickness = 0;
    for (float t = 0.025f; t < 1.5f; t *= 1.9f)
        thickness += Cloud(p + Sun * t, t < 0.15f ? 7 : 4) * t * 0.6f;
    const float sun = Mix(std::exp(-thickness), std::exp(-thickness * 0.16f), 0.5f) * Mix(0.4f, 1.0f, Sunlit(p, 1));
    return Mix(Vec{0.44f, 0.51f, 0.75f}, Vec{1.03f, 1.02f, 1.01f}, sun);
}

Vec Trace(Vec ray, float jitter) {
    float end = 4;
    for (float gap = 1; gap > 0.001f && end < Horizon; end += gap * 0.4f)
        gap = Rock(Eye + ray * end, 7);
    const auto hazed = [](Vec colour, float t) { return Mix(Haze, colour, std::exp(-0.0028f * t * t)); };

    Vec colour{};
    float clear = 1;
    for (float t = 3.5f + jitter * 0.02f; t < end && clear > 0.01f; t *= 1.0028f) {
        const Vec p = Eye + ray * t;
        const float cover = 1 - std::exp(-Cloud(p, 7) * t * 0.0028f);
        if (cover > 0.0003f) {
            colour = colour + hazed(CloudColour(p), t) * (cover * clear);
            clear *= 1 - cover;
        }
    }
    if (end >= Horizon)
        return colour + Haze * clear;
    // Mist lightens the left flank, where the windows put their text.
    const Vec p = Eye + ray * end;
    return colour + Mix(hazed(RockColour(p), end * 0.6f), Haze, 0.40f * Ramp(0.7f, -0.2f, p.x)) * clear;
}

Vec Pixel(int column, int row) {
    const Vec forward = Vec{0, -0.375f, 1}.Unit(), up{0, forward.z, -forward.y};
    Vec sum{};
    for (int sample = 0; sample < 4; ++sample) {
        const float x = (column + sample % 2 * 0.5f - Width / 2) / 1500;
        const float y = (Height / 2 - row - sample / 2 * 0.5f) / 1500;
        sum = sum + Trace((forward + Vec{x, 0, 0} + up * y).Unit(), Hash(column, row, sample));
    }
    return sum * 0.25f;
}

} // namespace

int main() {
    std::vector<Vec> picture(Width * Height);
#pragma omp parallel for schedule(dynamic, Width)
    for (int i = 0; i < Width * Height; ++i)
        picture[i] = Pixel(i % Width, i / Width);

    std::printf("P6 %d %d 255\n", Width, Height);
    for (const Vec& pixel : picture)
        for (const float channel : {pixel.x, pixel.y, pixel.z})
            std::putchar(std::lround(255 * std::pow(std::clamp(channel, 0.0f, 1.0f), 1 / 2.2f)));
}
