// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "tools/artwork/quantiser.h"

#include <libimagequant.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

namespace artwork {

namespace {

// Fixed settings: the same drawing must always give the same file.
constexpr int kSpeed = 3;
// Applied to each result in RunQuantiser before the remap; libimagequant takes a level from 0 to
// 1, so the remap diffuses colour error at half of full strength.
constexpr float kDitheringLevel = 0.5f;

// One deleter with an overload for each libimagequant handle type, so LiqPtr<T> frees any of them
// with its matching destroy call when it leaves scope, including when Quantise throws midway.
struct LiqDeleter {
    void operator()(liq_attr* attr) const { liq_attr_destroy(attr); }
    void operator()(liq_image* image) const { liq_image_destroy(image); }
    void operator()(liq_result* result) const { liq_result_destroy(result); }
};
template <class T> using LiqPtr = std::unique_ptr<T, LiqDeleter>;

// Transparent pixels all become one colour, so that they gather in a single
// palette entry and leave the others to the drawn colours.
std::vector<liq_color> ToLiqPixels(const QImage& picture)
{
    // Non-premultiplied ARGB32 lets qRed and the others read the drawn colour directly. Any alpha
    // above zero becomes 255 below, so a stray translucent pixel is quantised as if it were
    // opaque.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<liq_color> pixels;
    pixels.reserve(static_cast<size_t>(argb.width()) * argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = line[x];
            if (qAlpha(c) == 0) {
                pixels.push_back({0, 0, 0, 0});
            } else {
                pixels.push_back({static_cast<unsigned char>(qRed(c)),
                                  static_cast<unsigned char>(qGreen(c)),
                                  static_cast<unsigned char>(qBlue(c)), 255});
            }
        }
    }
    return pixels;
}

// Linear search by squared RGB distance; a tie keeps the lower index, and an empty palette gives
// 0. Example: for (10,0,0) against (0,0,0) and (20,0,0) both distances are 100, so entry 0 wins.
int NearestEntry(const std::vector<QRgb>& palette, const liq_color& c)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
        const int dr = qRed(palette[i]) - c.r;
        const int dg = qGreen(palette[i]) - c.g;
        const int db = qBlue(palette[i]) - c.b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// qRgb sets alpha to 255, and the output palette is built with qRgb too, so the comparison matches
// on RGB alone. Returns kTransparentPixel when the colour is absent.
int ExactEntry(const std::vector<QRgb>& palette, const liq_color& c)
{
    const QRgb wanted = qRgb(c.r, c.g, c.b);
    const auto it = std::find(palette.begin(), palette.end(), wanted);
    return it == palette.end() ? kTransparentPixel : static_cast<int>(it - palette.begin());
}

// The result is owned only once quantisation has succeeded; the dithering level is set on it here
// because it governs the later liq_write_remapped_image call.
LiqPtr<liq_result> RunQuantiser(liq_attr* attr, liq_image* image)
{
    liq_result* raw = nullptr;
    if (liq_image_quantize(image, attr, &raw) != LIQ_OK) {
        throw std::runtime_error("libimagequant could not build a palette");
    }
    LiqPtr<liq_result> result(raw);
    liq_set_dithering_level(result.get(), kDitheringLevel);
    return result;
}

} // namespace

IndexedPicture Quantise(const QImage& picture, int maxColours, std::span<const QRgb> exactColours)
{
    const int width = picture.width();
    const int height = picture.height();
    std::vector<liq_color> pixels = ToLiqPixels(picture);
    const bool hasTransparency =
        std::any_of(pixels.begin(), pixels.end(), [](const liq_color& c) { return c.a == 0; });

    // One more entry than asked for when some pixels are transparent: they take
    // it, and it is dropped from the palette below.
    LiqPtr<liq_attr> attr(liq_attr_create());
    // Example: maxColours 16 on a picture with transparent pixels asks for 17 entries, one of them
    // for the {0,0,0,0} colour that ToLiqPixels gives them.
    liq_set_max_colors(attr.get(), maxColours + (hasTransparency ? 1 : 0));
    liq_set_speed(attr.get(), kSpeed);
    // A minimum quality of 0 means libimagequant accepts whatever palette it reaches rather than
    // failing on quality.
    liq_set_quality(attr.get(), 0, 100);

    LiqPtr<liq_image> image(liq_image_create_rgba(attr.get(), pixels.data(), width, height, 0));
    std::vector<liq_color> exact;
    for (const QRgb c : exactColours) {
        exact.push_back({static_cast<unsigned char>(qRed(c)), static_cast<unsigned char>(qGreen(c)),
                         static_cast<unsigned char>(qBlue(c)), 255});
        // Fixed colours must be added before RunQuantiser so that libimagequant reserves palette
        // entries for them.
        liq_image_add_fixed_color(image.get(), exact.back());
    }
    LiqPtr<liq_result> result = RunQuantiser(attr.get(), image.get());

    std::vector<unsigned char> remapped(pixels.size());
    if (liq_write_remapped_image(result.get(), image.get(), remapped.data(), remapped.size()) !=
        LIQ_OK) {
        throw std::runtime_error("libimagequant could not map the picture to its palette");
    }

    IndexedPicture out{width, height, {}, {}};
    const liq_palette* liqPalette = liq_get_palette(result.get());
    // Maps each libimagequant index to its index in out.palette. Entries with alpha below 128 stay
    // kTransparentPixel and are left out, which renumbers the opaque ones without gaps.
    std::vector<int> entryOf(liqPalette->count, kTransparentPixel);
    for (unsigned i = 0; i < liqPalette->count; ++i) {
        const liq_color& c = liqPalette->entries[i];
        if (c.a >= 128) {
            entryOf[i] = static_cast<int>(out.palette.size());
            out.palette.push_back(qRgb(c.r, c.g, c.b));
        }
    }
    // After the transparent entry is dropped, the opaque entries must fit the caller's limit.
    if (static_cast<int>(out.palette.size()) > maxColours) {
        throw std::runtime_error("libimagequant returned more colours than asked for");
    }

    // Looked up once per fixed colour rather than once per pixel; a fixed colour with no entry
    // aborts the whole call.
    std::vector<int> exactEntry;
    for (const liq_color& c : exact) {
        exactEntry.push_back(ExactEntry(out.palette, c));
        if (exactEntry.back() == kTransparentPixel) {
            throw std::runtime_error("a fixed colour is missing from the palette");
        }
    }

    out.indices.resize(pixels.size());
    for (size_t p = 0; p < pixels.size(); ++p) {
        const liq_color& c = pixels[p];
        if (c.a == 0) {
            out.indices[p] = kTransparentPixel;
            continue;
        }
        // Pixels exactly equal to a fixed colour bypass the remapped (dithered) index and take
        // that colour's entry directly.
        const auto match = std::find_if(exact.begin(), exact.end(), [&](const liq_color& e) {
            return e.r == c.r && e.g == c.g && e.b == c.b;
        });
        if (match != exact.end()) {
            out.indices[p] = exactEntry[match - exact.begin()];
        } else if (entryOf[remapped[p]] != kTransparentPixel) {
            out.indices[p] = entryOf[remapped[p]];
        } else {
            // Dithering may push an opaque pixel onto the transparent entry.
            out.indices[p] = NearestEntry(out.palette, c);
        }
    }
    return out;
}

} // namespace artwork
