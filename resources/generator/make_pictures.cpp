// SPDX-License-Identifier: GPL-3.0-or-later
// Generates the pictures Pinnwerk ships with: the board photograph, the
// pictures of the other boards, the window background, the icon set and the
// worksheet board.
//
// Everything is computed from fixed seeds with our own hash/PRNG so that a
// rerun produces the same bytes (std::rand and <random> distributions differ
// between standard library versions).
//
// The other boards' nails sit at the pins of src/model/board/board_kind.cpp,
// which is built in from there.
//
// Usage: make_pictures <outdir>

#include "model/board/board_kind.h"
#include "model/image/bmp_codec.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Deterministic randomness

class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    uint64_t next()
    {
        // xorshift64*
        s_ ^= s_ >> 12;
        s_ ^= s_ << 25;
        s_ ^= s_ >> 27;
        return s_ * 0x2545F4914F6CDD1Dull;
    }
    float uniform() { return float(next() >> 40) / float(1u << 24); }
    // Sum of uniforms: close enough to a unit normal for sensor noise.
    float gauss() { return (uniform() + uniform() + uniform() + uniform() - 2.0f) * 1.7320508f; }

private:
    uint64_t s_;
};

uint32_t hash3(int32_t x, int32_t y, uint32_t seed)
{
    uint32_t h = seed * 0x9E3779B1u;
    h ^= uint32_t(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= uint32_t(y) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float hashf(int32_t x, int32_t y, uint32_t seed)
{
    return float(hash3(x, y, seed) & 0xFFFFFFu) / 16777216.0f;
}

float fade(float t)
{
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}
float lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

float smoothstep(float e0, float e1, float x)
{
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Value noise in [0,1).
float noise(float x, float y, uint32_t seed)
{
    float fx = std::floor(x), fy = std::floor(y);
    int32_t ix = int32_t(fx), iy = int32_t(fy);
    float tx = fade(x - fx), ty = fade(y - fy);
    float a = hashf(ix, iy, seed), b = hashf(ix + 1, iy, seed);
    float c = hashf(ix, iy + 1, seed), d = hashf(ix + 1, iy + 1, seed);
    return lerp(lerp(a, b, tx), lerp(c, d, tx), ty);
}

float fbm(float x, float y, uint32_t seed, int octaves)
{
    float sum = 0.0f, amp = 1.0f, norm = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * noise(x, y, seed + uint32_t(i) * 101u);
        norm += amp;
        amp *= 0.5f;
        x = x * 2.03f + 17.1f;
        y = y * 2.03f + 5.3f;
    }
    return sum / norm;
}

// ---------------------------------------------------------------------------
// Colour helpers

struct Rgb {
    float r = 0, g = 0, b = 0;
};
Rgb operator*(Rgb c, float k)
{
    return {c.r * k, c.g * k, c.b * k};
}
Rgb operator+(Rgb a, Rgb b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
Rgb mix(Rgb a, Rgb b, float t)
{
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t)};
}
Rgb hex(uint32_t v)
{
    return {float((v >> 16) & 255), float((v >> 8) & 255), float(v & 255)};
}
uint8_t to8(float v)
{
    return uint8_t(std::clamp(std::lround(v), 0l, 255l));
}

struct Vec3 {
    float x, y, z;
};
Vec3 normalize(Vec3 v)
{
    float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / l, v.y / l, v.z / l};
}
float dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Light from the upper left, fairly high, as from a window beside the desk.
const Vec3 kLight = normalize({-0.55f, -0.65f, 0.9f});

// ---------------------------------------------------------------------------
// File writers

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fclose(f) == 0) && ok;
    if (!ok)
        std::fprintf(stderr, "write failed: %s\n", path.c_str());
    return ok;
}

// A negative height stores the rows top-down. `gap` bytes of zeros follow
// the headers and the colour table, before the pixels.
void bmpHeaders(std::vector<uint8_t>& b, int w, int h, int bpp, uint32_t paletteEntries,
                uint32_t imageBytes, uint32_t gap = 0)
{
    const auto headers =
        BmpCodec::write(BmpCodec::describe(w, h, bpp, imageBytes, paletteEntries, gap));
    b.insert(b.end(), headers.begin(), headers.end());
}

void bmpGap(std::vector<uint8_t>& b, uint32_t gap)
{
    b.insert(b.end(), gap, 0);
}

// rgb: top-down, 3 bytes per pixel in R,G,B order. Written top-down with each
// pixel as B, G, R, 0xFF: the layout of a 32-bit RGB image in memory, so the
// program shows the picture straight from where it lies in the program file
// instead of decoding it. The pixels start 60 bytes into the file: the
// program's resource data puts a 4-byte length before the file, so there
// they lie 64 bytes from the start of the data, on a whole-pixel boundary.
bool writeBmp32TopDown(const std::string& path, int w, int h, const std::vector<uint8_t>& rgb)
{
    constexpr uint32_t kGap = 64 - 4 - 54;
    std::vector<uint8_t> b;
    bmpHeaders(b, w, -h, 32, 0, uint32_t(w * 4 * h), kGap);
    bmpGap(b, kGap);
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = &rgb[size_t(y) * size_t(w) * 3];
        for (int x = 0; x < w; ++x) {
            b.push_back(row[x * 3 + 2]);
            b.push_back(row[x * 3 + 1]);
            b.push_back(row[x * 3 + 0]);
            b.push_back(0xFF);
        }
    }
    return writeFile(path, b);
}

