#include "engine/soft_renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied, 0..1
};

int wrapIndex(int i, int n, bool repeat) {
    if (repeat) {
        i %= n;
        return i < 0 ? i + n : i;
    }
    return std::clamp(i, 0, n - 1);
}

inline __attribute__((always_inline)) Rgba texel(const Image& im, int x, int y) {
    const uint8_t* p = &im.pixels[(size_t(y) * size_t(im.width) + size_t(x)) * 4];
    float a = p[3] * (1.0f / 255.0f);
    float k = a * (1.0f / 255.0f);
    return {p[0] * k, p[1] * k, p[2] * k, a};
}

// Filtering runs on premultiplied colour so transparent texels do not bleed their colour.
Rgba sample(const Image& im, const TextureParams& params, double u, double v) {
    if (params.repeat) {
        u -= std::floor(u);
        v -= std::floor(v);
    } else {
        u = std::clamp(u, -1.0, 2.0);
        v = std::clamp(v, -1.0, 2.0);
    }
    if (!std::isfinite(u) || !std::isfinite(v)) return {};
    double tx = u * im.width, ty = v * im.height;
    if (!params.linear) {
        int x = wrapIndex(int(std::floor(tx)), im.width, params.repeat);
        int y = wrapIndex(int(std::floor(ty)), im.height, params.repeat);
        return texel(im, x, y);
    }
    double fx = tx - 0.5, fy = ty - 0.5;
    double x0f = std::floor(fx), y0f = std::floor(fy);
    float ax = float(fx - x0f), ay = float(fy - y0f);
    int x0 = int(x0f), y0 = int(y0f);
    int xa = wrapIndex(x0, im.width, params.repeat), xb = wrapIndex(x0 + 1, im.width, params.repeat);
    int ya = wrapIndex(y0, im.height, params.repeat), yb = wrapIndex(y0 + 1, im.height, params.repeat);
    Rgba p00 = texel(im, xa, ya), p10 = texel(im, xb, ya), p01 = texel(im, xa, yb), p11 = texel(im, xb, yb);
    auto mix = [](const Rgba& p, const Rgba& q, float t) {
        return Rgba{p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    };
    return mix(mix(p00, p10, ax), mix(p01, p11, ax), ay);
}

uint8_t toByte(float v) { return uint8_t(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f)); }

// Source (premultiplied) over destination (straight), result straight.
void blend(uint8_t* d, const Rgba& s) {
    if (s.a <= 0) return;
    if (d[3] == 255) {  // opaque below: no division
        float k = 1.0f - s.a;
        d[0] = toByte(s.r + d[0] * (1.0f / 255.0f) * k);
        d[1] = toByte(s.g + d[1] * (1.0f / 255.0f) * k);
        d[2] = toByte(s.b + d[2] * (1.0f / 255.0f) * k);
        return;
    }
    float da = d[3] * (1.0f / 255.0f);
    float keep = da * (1.0f - s.a);
    float oa = s.a + keep;
    if (oa <= 0) {
        d[0] = d[1] = d[2] = d[3] = 0;
        return;
    }
    float inv = 1.0f / oa;
    float k = keep * (1.0f / 255.0f);
    d[0] = toByte((s.r + d[0] * k) * inv);
    d[1] = toByte((s.g + d[1] * k) * inv);
    d[2] = toByte((s.b + d[2] * k) * inv);
    d[3] = toByte(oa);
}

double edge(double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// The same value, bit for bit negated, whichever way round a shared edge is walked.
double edgeCanon(double ax, double ay, double bx, double by, double px, double py) {
    if (ax < bx || (ax == bx && ay < by)) return edge(ax, ay, bx, by, px, py);
    return -edge(bx, by, ax, ay, px, py);
}

// Tie rule for pixel centres exactly on an edge: exactly one of two triangles sharing it owns them.
bool ownsEdge(double ax, double ay, double bx, double by) {
    double dy = by - ay, dx = bx - ax;
    return dy > 0 || (dy == 0 && dx < 0);
}

}  // namespace

struct SoftRenderer::Paint {
    const Image* image = nullptr;  // none: solid
    TextureParams params;
    float r = 1, g = 1, b = 1, a = 1;
};

SoftRenderer::SoftRenderer(int width, int height, Size design) : image_(width, height, {0, 0, 0, 255}) {
    setDesign(design);
}

void SoftRenderer::setDesign(Size design) {
    viewport_ = Viewport::fit(design, image_.width, image_.height);
    const Rect& p = viewport_.pixels;
    clipX0_ = std::clamp(int(std::lround(p.minX())), 0, image_.width);
    clipY0_ = std::clamp(int(std::lround(p.minY())), 0, image_.height);
    clipX1_ = std::clamp(int(std::lround(p.maxX())), 0, image_.width);
    clipY1_ = std::clamp(int(std::lround(p.maxY())), 0, image_.height);
}

