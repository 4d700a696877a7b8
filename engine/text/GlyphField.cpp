#include "engine/text/GlyphField.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double Far = 1e20; // a squared distance larger than any in a field

// Scratch of one line of the transform.
struct Line {
    std::vector<double> Values, Bounds;
    std::vector<int> At;
    explicit Line(int longest)
        : Values(static_cast<size_t>(longest)), Bounds(static_cast<size_t>(longest) + 1),
          At(static_cast<size_t>(longest)) {}
};

// The exact squared Euclidean distance transform of one line of n samples `step` apart,
// in place (value[i] becomes min over j of (i - j)^2 + value[j], the lower envelope of
// parabolas), with the j that gives it in `nearest`.
void TransformLine(double* value, int* nearest, int n, size_t step, Line& line) {
    for (int i = 0; i < n; ++i) line.Values[static_cast<size_t>(i)] = value[static_cast<size_t>(i) * step];
    const auto meet = [&](int q, int p) {
        const double fq = line.Values[static_cast<size_t>(q)] + static_cast<double>(q) * q;
        const double fp = line.Values[static_cast<size_t>(p)] + static_cast<double>(p) * p;
        return (fq - fp) / (2.0 * (q - p));
    };
    int k = 0;
    line.At[0] = 0;
    line.Bounds[0] = -Far;
    line.Bounds[1] = Far;
    for (int q = 1; q < n; ++q) {
        double s = meet(q, line.At[static_cast<size_t>(k)]);
        while (s <= line.Bounds[static_cast<size_t>(k)]) {
            --k;
            s = meet(q, line.At[static_cast<size_t>(k)]);
        }
        ++k;
        line.At[static_cast<size_t>(k)] = q;
        line.Bounds[static_cast<size_t>(k)] = s;
        line.Bounds[static_cast<size_t>(k) + 1] = Far;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (line.Bounds[static_cast<size_t>(k) + 1] < q) ++k;
        const int p = line.At[static_cast<size_t>(k)];
        value[static_cast<size_t>(q) * step] = static_cast<double>(q - p) * (q - p) + line.Values[static_cast<size_t>(p)];
        nearest[static_cast<size_t>(q) * step] = p;
    }
}

// For every pixel, the index of the nearest pixel where `isFeature` holds (-1 if none):
// rows first, then columns (Felzenszwalb and Huttenlocher's separable transform).
std::vector<int> NearestFeature(const std::vector<uint8_t>& isFeature, int width, int height) {
    const size_t count = isFeature.size();
    std::vector<double> distance(count);
    for (size_t i = 0; i < count; ++i) distance[i] = isFeature[i] ? 0.0 : Far;
    std::vector<int> column(count), row(count);
    Line line(std::max(width, height));
    for (int y = 0; y < height; ++y) {
        const size_t first = static_cast<size_t>(y) * static_cast<size_t>(width);
        TransformLine(distance.data() + first, column.data() + first, width, 1, line);
    }
    for (int x = 0; x < width; ++x)
        TransformLine(distance.data() + x, row.data() + x, height, static_cast<size_t>(width), line);
    std::vector<int> nearest(count, -1);
    for (size_t i = 0; i < count; ++i) {
        if (distance[i] >= Far * 0.5) continue;
        const int x = static_cast<int>(i % static_cast<size_t>(width));
        const int y = row[i];
        nearest[i] = y * width + column[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
    return nearest;
}
} // namespace

float GlyphField::Distance(uint8_t texel) {
    return (static_cast<float>(texel) - static_cast<float>(OnEdge)) / TexelsPerPixel;
}

FieldSize GlyphFieldSize(const FontFace& face, int glyphIndex) {
    const float scale = stbtt_ScaleForPixelHeight(&face.Info(), GlyphField::FieldPixelHeight);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face.Info(), glyphIndex, scale, scale, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x1 - x0 + 2 * GlyphField::Reach, y1 - y0 + 2 * GlyphField::Reach};
}