// Palette image with a full 256-entry colour table; unused entries are black.
bool writeBmp8(const std::string& path, const QImage& img)
{
    const int w = img.width(), h = img.height();
    std::vector<QRgb> palette;
    std::map<QRgb, uint8_t> index;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            QRgb c = img.pixel(x, y) | 0xFF000000u;
            if (index.count(c))
                continue;
            if (palette.size() == 256) {
                std::fprintf(stderr, "%s: more than 256 colours\n", path.c_str());
                return false;
            }
            index[c] = uint8_t(palette.size());
            palette.push_back(c);
        }
    const int stride = (w + 3) & ~3;
    std::vector<uint8_t> b;
    bmpHeaders(b, w, h, 8, 256, uint32_t(stride * h));
    for (int i = 0; i < 256; ++i) {
        QRgb c = i < int(palette.size()) ? palette[size_t(i)] : 0;
        b.push_back(uint8_t(qBlue(c)));
        b.push_back(uint8_t(qGreen(c)));
        b.push_back(uint8_t(qRed(c)));
        b.push_back(0);
    }
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x)
            b.push_back(index[img.pixel(x, y) | 0xFF000000u]);
        for (int p = w; p < stride; ++p)
            b.push_back(0);
    }
    return writeFile(path, b);
}

bool encodeJpeg(const std::vector<uint8_t>& rgb, int w, int h, int quality,
                std::vector<uint8_t>& out)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buf, &size);
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.dct_method = JDCT_ISLOW; // the integer DCT gives the same bytes everywhere
    cinfo.optimize_coding = FALSE;
    cinfo.comp_info[0].h_samp_factor = 2;
    cinfo.comp_info[0].v_samp_factor = 2;
    for (int c = 1; c < 3; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(&rgb[size_t(cinfo.next_scanline) * size_t(w) * 3]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    out.assign(buf, buf + size);
    std::free(buf);
    return !out.empty();
}

// ---------------------------------------------------------------------------
// Wood

// One piece of wood. Rings are the intersection of a slightly tilted plane
// with the log's cylinders, which gives the arches of flat-sawn timber.
struct Grain {
    float axis;   // across-grain position of the log's axis
    float depth;  // distance of the cut from the axis at along = 0
    float tilt;   // change of that distance per pixel along the grain
    float ringPx; // width of one year ring
    uint32_t seed;
    Rgb early, late;
    float contrast = 1.0f;
};

Rgb woodAt(float along, float across, const Grain& g, float warp)
{
    float b = across + warp;
    b += 16.0f * (fbm(along / 260.0f, across / 90.0f, g.seed, 3) - 0.5f);
    b += 3.0f * (noise(along / 45.0f, across / 14.0f, g.seed + 11) - 0.5f);

    float z = g.depth + g.tilt * along;
    float r = std::sqrt((b - g.axis) * (b - g.axis) + z * z) / g.ringPx;
    r += 0.7f * (fbm(along / 380.0f, across / 160.0f, g.seed + 23, 2) - 0.5f);
    float f = r - std::floor(r);
    // Each year is different: some latewood bands are strong, some faint.
    float year = 0.35f + 0.65f * hashf(int32_t(std::floor(r)), 7, g.seed + 31);
    float late =
        smoothstep(0.45f, 0.9f, f) * (1.0f - smoothstep(0.92f, 1.0f, f)) * year * g.contrast;

    Rgb c = mix(g.early, g.late, std::min(late, 1.0f));
    // Broad lighter and darker streaks that follow the grain.
    float broad = fbm(along / 520.0f, across / 110.0f, g.seed + 41, 3);
    c = c * (0.86f + 0.28f * broad);
    // Fibres: long thin streaks, then finer ones.
    float fib = noise(along / 28.0f, across * 0.75f, g.seed + 51) - 0.5f;
    float fib2 = noise(along / 7.0f, across * 2.1f, g.seed + 61) - 0.5f;
    c = c * (1.0f + 0.07f * fib * g.contrast + 0.04f * fib2 * g.contrast);
    // Open pores show as short dark dashes, mostly in the latewood.
    float p = noise(along / 4.5f, across * 1.5f, g.seed + 71);
    if (p > 0.8f)
        c = c * (1.0f - (p - 0.8f) * 1.1f * (0.25f + late) * g.contrast);
    return c;
}

struct Knot {
    float x, y, rx, ry;
};

// Bends the grain lines away from the knot so they flow around it.
float knotWarp(float x, float y, const std::vector<Knot>& knots)
{
    float w = 0.0f;
    for (const Knot& k : knots) {
        float dx = x - k.x, dy = y - k.y;
        float g = std::exp(-(dx * dx) / (k.rx * k.rx * 30.0f) - (dy * dy) / (k.ry * k.ry * 12.0f));
        w -= 2.6f * k.ry * dy / (std::fabs(dy) + k.ry * 0.4f) * g;
    }
    return w;
}

Rgb applyKnots(Rgb c, float x, float y, const std::vector<Knot>& knots, uint32_t seed)
{
    for (const Knot& k : knots) {
        float dx = (x - k.x) / k.rx, dy = (y - k.y) / k.ry;
        float e = std::sqrt(dx * dx + dy * dy);
        e *= 1.0f + 0.22f * (noise(std::atan2(dy, dx) * 1.3f + 10.0f, 3.0f, seed) - 0.5f);
        if (e < 2.2f)
            c = c * (1.0f - 0.14f * smoothstep(2.2f, 1.0f, e)); // resin-darkened halo
        // Darker streaks trail along the grain on both sides.
        float tail = std::exp(-dy * dy / 1.8f) * std::exp(-std::fabs(dx) / 5.0f);
        c = c * (1.0f - 0.16f * tail);
        // Grain lines wrap tightly round the knot.
        float ex = dx / 2.4f, eye = std::sqrt(ex * ex + dy * dy);
        if (e > 0.95f && eye < 2.4f) {
            float wrap = (eye - 1.0f) * k.ry / 2.2f + 0.5f * noise(x / 9.0f, y / 4.0f, seed + 9);
            wrap -= std::floor(wrap);
            float line = smoothstep(0.6f, 0.88f, wrap) * (1.0f - smoothstep(0.9f, 1.0f, wrap));
            c = mix(c, Rgb{c.r * 0.78f, c.g * 0.68f, c.b * 0.58f},
                    line * smoothstep(2.4f, 1.1f, eye) * 0.7f);
        }
        if (e < 1.1f) {
            float mottle = fbm(x / 3.0f, y / 3.0f, seed + 5, 2);
            Rgb core =
                mix(hex(0x8E5E36), hex(0x5E381C), smoothstep(0.3f, 0.7f, mottle) * 0.7f + 0.3f * e);
            core = core * (0.85f + 0.3f * noise(x / 2.5f, y / 1.5f, seed + 3));
            core = mix(core, hex(0x3E2412), smoothstep(0.74f, 0.98f, e)); // dark rim
            c = mix(c, core, smoothstep(1.08f, 0.94f, e));
        }
    }
    return c;
}

// ---------------------------------------------------------------------------
// The board photograph

constexpr int kFeldW = 600, kFeldH = 601;
constexpr int kFrame = 17;
constexpr std::array<int, 5> kPinX{53, 182, 311, 440, 569};
constexpr std::array<int, 5> kPinY{43, 172, 301, 430, 559};

struct Nail {
    float x, y, radius;
    float tint; // slight differences in steel and wear
    uint32_t seed;
};

std::vector<Nail> placeNails()
{
    // Hammered in by hand: each sits a little off its mark, and the person
    // who did it tended to hit left of the marks.
    static const int dx[5][5] = {{-3, -6, -2, -5, -4},
                                 {-5, -1, -4, -7, -3},
                                 {-2, -5, -6, -3, -4},
                                 {-6, -3, -4, -1, -5},
                                 {-4, -2, -5, -6, -3}};
    static const int dy[5][5] = {{1, -2, 0, 2, -1},
                                 {-1, 3, -2, 0, 1},
                                 {2, 0, 1, -3, 0},
                                 {0, -1, 2, 1, -2},
                                 {-2, 1, -1, 0, 2}};
    Rng rng(0x4E41494Cull);
    std::vector<Nail> nails;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            Nail n;
            n.x = float(kPinX[size_t(col)] + dx[row][col]) + 0.5f + (rng.uniform() - 0.5f) * 0.6f;
            n.y = float(kPinY[size_t(row)] + dy[row][col]) + 0.5f + (rng.uniform() - 0.5f) * 0.6f;
            n.radius = 5.0f + rng.uniform() * 0.7f;
            n.tint = rng.uniform();
            n.seed = uint32_t(rng.next());
            nails.push_back(n);
        }
    return nails;
}

