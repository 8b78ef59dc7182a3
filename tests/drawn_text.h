// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// What a widget really draws as text: a paint device that keeps every piece
// of text painted on it, with where it went and the clip it was drawn under,
// instead of pixels. Used to see whether a control shows its text whole (no
// ellipsis put in, nothing cut off by the clip).
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QWidget>
#include <climits>

namespace qelvaran::testing {

struct DrawnText {
    QString text;
    bool rightToLeft = false;
    QFont font;
    QRectF extent; // the advance from start to end, from ascent to descent, on the device
    QRectF clip;   // on the device; empty when nothing clips
};

class TextRecordingEngine : public QPaintEngine {
public:
    TextRecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF& position, const QTextItem& item) override
    {
        const QTransform toDevice = painter()->combinedTransform();
        const QRectF extent(position.x(), position.y() - item.ascent(), item.width(),
                            item.ascent() + item.descent());
        DrawnText drawn;
        drawn.text = item.text();
        drawn.rightToLeft = item.renderFlags().testFlag(QTextItem::RightToLeft);
        drawn.font = item.font();
        drawn.extent = toDevice.mapRect(extent);
        if (painter()->hasClipping())
            drawn.clip = toDevice.mapRect(painter()->clipBoundingRect());
        texts.append(drawn);
    }

    QList<DrawnText> texts;
};

class TextRecorder : public QPaintDevice {
public:
    // A device of the widget's size and resolution, so that fonts come out
    // at the sizes the widget's own painting gives them.
    explicit TextRecorder(const QWidget& widget)
        : m_size(widget.size())
        , m_dpiX(widget.logicalDpiX())
        , m_dpiY(widget.logicalDpiY())
    {}

    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QList<DrawnText>& texts() const { return m_engine.texts; }
    void clear() { m_engine.texts.clear(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return m_size.width() * 254 / (10 * m_dpiX);
        case PdmHeightMM:
            return m_size.height() * 254 / (10 * m_dpiY);
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return m_dpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_dpiY;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Qt 6.8 asks for the ratio as an exact double too, in two halves.
        case PdmDevicePixelRatioF_EncodedA:
        case PdmDevicePixelRatioF_EncodedB:
            return encodeMetricF(metric, 1.0);
#endif
        }
        return 0;
    }

private:
    QSize m_size;
    int m_dpiX;
    int m_dpiY;
    mutable TextRecordingEngine m_engine;
};

} // namespace qelvaran::testing
