#include "tools/artwork/png_writer.h"

#include <QImageWriter>

#include <stdexcept>

namespace artwork {

namespace {

// The picture with its colours divided by alpha again, in exact integers that
// round halves up. The toolkit's own conversion takes a processor-dependent
// path (a reciprocal estimate on some processors), which rounds a channel
// whose exact value ends in a half either way: the files would then differ by
// a shade from one machine to the next.
QImage Straightened(const QImage& picture)
{
    QImage straight = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    straight.reinterpretAsFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(straight.scanLine(y));
        for (int x = 0; x < straight.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0 || alpha == 255)
                continue;
            const auto divided = [alpha](int channel) {
                return qMin(255, (channel * 255 + alpha / 2) / alpha);
            };
            line[x] = qRgba(divided(qRed(line[x])), divided(qGreen(line[x])),
                            divided(qBlue(line[x])), alpha);
        }
    }
    return straight;
}

} // namespace

void WritePng(const QString& path, const QImage& picture)
{
    const QImage straight = Straightened(picture);
    QImage stored = straight;
    // A picture without a single translucent pixel needs no alpha channel.
    if (!straight.hasAlphaChannel() ||
        straight.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32) ==
            straight)
        stored = straight.convertToFormat(QImage::Format_RGB32);
    // The pictures carry no resolution of their own; the program decides their scale.
    stored.setDotsPerMeterX(0);
    stored.setDotsPerMeterY(0);
    stored.setDevicePixelRatio(1);
    QImageWriter writer(path, "png");
    writer.setQuality(0); // the strongest compression; PNG stays lossless
    if (!writer.write(stored))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 writer.errorString().toStdString());
}

} // namespace artwork