const Nail& nearestNail(const std::vector<Nail>& nails, float x, float y)
{
    int col = std::clamp(int(std::lround((x - 53.0f) / 129.0f)), 0, 4);
    int row = std::clamp(int(std::lround((y - 43.0f) / 129.0f)), 0, 4);
    return nails[size_t(row * 5 + col)];
}

// How much light the nail takes away from the wood at (x,y): the head's
// shadow falls to the lower right, joined to the nail by the shank's shadow.
float nailShadow(const Nail& n, float x, float y)
{
    const float ox = 4.2f, oy = 3.8f;
    float dx = x - n.x, dy = y - n.y;
    float head = std::sqrt((dx - ox) * (dx - ox) + (dy - oy) * (dy - oy));
    float a = smoothstep(n.radius + 2.8f, n.radius - 2.2f, head);
    float t = std::clamp((dx * ox + dy * oy) / (ox * ox + oy * oy), 0.0f, 1.0f);
    float sx = dx - t * ox, sy = dy - t * oy;
    float shank = smoothstep(3.0f, 0.5f, std::sqrt(sx * sx + sy * sy));
    float d = std::sqrt(dx * dx + dy * dy);
    float contact = d > n.radius ? 0.25f * std::exp(-(d - n.radius) / 1.2f) : 0.0f;
    return std::clamp(1.0f - 0.52f * std::max(a, shank) - contact, 0.0f, 1.0f);
}

