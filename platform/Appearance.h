// The 表示 menu's zoom and colour scheme, the same way in both windows: the
// "拡大(&Z)" submenu and the "暗い配色(&K)" item, kept in QSettings; the
// fixed layout of a window scaled as a whole; the dark chrome; and the
// overlay and picture colours of appearance/ as Qt colours.
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>
#include <vector>

#include "appearance/Colours.h"

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace platform {

QColor ColourOf(appearance::Overlay overlay, appearance::Scheme scheme);
QColor ToQColor(appearance::Rgb colour);
// The colour a pixel of the pictures shows in the dark scheme.
QRgb DarkSchemePixel(QRgb pixel);

// Sets the application's palette, and the tooltips', for the scheme; the
// light scheme puts back the palettes the application had before the first
// dark one.
void ApplyScheme(appearance::Scheme scheme);

// font with its size (in points, or else in pixels) at percent.
QFont ZoomedFont(QFont font, int percent);

// The zoom of the program's main window, which its dialogs, boxes and other
// windows follow: 100 until a ZoomedLayout is applied at another zoom.
int ProgramZoom();
// A dialog or another window of the program at ProgramZoom(): its font is
// scaled from the one it has now; at 100 % it is left as it is. Call it once,
// before the widget shows.
void FollowProgramZoom(QWidget& widget);

// A window whose client area is a fixed layout of absolutely placed widgets,
// recorded as it was built and drawn again at a zoom: every place, size,
// frame line and font multiplied, the pictures zoomed. At 100 % each widget
// gets back exactly what it had.
class ZoomedLayout {
  public:
    // window's font (and so the menu bar's) and every widget inside client,
    // with client's own fixed size; client may be null for the font alone.
    ZoomedLayout(QWidget& window, QWidget* client);

    void Apply(int percent);
    int zoom() const { return zoom_; }

  private:
    struct Placed {
        QPointer<QWidget> widget;
        QRect geometry;
        bool fixedSize = false;
        std::optional<QFont> ownFont;  // only a font set on the widget itself
        int lineWidth = -1;            // a line's width; -1 for other widgets
    };
    void Record(QWidget& widget, bool placed);

    QPointer<QWidget> window_;
    std::optional<QFont> windowFont_;
    QFont inheritedFont_;
    std::vector<Placed> placed_;
    int zoom_ = 100;
};

// The "拡大(&Z)" submenu (100 %, 150 %, 200 %, 300 % as radio items, bigger
// Ctrl++ or Ctrl+=, smaller Ctrl+-, 100 % Ctrl+0) and the checkable
// "暗い配色(&K)", appended to a 表示 menu. Each choice is kept in the
// application's QSettings and read back when the menu is made; the window
// draws it on the signals, which are sent for a change only. A window that
// can outgrow its screen says how large it is at each zoom
// (setWindowSizeAt): the menu and the keys then offer only the zooms at which
// it fits the screen's available area, and a zoom that does not fit says so.
class AppearanceMenu : public QObject {
    Q_OBJECT

  public:
    explicit AppearanceMenu(QMenu& view);

    int zoom() const { return zoom_; }
    appearance::Scheme scheme() const { return scheme_; }
    // As the menu items do.
    void setZoom(int percent);
    void setScheme(appearance::Scheme scheme);

    // The whole window's size at a zoom, frame included, as it would be on
    // window's screen. Given before the window applies zoom() at its start:
    // a kept zoom that does not fit gives way to the largest that does, for
    // this run.
    using SizeAtZoom = std::function<QSize(int percent)>;
    void setWindowSizeAt(QWidget& window, SizeAtZoom sizeAt);
    // Whether the window at percent fits its screen's available area; every
    // zoom fits a window that gave no size.
    bool Fits(int percent) const;
    // The largest zoom up to percent that fits (100 at least): the zoom a
    // start shows when the kept one no longer fits the screen.
    int FittingZoom(int percent) const;
    // The steps offered as the screen now allows: those that do not fit are
    // disabled and say why.
    void offerFittingSteps();

  signals:
    void zoomChanged(int percent);
    void schemeChanged(appearance::Scheme scheme);

  private:
    QActionGroup* steps_ = nullptr;
    QAction* dark_ = nullptr;
    QPointer<QWidget> window_;
    SizeAtZoom sizeAt_;
    int zoom_ = 100;
    appearance::Scheme scheme_ = appearance::Scheme::Light;
};

}  // namespace platform
