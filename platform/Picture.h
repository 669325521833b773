// A picture area with a persistent drawing layer over an optional background
// image. Drawing is done with plain block copies; nothing is smoothed. On
// screen the layer may be zoomed (pixels repeated at whole factors, smoothed
// between) and shown through a colour map; the layer itself, and everything
// drawn into it or read from it, stays in the picture's own pixels and
// colours.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

class QPainter;

namespace platform {

class Picture : public QWidget {
    Q_OBJECT

  public:
    // A picture of size pixels; until a background is set it is white.
    explicit Picture(QSize size, QWidget* parent = nullptr);

    // The colour each pixel of the layer shows in on screen; none: its own.
    using ColourMap = QRgb (*)(QRgb);

    // The image that clear() puts back. Also clears the layer.
    void setBackground(const QImage& background);
    // Empties the drawing layer: only the background (or white) shows.
    void clear();
    // Copies the w x h block at (sx, sy) of source to (dx, dy) of this picture:
    // the destination pixels are replaced by the source pixels. Parts outside
    // either image are left out. Does not repaint.
    void copyBlock(const QImage& source, int sx, int sy, int w, int h, int dx, int dy);
    void copyBlock(const Picture& source, int sx, int sy, int w, int h, int dx, int dy);
    // Repaints the picture on screen at once.
    void repaintNow();

    // The persistent layer: the background with everything drawn over it.
    const QImage& image() const { return image_; }

    // Paints over the layer on screen, after it, with the painter in the
    // picture's own pixel coordinates (on a scaled screen the painter scales;
    // whole-pixel rectangles stay sharp). What it paints never enters the
    // layer. An empty function paints nothing. Repaints the picture.
    void setOverlay(std::function<void(QPainter&)> overlay);
    // What the picture shows on screen, at 1:1: the layer through the colour
    // map with the overlay painted over it.
    QImage shown() const;
    // The layer through the colour map: what an overlay paints over.
    const QImage& shownLayer() const;

    // Shows the picture at percent of its size (100: as it is); the widget
    // takes the zoomed size.
    void setZoom(int percent);
    int zoom() const { return zoom_; }
    void setColourMap(ColourMap map);
    // The picture's pixel size, whatever the zoom.
    QSize layerSize() const { return layerSize_; }
    // Where the top-left corner of the picture's pixel (x, y) is on the widget.
    QPoint widgetPoint(QPoint pixel) const;
    // The picture's pixel under a point of the widget, if it lies inside.
    std::optional<QPoint> pixelAt(QPointF point) const;

    QSize sizeHint() const override { return size(); }

  signals:
    // A mouse button was pressed on pixel (x, y) of the picture; x and y lie
    // inside the picture (in its own pixels at any zoom).
    void pixelPressed(Qt::MouseButton button, int x, int y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    // copyBlock's copy from a one-bit source, already clipped.
    void copyOneBitBlock(const QImage& source, int sx, int sy, int w, int h, int dx, int dy);
    // smooth: scaling smooths the layer instead of repeating its pixels.
    void paintShown(QPainter& painter, bool smooth) const;
    // Repaints the widget where the picture's block shows.
    void updateBlock(int x, int y, int w, int h);

    QSize layerSize_;
    int zoom_ = 100;
    QImage background_;
    QImage image_;
    std::function<void(QPainter&)> overlay_;
    ColourMap colourMap_ = nullptr;
    // The layer through the colour map, and the part of it that is out of
    // date.
    mutable QImage mapped_;
    mutable QRect mappedStale_;
};

}  // namespace platform