// Colour of the steel head at (x,y), or false outside it.
bool nailHead(const Nail& n, float x, float y, Rgb& out)
{
    float dx = x - n.x, dy = y - n.y;
    float d = std::sqrt(dx * dx + dy * dy);
    if (d >= n.radius)
        return false;
    float rho = d / n.radius;
    // Flat-topped head whose edge rolls off.
    float r3 = rho * rho * rho;
    float s = std::min(0.95f, 0.06f * rho + 0.85f * r3 * r3);
    float ux = d > 1e-4f ? dx / d : 0.0f, uy = d > 1e-4f ? dy / d : 0.0f;
    Vec3 nrm{ux * s, uy * s, std::sqrt(1.0f - s * s)};
    // Hammer dents.
    nrm.x += 0.12f * (noise(x * 0.9f, y * 0.9f, n.seed) - 0.5f);
    nrm.y += 0.12f * (noise(x * 0.9f, y * 0.9f, n.seed + 1) - 0.5f);
    nrm = normalize(nrm);

    float diffuse = std::max(0.0f, dot(nrm, kLight));
    Vec3 half = normalize({kLight.x, kLight.y, kLight.z + 1.0f});
    float nh = std::max(0.0f, dot(nrm, half));
    float specular = std::pow(nh, 90.0f);
    float sheen = std::pow(nh, 8.0f);
    // Steel mirrors its surroundings: bright room above-left, the warm
    // wood below-right.
    Vec3 refl{2.0f * nrm.z * nrm.x, 2.0f * nrm.z * nrm.y, 2.0f * nrm.z * nrm.z - 1.0f};
    float sky = std::clamp(0.45f - 1.1f * (refl.x + refl.y), 0.0f, 1.0f);
    Rgb env = mix(hex(0x6A5440), hex(0xC8CCD2), sky);

    Rgb steel = mix(hex(0x82868E), hex(0x8E8A7E), n.tint * 0.7f);
    Rgb c = steel * (0.36f + 0.46f * diffuse) + env * 0.2f;
    c = c + Rgb{230, 232, 236} * (0.1f * sheen) + Rgb{255, 255, 250} * (0.8f * specular);
    c = c * (0.9f + 0.2f * noise(x * 3.0f, y * 3.0f, n.seed + 2)); // fine scratches
    // The rolled edge: dark where it turns away from the light, a thin dark
    // outline all round.
    float away = 0.5f + 0.5f * (ux + uy) * 0.7071f;
    c = mix(c, hex(0x26262A), smoothstep(0.78f, 1.0f, rho) * (0.25f + 0.65f * away));
    c = mix(c, hex(0x2A2A2E), smoothstep(0.9f, 1.0f, rho) * 0.6f);
    out = c;
    return true;
}

