// A picture area with a persistent drawing layer over an optional background
// image. Drawing is done with plain block copies; nothing is smoothed.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;

namespace platform {

class Picture : public QWidget {
    Q_OBJECT

  public:
    // A picture of size pixels; until a background is set it is white.
    explicit Picture(QSize size, QWidget* parent = nullptr);

    // The image that Cls() puts back. Also clears the layer.
    void SetBackground(const QImage& background);
    // Empties the drawing layer: only the background (or white) shows.
    void Cls();
    // Copies the w x h block at (sx, sy) of source to (dx, dy) of this picture:
    // the destination pixels are replaced by the source pixels. Parts outside
    // either image are left out. Does not repaint.
    void BitBlt(const QImage& source, int sx, int sy, int w, int h, int dx, int dy);
    void BitBlt(const Picture& source, int sx, int sy, int w, int h, int dx, int dy);
    // Repaints the picture on screen at once.
    void Refresh();

    // The persistent layer: the background with everything drawn over it.
    const QImage& Image() const { return image_; }

    // Paints over the layer on screen, after it, with the painter in the
    // picture's own pixel coordinates (on a scaled screen the painter scales;
    // whole-pixel rectangles stay sharp). What it paints never enters the
    // layer. An empty function paints nothing. Repaints the picture.
    void SetOverlay(std::function<void(QPainter&)> overlay);
    // What the picture shows on screen, at 1:1: the layer with the overlay
    // painted over it.
    QImage Shown() const;

    QSize sizeHint() const override { return image_.size(); }

  signals:
    // A mouse button was pressed on pixel (x, y) of the picture; x and y lie
    // inside the picture.
    void MouseDown(Qt::MouseButton button, int x, int y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    // BitBlt's copy from a one-bit source, already clipped.
    void BlitOneBit(const QImage& source, int sx, int sy, int w, int h, int dx, int dy);
    void PaintShown(QPainter& painter) const;

    QImage background_;
    QImage image_;
    std::function<void(QPainter&)> overlay_;
};

}  // namespace platform
