#include "engine/soft_renderer.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <cstring>
#include <thread>

namespace engine {

namespace {

struct PixmanUnref {
    void operator()(pixman_image_t* image) const {
        if (image) pixman_image_unref(image);
    }
};
using PixmanImage = std::unique_ptr<pixman_image_t, PixmanUnref>;

// Working pixels are premultiplied 32-bit ARGB words, the format pixman's fast paths are made for.
constexpr pixman_format_code_t kFormat = PIXMAN_a8r8g8b8;

inline uint32_t mulDiv255(uint32_t a, uint32_t b) {
    uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

inline uint32_t premultiplied(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (a == 255) return 0xff000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    return uint32_t(a) << 24 | mulDiv255(r, a) << 16 | mulDiv255(g, a) << 8 | mulDiv255(b, a);
}

// Straight RGBA bytes to premultiplied ARGB words; branch-free so the compiler can vectorise it.
void premultiplyRow(const uint8_t* in, uint32_t* out, int n) {
    for (int i = 0; i < n; ++i) {
        uint32_t r = in[4 * i], g = in[4 * i + 1], b = in[4 * i + 2], a = in[4 * i + 3];
        out[i] = a << 24 | mulDiv255(r, a) << 16 | mulDiv255(g, a) << 8 | mulDiv255(b, a);
    }
}

pixman_color_t colour16(double r, double g, double b, double a) {
    auto c = [](double v) { return uint16_t(std::lround(std::clamp(v, 0.0, 1.0) * 65535.0)); };
    return {c(r), c(g), c(b), c(a)};
}

PixmanImage solid(double r, double g, double b, double a) {
    pixman_color_t c = colour16(r, g, b, a);
    return PixmanImage(pixman_image_create_solid_fill(&c));
}

// The premultiplied copy of a texture that the renderer samples, with a few tinted variants (a tint
// multiplies the colour, so a tinted copy is made once and reused while the tint stays).
// Each copy has a one-texel border repeating its edge: sampled without repeat, the border gives the
// clamped edge of an unrepeated texture at the cost of the library's cheapest affine fetch; the
// inside alone serves textures that repeat.
struct SoftTexture {
    struct Copy {
        std::vector<uint32_t> bits;  // (width + 2) x (height + 2)
        PixmanImage padded;
    };
    struct Tinted {
        uint32_t tint = 0;
        uint64_t lastUse = 0;
        Copy copy;
    };
    static constexpr size_t kMaxTints = 128;

    int width = 0, height = 0;
    Copy base;
    std::vector<Tinted> tinted;
    uint64_t clock = 0;

    explicit SoftTexture(const Image& im) : width(im.width), height(im.height) {
        int pw = width + 2;
        base.bits.resize(size_t(pw) * size_t(height + 2));
        const uint8_t* p = im.pixels.data();
        for (int y = 0; y < height; ++y, p += size_t(width) * 4) {
            uint32_t* row = &base.bits[size_t(y + 1) * size_t(pw)];
            premultiplyRow(p, row + 1, width);
            row[0] = row[1];
            row[width + 1] = row[width];
        }
        std::copy_n(&base.bits[size_t(pw)], pw, base.bits.begin());
        std::copy_n(&base.bits[size_t(height) * size_t(pw)], pw, &base.bits[size_t(height + 1) * size_t(pw)]);
        wrap(base);
    }

    void wrap(Copy& c) const {
        int pw = width + 2;
        c.padded.reset(pixman_image_create_bits(kFormat, pw, height + 2, c.bits.data(), pw * 4));
    }

    Copy& withTint(Color4 c) {
        if (c.r == 255 && c.g == 255 && c.b == 255) return base;
        uint32_t key = uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
        ++clock;
        for (auto& t : tinted)
            if (t.tint == key) {
                t.lastUse = clock;
                return t.copy;
            }
        Tinted* slot = nullptr;
        if (tinted.size() < kMaxTints) {
            slot = &tinted.emplace_back();
        } else {
            slot = &*std::min_element(tinted.begin(), tinted.end(),
                                      [](const Tinted& a, const Tinted& b) { return a.lastUse < b.lastUse; });
        }
        slot->tint = key;
        slot->lastUse = clock;
        slot->copy.bits.assign(base.bits.size(), 0);
        wrap(slot->copy);
        // Each channel times its tint; alpha kept (a component-alpha mask multiplies per channel).
        PixmanImage mask = solid(c.r / 255.0, c.g / 255.0, c.b / 255.0, 1.0);
        pixman_image_set_component_alpha(mask.get(), 1);
        pixman_image_composite32(PIXMAN_OP_SRC, base.padded.get(), mask.get(), slot->copy.padded.get(), 0, 0, 0, 0, 0,
                                 0, width + 2, height + 2);
        return slot->copy;
    }
};

SoftTexture& softCopyOf(const Texture& t) {
    Texture::Derived& d = t.derived();
    if (!d.data || d.version != t.version()) {
        d.data = std::make_shared<SoftTexture>(t.image());
        d.version = t.version();
    }
    return *static_cast<SoftTexture*>(d.data.get());
}

double edge(double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// The same value, bit for bit negated, whichever way round a shared edge is walked.
double edgeCanon(double ax, double ay, double bx, double by, double px, double py) {
    if (ax < bx || (ax == bx && ay < by)) return edge(ax, ay, bx, by, px, py);
    return -edge(bx, by, ax, ay, px, py);
}

// Tie rule for pixel centres exactly on an edge: exactly one of two polygons sharing it owns them.
bool ownsEdge(double ax, double ay, double bx, double by) {
    double dy = by - ay, dx = bx - ax;
    return dy > 0 || (dy == 0 && dx < 0);
}

}  // namespace

// One polygon of a quad, ready to draw: its corners in pixels and where its colour comes from.
struct SoftRenderer::Piece {
    Vertex poly[4];
    int n = 0;
    uint8_t opacity = 255;
    // Texture source (none: `solid`, premultiplied): the pixels, the texel mapping relative to
    // (ox, oy), and the sampling.
    const uint32_t* bits = nullptr;
    int width = 0, height = 0, stride = 0;
    pixman_transform_t mapping{};
    pixman_filter_t filter = PIXMAN_FILTER_NEAREST;
    pixman_repeat_t repeat = PIXMAN_REPEAT_NONE;
    pixman_color_t solid{};
    int ox = 0, oy = 0;
};

// What one worker needs of its own: the rows it may touch and scratch for their spans.
struct SoftRenderer::Strip {
    int y0 = 0, y1 = 0;
    std::vector<int> spanStart, spanEnd;
    int boxX0 = 0, boxY0 = 0, boxX1 = 0, boxY1 = 0;
    bool rectangle = false;
};

struct SoftRenderer::Surface {
    std::vector<uint32_t> frame;  // premultiplied ARGB, rows top to bottom
    PixmanImage frameImage;
    std::vector<uint8_t> mask;    // coverage times opacity; kept all zero between polygons
    int maskStride = 0;
    PixmanImage maskImage;
    std::vector<Piece> pieces;
};

SoftRenderer::SoftRenderer(int width, int height, Size design)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), surface_(std::make_unique<Surface>()) {
    Surface& s = *surface_;
    s.frame.assign(size_t(width_) * size_t(height_), 0xff000000u);
    s.frameImage.reset(pixman_image_create_bits(kFormat, width_, height_, s.frame.data(), width_ * 4));
    s.maskStride = (width_ + 3) & ~3;
    s.mask.assign(size_t(s.maskStride) * size_t(height_), 0);
    s.maskImage.reset(pixman_image_create_bits(PIXMAN_a8, width_, height_, reinterpret_cast<uint32_t*>(s.mask.data()),
                                               s.maskStride));
    threads_ = int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    setDesign(design);
}

SoftRenderer::~SoftRenderer() = default;

void SoftRenderer::setDesign(Size design) {
    viewport_ = Viewport::fit(design, width_, height_);
    const Rect& p = viewport_.pixels;
    clipX0_ = std::clamp(int(std::lround(p.minX())), 0, width_);
    clipY0_ = std::clamp(int(std::lround(p.minY())), 0, height_);
    clipX1_ = std::clamp(int(std::lround(p.maxX())), 0, width_);
    clipY1_ = std::clamp(int(std::lround(p.maxY())), 0, height_);
}

void SoftRenderer::setThreads(int n) { threads_ = std::clamp(n, 1, 16); }

void SoftRenderer::clear(Color4 c) {
    std::fill(surface_->frame.begin(), surface_->frame.end(), premultiplied(c.r, c.g, c.b, c.a));
    imageStale_ = true;
}

void SoftRenderer::drawQuad(const Quad& q) {
    surface_->pieces.clear();
    prepare(q);
    Strip all;
    all.y0 = clipY0_;
    all.y1 = clipY1_;
    for (const Piece& p : surface_->pieces) composite(p, all);
    imageStale_ = true;
}

void SoftRenderer::draw(const DrawList& list) {
    Surface& s = *surface_;
    s.pieces.clear();
    for (const auto& q : list.quads()) prepare(q);
    imageStale_ = true;
    if (s.pieces.empty() || clipY0_ >= clipY1_) return;
    // Rows are split into strips that workers take in turn; each pixel is drawn by one worker in
    // list order, so the picture is the same whatever the number of threads.
    const int rows = clipY1_ - clipY0_;
    const int workers = s.pieces.size() < 16 || rows < 64 ? 1 : threads_;
    const int strips = workers == 1 ? 1 : std::min(rows / 16, workers * 4);
    std::atomic<int> next{0};
    auto work = [&] {
        Strip strip;
        for (int k = next++; k < strips; k = next++) {
            strip.y0 = clipY0_ + int(int64_t(rows) * k / strips);
            strip.y1 = clipY0_ + int(int64_t(rows) * (k + 1) / strips);
            for (const Piece& p : s.pieces) composite(p, strip);
        }
    };
    if (workers == 1) {
        work();
        return;
    }
    std::vector<std::jthread> pool;
    pool.reserve(size_t(workers - 1));
    for (int i = 1; i < workers; ++i) pool.emplace_back(work);
    work();
}

const Image& SoftRenderer::image() const {
    if (!imageStale_) return image_;
    if (image_.width != width_ || image_.height != height_) image_ = Image(width_, height_);
    const uint32_t* src = surface_->frame.data();
    uint8_t* out = image_.pixels.data();
    const size_t n = surface_->frame.size();
    // Opaque pixels (nearly all of a frame) only change byte order; the rest are divided after.
    uint32_t allAlpha = 0xff;
    for (size_t i = 0; i < n; ++i) {
        uint32_t p = src[i];
        out[4 * i] = uint8_t(p >> 16);
        out[4 * i + 1] = uint8_t(p >> 8);
        out[4 * i + 2] = uint8_t(p);
        out[4 * i + 3] = uint8_t(p >> 24);
        allAlpha &= p >> 24;
    }
    if (allAlpha != 0xff) {
        for (size_t i = 0; i < n; ++i) {
            uint8_t* o = out + 4 * i;
            uint32_t a = o[3];
            if (a == 255 || a == 0) continue;
            for (int k = 0; k < 3; ++k) o[k] = uint8_t(std::min<uint32_t>(255, (o[k] * 255u + a / 2) / a));
        }
    }
    imageStale_ = false;
    return image_;
}

void SoftRenderer::prepare(const Quad& q) {
    if (q.color.a == 0 || !surface_->frameImage || !surface_->maskImage) return;
    if (q.texture) {
        const Image& im = q.texture->image();
        if (im.empty() || im.pixels.size() < size_t(im.width) * size_t(im.height) * 4) return;
    }
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = viewport_.toPixel(q.corner[i]);
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        v[i] = {p.x, p.y, q.uv[i].x, q.uv[i].y};
    }
    // Corners: bottom-left, bottom-right, top-left, top-right. A parallelogram with an affine
    // texture mapping (every quad the nodes make) is one polygon; anything else is two triangles.
    auto off = [](double a, double b) { return std::abs(a - b) > 1e-6 * (1 + std::abs(a)); };
    bool affine = !off(v[3].x, v[1].x + v[2].x - v[0].x) && !off(v[3].y, v[1].y + v[2].y - v[0].y) &&
                  !off(v[3].u, v[1].u + v[2].u - v[0].u) && !off(v[3].v, v[1].v + v[2].v - v[0].v);
    if (affine) {
        Vertex poly[4] = {v[0], v[1], v[3], v[2]};
        addPiece(q, poly, 4, v);
    } else {
        Vertex t1[3] = {v[0], v[1], v[2]}, t2[3] = {v[1], v[3], v[2]};
        addPiece(q, t1, 3, t1);
        addPiece(q, t2, 3, t2);
    }
}

// `from` gives three corners (origin, +u, +v) that fix the texture mapping.
void SoftRenderer::addPiece(const Quad& q, const Vertex* poly, int n, const Vertex* from) {
    Piece p;
    std::copy_n(poly, n, p.poly);
    p.n = n;
    p.opacity = q.color.a;
    double minX = poly[0].x, minY = poly[0].y;
    for (int i = 1; i < n; ++i) {
        minX = std::min(minX, poly[i].x);
        minY = std::min(minY, poly[i].y);
    }
    p.ox = int(std::clamp(std::floor(minX), double(clipX0_), double(clipX1_)));
    p.oy = int(std::clamp(std::floor(minY), double(clipY0_), double(clipY1_)));
    if (!q.texture) {
        p.solid = colour16(q.color.r / 255.0, q.color.g / 255.0, q.color.b / 255.0, 1.0);  // opacity rides in the mask
        surface_->pieces.push_back(p);
        return;
    }
    SoftTexture& tex = softCopyOf(*q.texture);
    // Texel position = M * (pixel - origin) + t, from the three corners.
    const Vertex &a = from[0], &b = from[1], &c = from[2];
    double px1 = b.x - a.x, py1 = b.y - a.y, px2 = c.x - a.x, py2 = c.y - a.y;
    double det = px1 * py2 - px2 * py1;
    if (!(std::abs(det) > 1e-12)) return;
    double tu1 = (b.u - a.u) * tex.width, tv1 = (b.v - a.v) * tex.height;
    double tu2 = (c.u - a.u) * tex.width, tv2 = (c.v - a.v) * tex.height;
    double m00 = (tu1 * py2 - tu2 * py1) / det, m01 = (tu2 * px1 - tu1 * px2) / det;
    double m10 = (tv1 * py2 - tv2 * py1) / det, m11 = (tv2 * px1 - tv1 * px2) / det;
    double tx = a.u * tex.width - (m00 * (a.x - p.ox) + m01 * (a.y - p.oy));
    double ty = a.v * tex.height - (m10 * (a.x - p.ox) + m11 * (a.y - p.oy));
    const bool repeat = q.texture->params.repeat;
    if (repeat) {  // whole periods change nothing; keep the fixed-point range small
        tx -= std::floor(tx / tex.width) * tex.width;
        ty -= std::floor(ty / tex.height) * tex.height;
    } else {  // the padded copy starts one texel up and left
        tx += 1;
        ty += 1;
    }
    pixman_f_transform ft;
    pixman_f_transform_init_identity(&ft);
    ft.m[0][0] = m00;
    ft.m[0][1] = m01;
    ft.m[0][2] = tx;
    ft.m[1][0] = m10;
    ft.m[1][1] = m11;
    ft.m[1][2] = ty;
    if (!pixman_transform_from_pixman_f_transform(&p.mapping, &ft)) {
        // A mapping beyond the fixed-point range (a quad squeezed below a pixel): its corner's colour.
        const Color4 t = q.texture->image().at(std::clamp(int(a.u * tex.width), 0, tex.width - 1),
                                               std::clamp(int(a.v * tex.height), 0, tex.height - 1));
        double k = t.a / 255.0 / 65025.0;
        p.solid = colour16(t.r * q.color.r * k, t.g * q.color.g * k, t.b * q.color.b * k, t.a / 255.0);
        surface_->pieces.push_back(p);
        return;
    }
    const SoftTexture::Copy& copy = tex.withTint(q.color);
    int pw = tex.width + 2;
    p.stride = pw * 4;
    if (repeat) {
        p.bits = copy.bits.data() + pw + 1;
        p.width = tex.width;
        p.height = tex.height;
        p.repeat = PIXMAN_REPEAT_NORMAL;
    } else {
        p.bits = copy.bits.data();
        p.width = pw;
        p.height = tex.height + 2;
        // The border covers sampling up to a texel outside; a texture rectangle reaching further
        // (a stretched edge) needs the library's slower clamp.
        bool beyond = false;
        for (int i = 0; i < n; ++i)
            beyond = beyond || poly[i].u < -0.5 / tex.width || poly[i].u > 1 + 0.5 / tex.width ||
                     poly[i].v < -0.5 / tex.height || poly[i].v > 1 + 0.5 / tex.height;
        p.repeat = beyond ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE;
    }
    p.filter = q.texture->params.linear ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST;
    surface_->pieces.push_back(p);
}

bool SoftRenderer::rasterize(const Piece& piece, Strip& st) {
    const int n = piece.n;
    Vertex v[4];
    double area = 0;
    std::copy_n(piece.poly, n, v);
    for (int i = 1; i + 1 < n; ++i) area += edge(v[0].x, v[0].y, v[i].x, v[i].y, v[i + 1].x, v[i + 1].y);
    if (!(std::abs(area) >= 1e-12)) return false;
    if (area < 0) std::reverse(v, v + n);
    double minX = v[0].x, maxX = v[0].x, minY = v[0].y, maxY = v[0].y;
    for (int i = 1; i < n; ++i) {
        minX = std::min(minX, v[i].x);
        maxX = std::max(maxX, v[i].x);
        minY = std::min(minY, v[i].y);
        maxY = std::max(maxY, v[i].y);
    }
    // Clamped as doubles first: far-off corners must not overflow the conversion.
    auto clampTo = [](double x, int lo, int hi) { return int(std::clamp(x, double(lo), double(hi))); };
    const int rowLo = std::max(clipY0_, st.y0), rowHi = std::min(clipY1_, st.y1);
    int x0 = clampTo(std::floor(minX), clipX0_, clipX1_), x1 = clampTo(std::ceil(maxX), clipX0_, clipX1_);
    int y0 = clampTo(std::floor(minY), rowLo, rowHi), y1 = clampTo(std::ceil(maxY), rowLo, rowHi);
    if (x0 >= x1 || y0 >= y1) return false;

    bool owns[4];
    for (int i = 0; i < n; ++i) {
        const Vertex &a = v[i], &b = v[(i + 1) % n];
        owns[i] = ownsEdge(a.x, a.y, b.x, b.y);
    }
    auto inside = [&](double px, double py) {
        for (int i = 0; i < n; ++i) {
            const Vertex &a = v[i], &b = v[(i + 1) % n];
            double w = edgeCanon(a.x, a.y, b.x, b.y, px, py);
            if (w < 0 || (w == 0 && !owns[i])) return false;
        }
        return true;
    };

    st.spanStart.assign(size_t(y1 - y0), 0);
    st.spanEnd.assign(size_t(y1 - y0), 0);
    int bx0 = x1, bx1 = x0, by0 = y1, by1 = y0;
    for (int y = y0; y < y1; ++y) {
        double py = y + 0.5;
        // The row narrowed to where every edge is non-negative (a pixel of slack each side), then
        // trimmed pixel by pixel: a convex polygon covers one run of each row.
        double lo = x0, hi = x1;
        for (int i = 0; i < n; ++i) {
            const Vertex &a = v[i], &b = v[(i + 1) % n];
            double slope = -(b.y - a.y);
            double w0 = edge(a.x, a.y, b.x, b.y, x0 + 0.5, py);
            if (slope > 0) lo = std::max(lo, x0 + 0.5 - w0 / slope - 1);
            else if (slope < 0) hi = std::min(hi, x0 + 0.5 - w0 / slope + 1);
            else if (w0 < 0) lo = hi;
        }
        int xs = int(std::clamp(std::floor(lo), double(x0), double(x1)));
        int xe = int(std::clamp(std::ceil(hi), double(x0), double(x1)));
        while (xs < xe && !inside(xs + 0.5, py)) ++xs;
        while (xe > xs && !inside(xe - 0.5, py)) --xe;
        st.spanStart[size_t(y - y0)] = xs;
        st.spanEnd[size_t(y - y0)] = xe;
        if (xs >= xe) continue;
        bx0 = std::min(bx0, xs);
        bx1 = std::max(bx1, xe);
        by0 = std::min(by0, y);
        by1 = std::max(by1, y + 1);
    }
    if (bx0 >= bx1 || by0 >= by1) return false;
    st.rectangle = true;
    for (int y = by0; y < by1 && st.rectangle; ++y)
        st.rectangle = st.spanStart[size_t(y - y0)] == bx0 && st.spanEnd[size_t(y - y0)] == bx1;
    // Spans kept relative to the box.
    st.spanStart.erase(st.spanStart.begin(), st.spanStart.begin() + (by0 - y0));
    st.spanEnd.erase(st.spanEnd.begin(), st.spanEnd.begin() + (by0 - y0));
    if (!st.rectangle) {
        Surface& s = *surface_;
        for (int y = by0; y < by1; ++y) {
            int xs = st.spanStart[size_t(y - by0)], xe = st.spanEnd[size_t(y - by0)];
            if (xs < xe)
                std::memset(&s.mask[size_t(y) * size_t(s.maskStride) + size_t(xs)], piece.opacity, size_t(xe - xs));
        }
    }
    st.boxX0 = bx0;
    st.boxX1 = bx1;
    st.boxY0 = by0;
    st.boxY1 = by1;
    return true;
}

// Draws a piece over the rows of a strip. Sources are made here, per worker: the library's images
// carry their transform, so threads never share one.
void SoftRenderer::composite(const Piece& p, Strip& st) {
    if (!rasterize(p, st)) return;
    Surface& s = *surface_;
    PixmanImage src;
    if (p.bits) {
        src.reset(pixman_image_create_bits(kFormat, p.width, p.height, const_cast<uint32_t*>(p.bits), p.stride));
        pixman_image_set_transform(src.get(), &p.mapping);
        pixman_image_set_filter(src.get(), p.filter, nullptr, 0);
        pixman_image_set_repeat(src.get(), p.repeat);
    } else {
        src.reset(pixman_image_create_solid_fill(&p.solid));
    }
    if (!src) return;
    if (st.rectangle) {
        PixmanImage alpha;
        if (p.opacity != 255) alpha = solid(0, 0, 0, p.opacity / 255.0);
        pixman_image_composite32(PIXMAN_OP_OVER, src.get(), alpha.get(), s.frameImage.get(), st.boxX0 - p.ox,
                                 st.boxY0 - p.oy, 0, 0, st.boxX0, st.boxY0, st.boxX1 - st.boxX0, st.boxY1 - st.boxY0);
        return;
    }
    // A turned quad in up to four bands, each composited over the columns its rows cover: fewer
    // wasted fetches outside the quad, against a fixed cost per call to the library.
    const int h = st.boxY1 - st.boxY0;
    const int band = std::max(16, (h + 3) / 4);
    for (int b0 = 0; b0 < h; b0 += band) {
        int b1 = std::min(h, b0 + band), xs = st.boxX1, xe = st.boxX0;
        for (int y = b0; y < b1; ++y)
            if (st.spanStart[size_t(y)] < st.spanEnd[size_t(y)]) {
                xs = std::min(xs, st.spanStart[size_t(y)]);
                xe = std::max(xe, st.spanEnd[size_t(y)]);
            }
        if (xs >= xe) continue;
        int y = st.boxY0 + b0;
        pixman_image_composite32(PIXMAN_OP_OVER, src.get(), s.maskImage.get(), s.frameImage.get(), xs - p.ox, y - p.oy,
                                 xs, y, xs, y, xe - xs, b1 - b0);
    }
    for (int y = 0; y < h; ++y) {
        int xs = st.spanStart[size_t(y)], xe = st.spanEnd[size_t(y)];
        if (xs < xe) std::memset(&s.mask[size_t(st.boxY0 + y) * size_t(s.maskStride) + size_t(xs)], 0, size_t(xe - xs));
    }
}

Image renderImage(const DrawList& list, int width, int height, Size design, Color4 background) {
    SoftRenderer r(width, height, design);
    r.clear(background);
    r.draw(list);
    return r.image();
}

}  // namespace engine
