// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "tools/artwork/markers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace artwork {

namespace {

constexpr double kRingWidth = 3.0;
// The ring stops one pixel short of the picture's edges.
constexpr double kEdgeInset = 1.0;
// How far the flower darkens toward dark red next to the ring.
constexpr double kShadeStrength = 0.38;
constexpr QRgb kShadeColour = 0xff6e140a;
// The medallion's black band is 4 to 7 pixels wide, ragged from a fixed seed.
constexpr double kBandMin = 4.0;
constexpr double kBandMax = 7.0;
constexpr uint32_t kBandSeed = 0x51e1a7;
constexpr int kBandSteps = 96;

// An ellipse centred in the picture, with the approximate distance of a point
// from its outline (positive inside), good for the near-round shapes here.
struct Ellipse {
    double cx, cy, a, b;

    double InwardDistance(double x, double y) const
    {
        const double dx = x - cx;
        const double dy = y - cy;
        const double f = dx * dx / (a * a) + dy * dy / (b * b) - 1.0;
        const double gradient = 2.0 * std::hypot(dx / (a * a), dy / (b * b));
        return gradient == 0.0 ? std::min(a, b) : -f / gradient;
    }
    double Radius(double x, double y) const { return std::hypot((x - cx) / a, (y - cy) / b); }
    double Angle(double x, double y) const { return std::atan2((y - cy) / b, (x - cx) / a); }
};

QRgb Mix(QRgb from, QRgb to, double t)
{
    const auto mix = [t](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * t)); };
    return qRgb(mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)),
                mix(qBlue(from), qBlue(to)));
}

double SmoothStep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// The inside of the ring: the tree, darkening gently toward the ring so that
// the ring reads as a frame while the flower stays as it is.
QRgb ShadedFlower(QRgb tree, const Ellipse& inner, double x, double y, double strength)
{
    const double shade = strength * SmoothStep(0.45, 1.0, inner.Radius(x, y));
    return Mix(tree, kShadeColour, shade);
}

// The ring's outer edge is hard; its inner edge fades into the flower over one pixel of
// the marker (half a pixel of the 1x picture at scale 2).
QRgb RingOrFlower(QRgb flower, double inward, int scale)
{
    if (inward < kRingWidth) {
        return kRingRed;
    }
    return Mix(kRingRed, flower, std::min(1.0, (inward - kRingWidth) * scale));
}

Ellipse RingEllipse(const QSize& size, double margin)
{
    return {size.width() / 2.0, size.height() / 2.0, size.width() / 2.0 - margin,
            size.height() / 2.0 - margin};
}

// The geometry is in pixels of the 1x picture; each of the crop's own pixels is judged by
// its centre, so that at scale 2 the ring is drawn in finer steps on the same ellipse.
QImage FramedCrop(const QImage& crop, const Ellipse& ring, double shadeStrength, int scale)
{
    const Ellipse inner{ring.cx, ring.cy, ring.a - kRingWidth, ring.b - kRingWidth};
    QImage out(crop.size(), QImage::Format_ARGB32);
    for (int y = 0; y < crop.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(crop.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < crop.width(); ++x) {
            const double px = (x + 0.5) / scale;
            const double py = (y + 0.5) / scale;
            const double inward = ring.InwardDistance(px, py);
            line[x] =
                inward < 0.0
                    ? 0u
                    : RingOrFlower(ShadedFlower(in[x] | 0xff000000u, inner, px, py, shadeStrength),
                                   inward, scale);
        }
    }
    out.setDevicePixelRatio(scale);
    return out;
}

// Band widths around the medallion, one per step of angle: a slow wobble plus
// a little grain, from a fixed seed so that every run draws the same band.
std::array<double, kBandSteps> BandWidths()
{
    std::mt19937 random(kBandSeed);
    const auto unit = [&random] { return static_cast<double>(random()) / 4294967295.0; };
    const double phase1 = unit() * 2.0 * std::numbers::pi;
    const double phase2 = unit() * 2.0 * std::numbers::pi;
    std::array<double, kBandSteps> widths{};
    for (int i = 0; i < kBandSteps; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / kBandSteps;
        const double wobble =
            0.5 + 0.3 * std::sin(5.0 * angle + phase1) + 0.2 * std::sin(11.0 * angle + phase2);
        const double grain = unit() - 0.5;
        const double t = std::clamp(wobble + 0.45 * grain, 0.0, 1.0);
        widths[i] = kBandMin + (kBandMax - kBandMin) * t;
    }
    return widths;
}

double BandWidthAt(const std::array<double, kBandSteps>& widths, double angle)
{
    const double position = (angle + std::numbers::pi) / (2.0 * std::numbers::pi) * kBandSteps;
    const int i = static_cast<int>(std::floor(position)) % kBandSteps;
    const double t = position - std::floor(position);
    return widths[i] + (widths[(i + 1) % kBandSteps] - widths[i]) * t;
}

void AddRaggedBand(QImage& medallion, const Ellipse& ring, int scale)
{
    const std::array<double, kBandSteps> widths = BandWidths();
    for (int y = 0; y < medallion.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(medallion.scanLine(y));
        for (int x = 0; x < medallion.width(); ++x) {
            const double px = (x + 0.5) / scale;
            const double py = (y + 0.5) / scale;
            const double outward = -ring.InwardDistance(px, py);
            if (outward >= 0.0 && outward < BandWidthAt(widths, ring.Angle(px, py))) {
                line[x] = kBandBlack;
            }
        }
    }
}

} // namespace

QImage DrawMarker(const QImage& tree, const MarkerPlace& place)
{
    const int scale = qRound(tree.devicePixelRatio());
    const QRect area(place.rect.topLeft() * scale, place.rect.size() * scale);
    const QImage crop = tree.copy(area).convertToFormat(QImage::Format_RGB32);
    if (place.marker != kMedallion) {
        return FramedCrop(crop, RingEllipse(place.rect.size(), kEdgeInset), kShadeStrength, scale);
    }
    // The emblem is copied as it is, the band leaving room for its widest reach.
    const Ellipse ring = RingEllipse(place.rect.size(), kEdgeInset + kBandMax);
    QImage medallion = FramedCrop(crop, ring, 0.0, scale);
    AddRaggedBand(medallion, ring, scale);
    return medallion;
}

} // namespace artwork
