#include "platform/Picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "appearance/Zoom.h"

namespace platform {

Picture::Picture(QSize size, QWidget* parent) : QWidget(parent), layerSize_(size) {
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    clear();
}

void Picture::setBackground(const QImage& background) {
    // Kept as it came (a sheet read from a one-bit PNG stays small); the
    // blocks copied from it are converted on the way.
    background_ = background;
    clear();
}

void Picture::clear() {
    // The layer keeps its buffer unless a copy of it is still held.
    if (image_.size() != layerSize_) {
        image_ = QImage(layerSize_, QImage::Format_RGB32);
    }
    // A background as large as the layer covers all of it.
    if (background_.width() < image_.width() || background_.height() < image_.height()) {
        image_.fill(Qt::white);
    }
    if (!background_.isNull()) {
        copyBlock(background_, 0, 0, background_.width(), background_.height(), 0, 0);
    }
    mappedStale_ = image_.rect();
    update();
}

void Picture::copyBlock(const QImage& source, int sx, int sy, int w, int h, int dx, int dy) {
    // Clip the block against the source and the destination.
    if (sx < 0) {
        w += sx;
        dx -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        dy -= sy;
        sy = 0;
    }
    if (dx < 0) {
        w += dx;
        sx -= dx;
        dx = 0;
    }
    if (dy < 0) {
        h += dy;
        sy -= dy;
        dy = 0;
    }
    w = std::min({w, source.width() - sx, image_.width() - dx});
    h = std::min({h, source.height() - sy, image_.height() - dy});
    if (w <= 0 || h <= 0) {
        return;
    }
    if (source.format() == QImage::Format_Mono || source.format() == QImage::Format_MonoLSB) {
        copyOneBitBlock(source, sx, sy, w, h, dx, dy);
        updateBlock(dx, dy, w, h);
        return;
    }
    // A source in the layer's format is read in place; another one (or the
    // layer itself) only for the block, converted.
    const bool sameFormat =
        source.format() == QImage::Format_RGB32 && source.constBits() != image_.constBits();
    const QImage block =
        sameFormat ? source : source.copy(sx, sy, w, h).convertToFormat(QImage::Format_RGB32);
    const int bx = sameFormat ? sx : 0;
    const int by = sameFormat ? sy : 0;
    for (int y = 0; y < h; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(block.constScanLine(by + y)) + bx;
        auto* to = reinterpret_cast<QRgb*>(image_.scanLine(dy + y)) + dx;
        std::copy(from, from + w, to);
    }
    updateBlock(dx, dy, w, h);
}

void Picture::updateBlock(int x, int y, int w, int h) {
    mappedStale_ |= QRect(x, y, w, h);
    if (zoom_ == 100) {
        update(x, y, w, h);
        return;
    }
    // Smoothing reaches a screen pixel beyond the block.
    const int reach = appearance::IsWholeZoom(zoom_) ? 0 : 1;
    const appearance::Span xs = appearance::CoveringSpan(x, w, zoom_);
    const appearance::Span ys = appearance::CoveringSpan(y, h, zoom_);
    update(QRect(xs.start, ys.start, xs.length, ys.length).adjusted(-reach, -reach, reach, reach));
}

// One bit a pixel, as the sheet and the board grid are: each pixel takes one of
// the two colours that Qt's own conversion gives. Converting the block first
// costs several times as much, which shows at start-up, where the whole sheet
// is drawn before the window first appears.
void Picture::copyOneBitBlock(const QImage& source, int sx, int sy, int w, int h, int dx, int dy) {
    QImage probe(2, 1, source.format());
    probe.setColorTable(source.colorTable());
    probe.setPixel(0, 0, 0);
    probe.setPixel(1, 0, 1);
    probe.convertTo(QImage::Format_RGB32);
    const QRgb colours[2] = {probe.pixel(0, 0), probe.pixel(1, 0)};
    // The eight pixels that each byte stands for, in the source's bit order.
    const bool lowBitFirst = source.format() == QImage::Format_MonoLSB;
    QRgb pixelsOf[256][8];
    for (int byte = 0; byte < 256; ++byte) {
        for (int k = 0; k < 8; ++k) {
            pixelsOf[byte][k] = colours[(byte >> (lowBitFirst ? k : 7 - k)) & 1];
        }
    }
    for (int y = 0; y < h; ++y) {
        const uchar* bits = source.constScanLine(sy + y);
        auto* to = reinterpret_cast<QRgb*>(image_.scanLine(dy + y)) + dx;
        // The pixels up to the source's next whole byte, the whole bytes, and
        // the pixels left after them.
        int at = sx;
        const int end = sx + w;
        for (; at < end && (at & 7) != 0; ++at) {
            *to++ = pixelsOf[bits[at >> 3]][at & 7];
        }
        for (; at + 8 <= end; at += 8, to += 8) {
            std::copy_n(pixelsOf[bits[at >> 3]], 8, to);
        }
        for (; at < end; ++at) {
            *to++ = pixelsOf[bits[at >> 3]][at & 7];
        }
    }
}

void Picture::copyBlock(const Picture& source, int sx, int sy, int w, int h, int dx, int dy) {
    copyBlock(source.image(), sx, sy, w, h, dx, dy);
}

void Picture::repaintNow() {
    repaint();
}

void Picture::setOverlay(std::function<void(QPainter&)> overlay) {
    overlay_ = std::move(overlay);
    update();
}

QImage Picture::shown() const {
    QImage shown = image_.copy();
    QPainter painter(&shown);
    paintShown(painter, false);
    return shown;
}

const QImage& Picture::shownLayer() const {
    if (colourMap_ == nullptr) {
        return image_;
    }
    if (mapped_.size() != image_.size()) {
        mapped_ = QImage(image_.size(), QImage::Format_RGB32);
        mappedStale_ = image_.rect();
    }
    const QRect stale = mappedStale_ & image_.rect();
    // The pictures hold a few colours in runs: the last one mapped is kept.
    QRgb lastFrom = image_.isNull() ? 0 : ~image_.pixel(0, 0);
    QRgb lastTo = 0;
    for (int y = stale.top(); y <= stale.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(mapped_.scanLine(y));
        for (int x = stale.left(); x <= stale.right(); ++x) {
            if (from[x] != lastFrom) {
                lastFrom = from[x];
                lastTo = colourMap_(lastFrom);
            }
            to[x] = lastTo;
        }
    }
    mappedStale_ = QRect();
    return mapped_;
}

void Picture::setZoom(int percent) {
    zoom_ = percent;
    setFixedSize(appearance::Scaled(layerSize_.width(), percent),
                 appearance::Scaled(layerSize_.height(), percent));
    update();
}

void Picture::setColourMap(ColourMap map) {
    colourMap_ = map;
    mapped_ = QImage();
    mappedStale_ = image_.rect();
    update();
}

QPoint Picture::widgetPoint(QPoint pixel) const {
    return {appearance::Scaled(pixel.x(), zoom_), appearance::Scaled(pixel.y(), zoom_)};
}

std::optional<QPoint> Picture::pixelAt(QPointF point) const {
    const QPoint pixel(appearance::LayoutPixel(point.x(), zoom_),
                       appearance::LayoutPixel(point.y(), zoom_));
    if (!image_.rect().contains(pixel)) {
        return std::nullopt;
    }
    return pixel;
}

void Picture::paintShown(QPainter& painter, bool smooth) const {
    // In the picture's own pixels; on a high-density screen or a zoom by a
    // whole factor Qt repeats pixels because SmoothPixmapTransform stays off.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.drawImage(QRect(QPoint(0, 0), image_.size()), shownLayer());
    if (overlay_) {
        painter.save();
        overlay_(painter);
        painter.restore();
    }
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (zoom_ != 100) {
        // The zoomed widget covered by the picture; the overlay paints in the
        // picture's own pixels.
        painter.scale(static_cast<double>(width()) / layerSize_.width(),
                      static_cast<double>(height()) / layerSize_.height());
    }
    paintShown(painter, !appearance::IsWholeZoom(zoom_));
}

void Picture::mousePressEvent(QMouseEvent* event) {
    // The pixel under the pointer, also for fractional positions on a scaled
    // screen or a zoomed picture.
    if (const std::optional<QPoint> pixel = pixelAt(event->position())) {
        emit pixelPressed(event->button(), pixel->x(), pixel->y());
    }
}

}  // namespace platform
