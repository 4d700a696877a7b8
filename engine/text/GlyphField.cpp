#include "engine/text/GlyphField.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double Far = 1e20; // a squared distance larger than any in a field

// The exact squared Euclidean distance transform of one line of samples, in place:
// line[i] becomes min over j of (i - j)^2 + line[j] (the lower envelope of parabolas).
// `at` and `bounds` are scratch of n and n + 1 entries.
void TransformLine(double* line, int n, size_t step, std::vector<double>& values, std::vector<int>& at,
                   std::vector<double>& bounds) {
    for (int i = 0; i < n; ++i) values[static_cast<size_t>(i)] = line[static_cast<size_t>(i) * step];
    const auto meet = [&](int q, int p) {
        const double fq = values[static_cast<size_t>(q)] + static_cast<double>(q) * q;
        const double fp = values[static_cast<size_t>(p)] + static_cast<double>(p) * p;
        return (fq - fp) / (2.0 * (q - p));
    };
    int k = 0;
    at[0] = 0;
    bounds[0] = -Far;
    bounds[1] = Far;
    for (int q = 1; q < n; ++q) {
        double s = meet(q, at[static_cast<size_t>(k)]);
        while (s <= bounds[static_cast<size_t>(k)]) {
            --k;
            s = meet(q, at[static_cast<size_t>(k)]);
        }
        ++k;
        at[static_cast<size_t>(k)] = q;
        bounds[static_cast<size_t>(k)] = s;
        bounds[static_cast<size_t>(k) + 1] = Far;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (bounds[static_cast<size_t>(k) + 1] < q) ++k;
        const int p = at[static_cast<size_t>(k)];
        line[static_cast<size_t>(q) * step] = static_cast<double>(q - p) * (q - p) + values[static_cast<size_t>(p)];
    }
}

// The 2D transform: every row, then every column.
void Transform(std::vector<double>& grid, int width, int height) {
    const int longest = std::max(width, height);
    std::vector<double> values(static_cast<size_t>(longest)), bounds(static_cast<size_t>(longest) + 1);
    std::vector<int> at(static_cast<size_t>(longest));
    for (int y = 0; y < height; ++y)
        TransformLine(grid.data() + static_cast<size_t>(y) * width, width, 1, values, at, bounds);
    for (int x = 0; x < width; ++x)
        TransformLine(grid.data() + x, height, static_cast<size_t>(width), values, at, bounds);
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
    if (left < 0 || top < 0 || left + (hx1 - hx0) > sw || top + (hy1 - hy0) > sh) return field;
    stbtt_MakeGlyphBitmap(&info, coverage.data() + static_cast<size_t>(top) * sw + left, hx1 - hx0, hy1 - hy0, sw,
                          scale * S, scale * S, glyphIndex);

    // Squared distances to the ink (`toInk`) and to the clear (`toClear`); a pixel on
    // the edge is as far from its centre as its coverage says the edge is.
    std::vector<double> toInk(coverage.size()), toClear(coverage.size());
    for (size_t i = 0; i < coverage.size(); ++i) {
        const double a = coverage[i] / 255.0;
        if (coverage[i] == 255) {
            toInk[i] = 0.0;
            toClear[i] = Far;
        } else if (coverage[i] == 0) {
            toInk[i] = Far;
            toClear[i] = 0.0;
        } else {
            const double d = 0.5 - a;
            toInk[i] = d > 0.0 ? d * d : 0.0;
            toClear[i] = d < 0.0 ? d * d : 0.0;
        }
    }
    Transform(toInk, sw, sh);
    Transform(toClear, sw, sh);

    field.Width = w;
    field.Height = h;
    field.BoxMin = {static_cast<float>(x0), static_cast<float>(-y1)};
    field.BoxMax = {static_cast<float>(x1), static_cast<float>(-y0)};
    field.Texels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int ty = 0; ty < h; ++ty)
        for (int tx = 0; tx < w; ++tx) {
            double sum = 0.0;
            for (int sy = 0; sy < S; ++sy)
                for (int sx = 0; sx < S; ++sx) {
                    const size_t i = static_cast<size_t>(ty * S + sy) * sw + static_cast<size_t>(tx * S + sx);
                    sum += std::sqrt(toClear[i]) - std::sqrt(toInk[i]);
                }
            const double distance = sum / (S * S) / S; // field pixels
            const double value = GlyphField::OnEdge + distance * GlyphField::TexelsPerPixel;
            field.Texels[static_cast<size_t>(ty) * w + tx] =
                static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
        }
    return field;
}

} // namespace engine