// Raised frame of a board of W x H pixels: returns false if (x,y) is on the
// board surface.
bool frameAt(float x, float y, Rgb& out, float W = kFeldW, float H = kFeldH)
{
    const float F = kFrame;
    float d[4] = {y, H - y, x, W - x}; // top, bottom, left, right
    int side = int(std::min_element(d, d + 4) - d);
    float m = d[side];
    if (m >= F)
        return false;
    float m2 = 1e9f;
    for (int i = 0; i < 4; ++i)
        if (i != side)
            m2 = std::min(m2, d[i]);

    static const Grain grains[4] = {
        {-120.0f, 40.0f, 0.04f, 9.0f, 501, hex(0xC48E58), hex(0x8C5A30)},
        {260.0f, 70.0f, -0.03f, 8.0f, 502, hex(0xC08A55), hex(0x88562E)},
        {-90.0f, 55.0f, 0.05f, 10.0f, 503, hex(0xC69058), hex(0x8E5C32)},
        {200.0f, 30.0f, 0.03f, 8.5f, 504, hex(0xC28C56), hex(0x8A582F)},
    };
    float along = side < 2 ? x : y;
    Rgb c = woodAt(along, m, grains[side], 0.0f);

    // Profile across the moulding: rounded outer edge, flat top, chamfer
    // down to the board.
    float t = m / F, slope;
    if (t < 0.38f)
        slope = std::cos(t / 0.38f * 1.5707964f) * 1.5707964f / 0.38f;
    else if (t < 0.62f)
        slope = 0.0f;
    else
        slope = -0.7f / 0.38f;
    const float heightPx = 8.0f;
    float g = slope * heightPx / F; // height change per pixel inwards
    static const float inward[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    Vec3 nrm = normalize({-g * inward[side][0], -g * inward[side][1], 1.0f});
    float shade = dot(nrm, kLight) / kLight.z;
    Vec3 half = normalize({kLight.x, kLight.y, kLight.z + 1.0f});
    float specular = std::pow(std::max(0.0f, dot(nrm, half)), 24.0f) - std::pow(half.z, 24.0f);
    c = c * std::clamp(shade, 0.35f, 1.6f) +
        Rgb{255, 240, 215} * (0.18f * std::max(0.0f, specular));

    if (m < 0.8f)
        c = c * 0.62f; // outer edge turning down
    if (m > F - 0.9f)
        c = c * 0.42f; // gap between frame and board
    if (m2 - m < 0.7f)
        c = c * 0.7f; // mitre joint
    out = c;
    return true;
}

struct Scratch {
    float x0, y0, x1, y1;
};

// A board that has been used in class: fine scratches in the varnish and
// a few specks of dirt.
std::vector<Scratch> makeScratches()
{
    Rng rng(0x5C7A7C4ull);
    std::vector<Scratch> out;
    for (int i = 0; i < 14; ++i) {
        float x = 30 + rng.uniform() * 540, y = 30 + rng.uniform() * 540;
        float a = rng.uniform() * 3.14159f, len = 8 + rng.uniform() * 40;
        out.push_back({x, y, x + std::cos(a) * len, y + std::sin(a) * len});
    }
    return out;
}

Rgb wear(Rgb c, float x, float y)
{
    static const std::vector<Scratch> scratches = makeScratches();
    for (const Scratch& s : scratches) {
        float vx = s.x1 - s.x0, vy = s.y1 - s.y0;
        float t = std::clamp(((x - s.x0) * vx + (y - s.y0) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
        float d = std::hypot(x - s.x0 - t * vx, y - s.y0 - t * vy);
        if (d < 0.9f)
            c = mix(c, Rgb{245, 225, 190}, 0.22f * (1.0f - d / 0.9f) * std::sin(t * 3.14159f));
    }
    int cx = int(std::floor(x / 7.0f)), cy = int(std::floor(y / 7.0f));
    if (hashf(cx, cy, 4242) < 0.006f) {
        float sx = (cx + 0.2f + 0.6f * hashf(cx, cy, 4243)) * 7.0f,
              sy = (cy + 0.2f + 0.6f * hashf(cx, cy, 4244)) * 7.0f;
        float r = 0.5f + 0.7f * hashf(cx, cy, 4245);
        float d = std::hypot(x - sx, y - sy);
        if (d < r)
            c = c * 0.6f;
    }
    return c;
}

Rgb boardAt(float x, float y, const std::vector<Knot>& knots, float W = kFeldW, float H = kFeldH)
{
    // Three glued planks, grain running left to right.
    static const Grain planks[3] = {
        {120.0f, 55.0f, 0.055f, 11.0f, 101, hex(0xE2B87E), hex(0xB07A44)},
        {560.0f, 25.0f, -0.03f, 7.5f, 102, hex(0xE8C28A), hex(0xBA844C)},
        {470.0f, 50.0f, 0.06f, 10.5f, 103, hex(0xD8AA74), hex(0xA46C3A)},
    };
    const float seams[2] = {214.0f, 395.0f};
    int p = y < seams[0] ? 0 : (y < seams[1] ? 1 : 2);
    float along = p == 2 ? W - x : x; // planks are not all laid the same way round
    Rgb c = woodAt(along, y, planks[p], knotWarp(x, y, knots));
    c = applyKnots(c, x, y, knots, 900);
    c = wear(c, x, y);
    for (float s : seams) {
        float d = std::fabs(y - s);
        if (d < 1.2f)
            c = c * (0.78f + 0.18f * d / 1.2f);
    }

    // Shadow of the raised frame along the top and left, and a little
    // darkening in every inner corner.
    const float F = kFrame;
    float dt = y - F, dl = x - F, db = (H - F) - y, dr = (W - F) - x;
    float cast = std::max(1.0f - smoothstep(1.0f, 7.5f, dt), 1.0f - smoothstep(1.0f, 6.5f, dl));
    float ao = std::exp(-std::min(std::min(dt, dl), std::min(db, dr)) / 1.6f);
    return c * ((1.0f - 0.42f * cast) * (1.0f - 0.22f * ao));
}

// The board with its nails, photographed: W x H pixels, R, G, B top-down.
// `nearest` gives the nail nearest a point, whose head and shadow fall there.
template <typename Nearest>
std::vector<uint8_t> photographBoard(int W, int H, const std::vector<Knot>& knots, Nearest nearest,
                                     uint64_t noiseSeed)
{
    std::vector<uint8_t> rgb(size_t(W) * H * 3);
    Rng rng(noiseSeed);
    for (int py = 0; py < H; ++py)
        for (int px = 0; px < W; ++px) {
            const Nail& near = nearest(px + 0.5f, py + 0.5f);
            float cd = std::hypot(px + 0.5f - near.x, py + 0.5f - near.y);
            int ss = cd < near.radius + 2.0f ? 4 : 2; // finer sampling over the round heads
            Rgb acc;
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx) {
                    float x = px + (sx + 0.5f) / ss, y = py + (sy + 0.5f) / ss;
                    Rgb c;
                    if (!frameAt(x, y, c, float(W), float(H))) {
                        c = boardAt(x, y, knots, float(W), float(H));
                        Rgb head;
                        if (nailHead(near, x, y, head))
                            c = head;
                        else
                            c = c * nailShadow(near, x, y);
                    }
                    acc = acc + c;
                }
            Rgb c = acc * (1.0f / float(ss * ss));

            // Lamp and lens: brighter towards the upper left, darker corners.
            float u = px / float(W), v = py / float(H);
            float light = 1.06f - 0.14f * (0.5f * u + 0.5f * v);
            light *= 0.97f + 0.06f * fbm(u * 1.5f, v * 1.5f, 808, 2); // uneven lamp light
            float r2 = (u - 0.45f) * (u - 0.45f) + (v - 0.45f) * (v - 0.45f);
            light *= 1.0f - 0.22f * r2;
            c = c * light;
            // Sensor noise, mostly in brightness.
            float nl = 1.6f * rng.gauss();
            c = c + Rgb{nl + 0.6f * rng.gauss(), nl, nl + 0.6f * rng.gauss()};

            uint8_t* o = &rgb[(size_t(py) * W + px) * 3];
            o[0] = to8(c.r);
            o[1] = to8(c.g);
            o[2] = to8(c.b);
        }
    return rgb;
}

bool makeFeld(const std::string& dir, const std::vector<Nail>& nails)
{
    const std::vector<Knot> knots{{372.0f, 247.0f, 12.0f, 8.0f}, {118.0f, 497.0f, 5.5f, 4.0f}};
    const auto rgb = photographBoard(
        kFeldW, kFeldH, knots,
        [&nails](float x, float y) -> const Nail& { return nearestNail(nails, x, y); }, 0xFE1Dull);
    return writeBmp32TopDown(dir + "/feld.bmp", kFeldW, kFeldH, rgb);
}

// ---------------------------------------------------------------------------
// The other boards: the same wood and frame, 601 x 601 so that they cover
// the whole board image, each with its nails hammered in carefully at its
// pins (within a pixel) and knots of its own that no nail went through.

constexpr int kBoardSide = 601;

bool makeOtherBoard(const std::string& dir, const BoardKind& kind)
{
    const uint64_t seed = 0xB0A4D000ull + uint64_t(kind.number());
    Rng rng(seed);
    std::vector<Nail> nails;
    for (const QPoint pin : kind.pins()) {
        Nail n;
        n.x = float(pin.x()) + 0.5f + (rng.uniform() - 0.5f) * 1.2f;
        n.y = float(pin.y()) + 0.5f + (rng.uniform() - 0.5f) * 1.2f;
        n.radius = 5.0f + rng.uniform() * 0.7f;
        n.tint = rng.uniform();
        n.seed = uint32_t(rng.next());
        nails.push_back(n);
    }
    std::vector<Knot> knots;
    for (int tries = 0; knots.size() < 2 && tries < 1000; ++tries) {
        const Knot k{40.0f + rng.uniform() * 520.0f, 40.0f + rng.uniform() * 520.0f,
                     knots.empty() ? 10.0f + rng.uniform() * 3.0f : 5.0f + rng.uniform(),
                     knots.empty() ? 7.0f + rng.uniform() * 2.0f : 4.0f};
        bool clear = true;
        for (const Nail& n : nails)
            clear = clear && std::hypot(n.x - k.x, n.y - k.y) > 2.6f * k.rx + n.radius;
        if (clear)
            knots.push_back(k);
    }
    const auto nearest = [&nails](float x, float y) -> const Nail& {
        size_t best = 0;
        float bestDistance = 1e9f;
        for (size_t i = 0; i < nails.size(); ++i) {
            const float d =
                (x - nails[i].x) * (x - nails[i].x) + (y - nails[i].y) * (y - nails[i].y);
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        return nails[best];
    };
    const auto rgb = photographBoard(kBoardSide, kBoardSide, knots, nearest, seed ^ 0xFE1Dull);
    QImage image(kBoardSide, kBoardSide, QImage::Format_RGB32);
    for (int y = 0; y < kBoardSide; ++y)
        for (int x = 0; x < kBoardSide; ++x) {
            const uint8_t* c = &rgb[(size_t(y) * kBoardSide + x) * 3];
            image.setPixel(x, y, qRgb(c[0], c[1], c[2]));
        }
    const std::string path = dir + "/" + kind.pictureName().toStdString();
    if (!image.save(QString::fromStdString(path), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool makeOtherBoards(const std::string& dir)
{
    bool ok = true;
    for (const BoardKind* kind : BoardKind::all())
        if (!kind->isStandard())
            ok = makeOtherBoard(dir, *kind) && ok;
    return ok;
}

// ---------------------------------------------------------------------------
// Window background

bool makeBackground(const std::string& dir)
{
    const int W = 320, H = 180;
    struct Stop {
        float t;
        Rgb c;
    };
    const Stop stops[] = {{0.0f, hex(0x84E0F9)},
                          {0.38f, hex(0x6CA1D1)},
                          {0.6f, hex(0x4690B9)},
                          {1.0f, hex(0x4162B3)}};
    struct Blob {
        float x, y, r;
        Rgb add;
    };
    const Blob blobs[] = {
        {0.30f, 0.72f, 0.30f, {14, 18, 16}},  {0.78f, 0.28f, 0.34f, {-12, -8, 4}},
        {0.55f, 0.45f, 0.22f, {-10, 4, -6}},  {0.12f, 0.20f, 0.25f, {8, 6, 2}},
        {0.90f, 0.85f, 0.28f, {-6, -10, -4}},
    };
    std::vector<Rgb> img(size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float u = x / float(W - 1), v = y / float(H - 1);
            float t = std::clamp(0.58f * u + 0.42f * v, 0.0f, 1.0f);
            t = std::clamp(t + 0.06f * (fbm(u * 2.0f, v * 2.0f, 77, 2) - 0.5f), 0.0f, 1.0f);
            size_t i = 0;
            while (i + 2 < std::size(stops) && t > stops[i + 1].t)
                ++i;
            float k = smoothstep(stops[i].t, stops[i + 1].t, t);
            Rgb c = mix(stops[i].c, stops[i + 1].c, k);
            for (const Blob& b : blobs) {
                float dx = (u - b.x) * 16.0f / 9.0f, dy = v - b.y;
                c = c + b.add * std::exp(-(dx * dx + dy * dy) / (b.r * b.r));
            }
            img[size_t(y) * W + x] = c;
        }
    // Pull the mean onto the intended overall tone, fading the correction
    // out towards the corners so the end colours stay where they are.
    const Rgb target = hex(0x5797C9);
    for (int pass = 0; pass < 3; ++pass) {
        Rgb mean;
        for (const Rgb& c : img)
            mean = mean + Rgb{std::clamp(c.r, 0.f, 255.f), std::clamp(c.g, 0.f, 255.f),
                              std::clamp(c.b, 0.f, 255.f)};
        mean = mean * (1.0f / float(img.size()));
        Rgb delta = target + mean * -1.0f;
        float wsum = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                float u = x / float(W - 1) - 0.5f, v = y / float(H - 1) - 0.5f;
                wsum += std::exp(-(u * u + v * v) * 3.0f);
            }
        float scale = float(img.size()) / wsum;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                float u = x / float(W - 1) - 0.5f, v = y / float(H - 1) - 0.5f;
                Rgb& c = img[size_t(y) * W + x];
                c = c + delta * (scale * std::exp(-(u * u + v * v) * 3.0f));
            }
    }
    // A touch of triangular dither keeps the smooth ramps free of banding.
    std::vector<uint8_t> rgb(size_t(W) * H * 3);
    Rng dither(0xB1u);
    for (size_t i = 0; i < img.size(); ++i) {
        float dz = 0.7f * (dither.uniform() - dither.uniform());
        img[i] = img[i] + Rgb{dz, dz, dz};
        rgb[i * 3] = to8(img[i].r);
        rgb[i * 3 + 1] = to8(img[i].g);
        rgb[i * 3 + 2] = to8(img[i].b);
    }
    // The window should load quickly: pick the quality that lands nearest
    // to about 4.3 KB.
    const long want = 4275;
    std::vector<uint8_t> best, jpg;
    int bestQ = 0;
    for (int q = 30; q <= 98; ++q) {
        if (!encodeJpeg(rgb, W, H, q, jpg))
            return false;
        if (best.empty() ||
            std::labs(long(jpg.size()) - want) < std::labs(long(best.size()) - want)) {
            best = jpg;
            bestQ = q;
        }
    }
    std::printf("background.jpg: quality %d, %zu bytes\n", bestQ, best.size());
    return writeFile(dir + "/background.jpg", best);
}

// ---------------------------------------------------------------------------
// Icon

// The miniature board, in pin units (column, row).
using Shape = std::vector<QPoint>;
const Shape kTriangle{{0, 0}, {2, 0}, {0, 2}};
const Shape kHexagon{{1, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 2}, {1, 2}};
const Shape kTrapezoid{{0, 3}, {2, 3}, {2, 4}, {1, 4}};
const QColor kPink(0xBF, 0x97, 0x97);
const QColor kRed(0xD0, 0x1E, 0x1E);
const QColor kYellow(0xF4, 0xC8, 0x00);
const QColor kBlue(0x1E, 0x48, 0xC8);
const QColor kPin(0x36, 0x26, 0x26);

void plotLine(QImage& img, QPoint a, QPoint b, QRgb c)
{
    int dx = std::abs(b.x() - a.x()), dy = -std::abs(b.y() - a.y());
    int sx = a.x() < b.x() ? 1 : -1, sy = a.y() < b.y() ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if (img.rect().contains(a))
            img.setPixel(a, c);
        if (a == b)
            break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            a.rx() += sx;
        }
        if (e2 <= dx) {
            err += dx;
            a.ry() += sy;
        }
    }
}

// Small sizes: every band and pin on whole pixels so nothing goes muddy.
QImage drawIconPixel(int size)
{
    struct Layout {
        int size, first, step;
        bool crossPins;
    };
    static const Layout layouts[] = {
        {16, 2, 3, false}, {22, 3, 4, false}, {24, 2, 5, true}, {32, 2, 7, true}};
    const Layout* l = nullptr;
    for (const Layout& cand : layouts)
        if (cand.size == size)
            l = &cand;
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(kPink);
    auto at = [&](QPoint p) {
        return QPoint(l->first + p.x() * l->step, l->first + p.y() * l->step);
    };
    auto band = [&](const Shape& s, QColor c) {
        for (size_t i = 0; i < s.size(); ++i)
            plotLine(img, at(s[i]), at(s[(i + 1) % s.size()]), c.rgb());
    };
    band(kTrapezoid, kBlue);
    band(kHexagon, kYellow);
    band(kTriangle, kRed);
    const QRgb pin = kPin.rgb();
    const QRgb pinEdge = QColor(0x5E, 0x46, 0x46).rgb();
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            QPoint p = at({c, r});
            if (l->crossPins) {
                for (QPoint o : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                    if (img.rect().contains(p + o) && img.pixel(p + o) == kPink.rgb())
                        img.setPixel(p + o, pinEdge);
            }
            img.setPixel(p, pin);
        }
    return img;
}

// Larger sizes: the same board drawn smooth, with band width and pin size
// following the icon size.
QImage drawIconSmooth(int size)
{
    const qreal S = size;
    const qreal step = S * 0.207, first = (S - 4 * step) / 2;
    const qreal bandW = std::max<qreal>(1.4, S / 42.0);
    const qreal pinR = std::max<qreal>(1.8, S / 30.0);
    auto at = [&](QPoint p) { return QPointF(first + p.x() * step, first + p.y() * step); };
    auto poly = [&](const Shape& s) {
        QPolygonF q;
        for (QPoint p : s)
            q << at(p);
        return q;
    };

    QImage img(size, size, QImage::Format_RGB32);
    img.fill(kPink);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // A slightly darker rim hints at the board's frame.
    const qreal rim = std::max<qreal>(1.0, S / 48.0);
    p.setPen(QPen(kPink.darker(118), rim));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rim / 2, rim / 2, S - rim, S - rim));

    const std::pair<const Shape*, QColor> bands[] = {
        {&kTrapezoid, kBlue}, {&kHexagon, kYellow}, {&kTriangle, kRed}};
    if (size >= 64) {
        const qreal off = bandW * 0.6;
        p.setPen(QPen(QColor(60, 30, 30, 60), bandW, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const auto& b : bands)
            p.drawPolygon(poly(*b.first).translated(off, off));
    }
    for (const auto& b : bands) {
        p.setPen(QPen(b.second, bandW, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolygon(poly(*b.first));
    }
    p.setPen(Qt::NoPen);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            QPointF centre = at({c, r});
            if (size >= 64) {
                QRadialGradient g(centre - QPointF(pinR * 0.35, pinR * 0.35), pinR * 1.3);
                g.setColorAt(0.0, QColor(0x8E, 0x80, 0x80));
                g.setColorAt(0.5, kPin);
                g.setColorAt(1.0, kPin.darker(140));
                p.setBrush(g);
            } else {
                p.setBrush(kPin);
            }
            p.drawEllipse(centre, pinR, pinR);
        }
    return img;
}

QImage drawIcon(int size)
{
    return size <= 32 ? drawIconPixel(size) : drawIconSmooth(size);
}

bool makeIcons(const std::string& dir)
{
    bool ok = writeBmp8(dir + "/icon32.bmp", drawIcon(32));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        std::string path = dir + "/icons/pinnwerk-" + std::to_string(size) + ".png";
        if (!drawIcon(size).save(QString::fromStdString(path), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    return ok;
}

// ---------------------------------------------------------------------------
// Worksheet board: pale wood so it prints light, with black pins.

bool makeProtocolBoard(const std::string& dir)
{
    const int S = 100;
    const Grain pale{150.0f, 60.0f, 0.05f, 30.0f, 301, hex(0xF2E4CA), hex(0xDCC39A), 0.7f};
    QImage img(S, S, QImage::Format_RGB32);
    const int ss = 4;
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            Rgb acc;
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx) {
                    float fx = x + (sx + 0.5f) / ss, fy = y + (sy + 0.5f) / ss;
                    Rgb c = woodAt(fx * 3.0f, fy * 3.0f, pale, 0.0f);
                    // Pins on the 10, 30, 50, 70, 90 pixel centres.
                    float px = std::round((fx - 10.5f) / 20.0f),
                          py = std::round((fy - 10.5f) / 20.0f);
                    px = std::clamp(px, 0.0f, 4.0f) * 20.0f + 10.5f;
                    py = std::clamp(py, 0.0f, 4.0f) * 20.0f + 10.5f;
                    if (std::hypot(fx - px, fy - py) < 3.4f)
                        c = hex(0x141414);
                    acc = acc + c;
                }
            Rgb c = acc * (1.0f / (ss * ss));
            img.setPixel(x, y, qRgb(to8(c.r), to8(c.g), to8(c.b)));
        }
    std::string path = dir + "/protocol_board.png";
    if (!img.save(QString::fromStdString(path), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <outdir>\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string dir = argv[1];
    for (const char* folder : {"/icons", "/boards"})
        if (!QDir().mkpath(QString::fromStdString(dir + folder))) {
            std::fprintf(stderr, "cannot create %s%s\n", dir.c_str(), folder);
            return 1;
        }

    const std::vector<Nail> nails = placeNails();
    bool ok = makeFeld(dir, nails);
    ok = makeBackground(dir) && ok;
    ok = makeIcons(dir) && ok;
    ok = makeProtocolBoard(dir) && ok;
    ok = makeOtherBoards(dir) && ok;
    return ok ? 0 : 1;
}