GlyphField BakeGlyphField(const FontFace& face, int glyphIndex) {
    GlyphField field;
    const stbtt_fontinfo& info = face.Info();
    constexpr int S = GlyphField::Supersample, R = GlyphField::Reach;
    const float scale = stbtt_ScaleForPixelHeight(&info, GlyphField::FieldPixelHeight);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // field pixels, y down
    stbtt_GetGlyphBitmapBox(&info, glyphIndex, scale, scale, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return field;
    x0 -= R, y0 -= R, x1 += R, y1 += R;
    const int w = x1 - x0, h = y1 - y0;

    // The coverage at S times the scale; its own box lies inside S times the field's
    // ink box, whose corner is at (S * (x0 + R), S * (y0 + R)) here.
    const int sw = w * S, sh = h * S;
    std::vector<unsigned char> coverage(static_cast<size_t>(sw) * static_cast<size_t>(sh), 0);
    int hx0 = 0, hy0 = 0, hx1 = 0, hy1 = 0;
    stbtt_GetGlyphBitmapBox(&info, glyphIndex, scale * S, scale * S, &hx0, &hy0, &hx1, &hy1);
    const int left = hx0 - S * x0, top = hy0 - S * y0;
    if (left < 1 || top < 1 || left + (hx1 - hx0) >= sw || top + (hy1 - hy0) >= sh) return field;
    stbtt_MakeGlyphBitmap(&info, coverage.data() + static_cast<size_t>(top) * sw + left, hx1 - hx0, hy1 - hy0, sw,
                          scale * S, scale * S, glyphIndex);

    // The edge runs through the pixels of partial coverage, and between a full pixel and
    // an empty neighbour.
    std::vector<uint8_t> onEdge(coverage.size(), 0);
    for (int y = 1; y + 1 < sh; ++y)
        for (int x = 1; x + 1 < sw; ++x) {
            const unsigned char c = coverage[static_cast<size_t>(y) * sw + x];
            const unsigned char l = coverage[static_cast<size_t>(y) * sw + x - 1];
            const unsigned char r = coverage[static_cast<size_t>(y) * sw + x + 1];
            const unsigned char u = coverage[static_cast<size_t>(y - 1) * sw + x];
            const unsigned char d = coverage[static_cast<size_t>(y + 1) * sw + x];
            const bool partial = c > 0 && c < 255;
            const bool step = (c == 255 && (l == 0 || r == 0 || u == 0 || d == 0)) ||
                              (c == 0 && (l == 255 || r == 255 || u == 255 || d == 255));
            onEdge[static_cast<size_t>(y) * sw + x] = partial || step;
        }
    const std::vector<int> nearest = NearestFeature(onEdge, sw, sh);
    const auto a = [&](int x, int y) { return coverage[static_cast<size_t>(y) * sw + x] / 255.0; };
    // Each edge pixel knows the edge as a line: across the gradient of the coverage (its
    // outward normal, y down), as far from its centre as its coverage says.
    std::vector<float> normalX(coverage.size()), normalY(coverage.size()), offset(coverage.size());
    for (int y = 1; y + 1 < sh; ++y)
        for (int x = 1; x + 1 < sw; ++x) {
            const size_t i = static_cast<size_t>(y) * sw + x;
            if (!onEdge[i]) continue;
            const double gx = (a(x + 1, y - 1) + 2.0 * a(x + 1, y) + a(x + 1, y + 1)) -
                              (a(x - 1, y - 1) + 2.0 * a(x - 1, y) + a(x - 1, y + 1));
            const double gy = (a(x - 1, y + 1) + 2.0 * a(x, y + 1) + a(x + 1, y + 1)) -
                              (a(x - 1, y - 1) + 2.0 * a(x, y - 1) + a(x + 1, y - 1));
            const double length = std::sqrt(gx * gx + gy * gy);
            const double nx = length > 1e-9 ? -gx / length : 0.0, ny = length > 1e-9 ? -gy / length : 0.0;
            normalX[i] = static_cast<float>(nx);
            normalY[i] = static_cast<float>(ny);
            // Near the middle of its coverage, a pixel's coverage grows by
            // 1 / max(|nx|, |ny|) for each pixel the edge moves out.
            offset[i] = static_cast<float>((a(x, y) - 0.5) * std::max(std::abs(nx), std::abs(ny)));
        }
    // The signed distance (inside positive) at supersampled pixel (px, py).
    const auto distance = [&](int px, int py) {
        const int index = nearest[static_cast<size_t>(py) * sw + px];
        if (index < 0) return -static_cast<double>(R * S);
        const size_t i = static_cast<size_t>(index);
        const double dx = px - index % sw, dy = py - index / sw;
        const double across = offset[i] - (dx * normalX[i] + dy * normalY[i]);
        // Off the end of an edge (round a corner) its line comes nearer than the edge
        // does: the distance to the edge pixel, less the edge's own distance from that
        // pixel's centre, bounds it from below.
        const double reach = std::sqrt(dx * dx + dy * dy);
        const double least = reach - std::abs(offset[i]), most = reach + 0.75;
        return a(px, py) >= 0.5 ? std::clamp(std::max(across, least), 0.0, most)
                                : -std::clamp(std::max(-across, least), 0.0, most);
    };

    field.Width = w;
    field.Height = h;
    field.BoxMin = {static_cast<float>(x0), static_cast<float>(-y1)};
    field.BoxMax = {static_cast<float>(x1), static_cast<float>(-y0)};
    field.Texels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int ty = 0; ty < h; ++ty)
        for (int tx = 0; tx < w; ++tx) {
            double sum = 0.0;
            for (int sy = 0; sy < S; ++sy)
                for (int sx = 0; sx < S; ++sx) sum += distance(tx * S + sx, ty * S + sy);
            const double value = GlyphField::OnEdge + sum / (S * S) / S * GlyphField::TexelsPerPixel;
            field.Texels[static_cast<size_t>(ty) * w + tx] =
                static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
        }
    return field;
}

} // namespace engine