void SoftRenderer::clear(Color4 c) {
    for (size_t i = 0; i + 3 < image_.pixels.size(); i += 4) {
        image_.pixels[i] = c.r;
        image_.pixels[i + 1] = c.g;
        image_.pixels[i + 2] = c.b;
        image_.pixels[i + 3] = c.a;
    }
}

void SoftRenderer::draw(const DrawList& list) {
    for (const auto& q : list.quads()) drawQuad(q);
}

void SoftRenderer::drawQuad(const Quad& q) {
    if (q.color.a == 0) return;
    Paint paint;
    if (q.texture) {
        const Image& im = q.texture->image();
        if (im.empty() || im.pixels.size() < size_t(im.width) * size_t(im.height) * 4) return;
        paint.image = &im;
        paint.params = q.texture->params;
    }
    paint.r = q.color.r / 255.0f;
    paint.g = q.color.g / 255.0f;
    paint.b = q.color.b / 255.0f;
    paint.a = q.color.a / 255.0f;
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = viewport_.toPixel(q.corner[i]);
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        v[i] = {p.x, p.y, q.uv[i].x, q.uv[i].y};
    }
    // Corners: bottom-left, bottom-right, top-left, top-right.
    drawTriangle(v[0], v[1], v[2], paint);
    drawTriangle(v[1], v[3], v[2], paint);
}

void SoftRenderer::drawTriangle(Vertex a, Vertex b, Vertex c, const Paint& paint) {
    double area = edge(a.x, a.y, b.x, b.y, c.x, c.y);
    if (std::abs(area) < 1e-12) return;
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    // Clamped as doubles first: far-off corners must not overflow the conversion.
    auto clampTo = [](double v, int lo, int hi) { return int(std::clamp(v, double(lo), double(hi))); };
    int x0 = clampTo(std::floor(std::min({a.x, b.x, c.x})), clipX0_, clipX1_);
    int x1 = clampTo(std::ceil(std::max({a.x, b.x, c.x})), clipX0_, clipX1_);
    int y0 = clampTo(std::floor(std::min({a.y, b.y, c.y})), clipY0_, clipY1_);
    int y1 = clampTo(std::ceil(std::max({a.y, b.y, c.y})), clipY0_, clipY1_);
    if (x0 >= x1 || y0 >= y1) return;
    bool own0 = ownsEdge(b.x, b.y, c.x, c.y), own1 = ownsEdge(c.x, c.y, a.x, a.y),
         own2 = ownsEdge(a.x, a.y, b.x, b.y);
    double inv = 1.0 / area;
    const Vertex* ev[3][2] = {{&b, &c}, {&c, &a}, {&a, &b}};
    for (int y = y0; y < y1; ++y) {
        double py = y + 0.5;
        // Narrow the row to where every edge is non-negative (a pixel of slack each side; the
        // exact test below decides).
        double lo = x0, hi = x1;
        for (auto& e : ev) {
            double ax = e[0]->x, ay = e[0]->y, bx = e[1]->x, by = e[1]->y;
            double slope = -(by - ay);             // change of the edge value per pixel in x
            double w0 = edge(ax, ay, bx, by, x0 + 0.5, py);
            if (slope > 0) lo = std::max(lo, x0 + 0.5 - w0 / slope - 1);
            else if (slope < 0) hi = std::min(hi, x0 + 0.5 - w0 / slope + 1);
            else if (w0 < 0) lo = hi;
        }
        int xs = int(std::clamp(std::floor(lo), double(x0), double(x1)));
        int xe = int(std::clamp(std::ceil(hi), double(x0), double(x1)));
        uint8_t* row = &image_.pixels[(size_t(y) * size_t(image_.width) + size_t(xs)) * 4];
        for (int x = xs; x < xe; ++x, row += 4) {
            double px = x + 0.5;
            double w0 = edgeCanon(b.x, b.y, c.x, c.y, px, py);
            if (w0 < 0) continue;
            double w1 = edgeCanon(c.x, c.y, a.x, a.y, px, py);
            if (w1 < 0) continue;
            double w2 = edgeCanon(a.x, a.y, b.x, b.y, px, py);
            if (w2 < 0) continue;
            if ((w0 == 0 && !own0) || (w1 == 0 && !own1) || (w2 == 0 && !own2)) continue;
            Rgba s{1, 1, 1, 1};
            if (paint.image) {
                double l0 = w0 * inv, l1 = w1 * inv, l2 = w2 * inv;
                double u = l0 * a.u + l1 * b.u + l2 * c.u;
                double v = l0 * a.v + l1 * b.v + l2 * c.v;
                s = sample(*paint.image, paint.params, u, v);
            }
            s.r *= paint.r * paint.a;
            s.g *= paint.g * paint.a;
            s.b *= paint.b * paint.a;
            s.a *= paint.a;
            blend(row, s);
        }
    }
}

Image renderImage(const DrawList& list, int width, int height, Size design, Color4 background) {
    SoftRenderer r(width, height, design);
    r.clear(background);
    r.draw(list);
    return r.image();
}

}  // namespace engine
