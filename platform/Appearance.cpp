/*
 * Holds the program-wide zoom and colour scheme and the Qt side of both. ApplyScheme swaps the
 * application and tooltip palettes, keeping the light ones from before the first dark switch so
 * they can be put back. ZoomedLayout records a window's absolutely placed widgets once and redraws
 * them from that record at any zoom, and publishes its zoom in programZoom so that later dialogs
 * can follow it through FollowProgramZoom. AppearanceMenu reads the kept zoom and scheme from
 * QSettings, builds the menu items, and writes back and signals only real changes. When given the
 * window's size at each zoom, it refuses zooms that would not fit the screen.
 */
#include "platform/Appearance.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QPalette>
#include <QScreen>
#include <QSettings>
#include <QToolTip>
#include <QWidget>
#include <cmath>

#include "appearance/Zoom.h"
#include "platform/Picture.h"

namespace platform {

namespace {

// QSettings keys: the zoom is kept as a percent, the scheme as true for dark.
const QString zoomKey = QStringLiteral("view/zoom");
const QString darkKey = QStringLiteral("view/dark");

// Written only by ZoomedLayout::Apply and read by ProgramZoom and FollowProgramZoom, so dialogs
// made after the main window's zoom use the same percent.
int programZoom = 100;

// The palettes before the first dark one, put back by the light scheme.
std::optional<QPalette> lightPalette;
// The tooltip palette is kept apart because QToolTip has its own palette, which
// QApplication::setPalette does not replace.
std::optional<QPalette> lightToolTipPalette;

// Starts from a default QPalette and overrides every role the program draws with. The 3D roles are
// derived: Light is mid made 30 % brighter, Midlight 15 %, and Dark is the window colour darkened
// by a factor of 1.5. Only the three text roles get a separate disabled colour; every other role
// uses one colour in all groups.
QPalette DarkPalette() {
    const appearance::ChromeColours& c = appearance::DarkChrome();
    QPalette palette;
    palette.setColor(QPalette::Window, ToQColor(c.window));
    palette.setColor(QPalette::WindowText, ToQColor(c.windowText));
    palette.setColor(QPalette::Base, ToQColor(c.base));
    palette.setColor(QPalette::AlternateBase, ToQColor(c.window));
    palette.setColor(QPalette::Text, ToQColor(c.text));
    palette.setColor(QPalette::Button, ToQColor(c.button));
    palette.setColor(QPalette::ButtonText, ToQColor(c.buttonText));
    palette.setColor(QPalette::BrightText, ToQColor(c.highlightedText));
    palette.setColor(QPalette::Highlight, ToQColor(c.highlight));
    palette.setColor(QPalette::HighlightedText, ToQColor(c.highlightedText));
    palette.setColor(QPalette::ToolTipBase, ToQColor(c.toolTipBase));
    palette.setColor(QPalette::ToolTipText, ToQColor(c.toolTipText));
    palette.setColor(QPalette::PlaceholderText, ToQColor(c.disabledText));
    palette.setColor(QPalette::Light, ToQColor(c.mid).lighter(130));
    palette.setColor(QPalette::Midlight, ToQColor(c.mid).lighter(115));
    palette.setColor(QPalette::Mid, ToQColor(c.mid));
    palette.setColor(QPalette::Dark, ToQColor(c.window).darker(150));
    palette.setColor(QPalette::Shadow, Qt::black);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, ToQColor(c.disabledText));
    }
    return palette;
}

}  // namespace

// Scales whichever size the font carries; a font with neither a positive point size nor a positive
// pixel size is returned unchanged. Point sizes are fractional, so 9 pt at 150 % gives exactly
// 13.5 pt.
QFont ZoomedFont(QFont font, int percent) {
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * percent / 100.0);
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(appearance::Scaled(font.pixelSize(), percent));
    }
    return font;
}

namespace {

// Each axis goes through ScaledSpan, which takes the start and the length together, so a zoomed
// widget's edges come from both values rather than from two separate roundings.
QRect ZoomedRect(const QRect& rect, int percent) {
    const appearance::Span xs = appearance::ScaledSpan(rect.x(), rect.width(), percent);
    const appearance::Span ys = appearance::ScaledSpan(rect.y(), rect.height(), percent);
    return {xs.start, ys.start, xs.length, ys.length};
}

}  // namespace

int ProgramZoom() {
    return programZoom;
}

// At 100 the font is left alone. Otherwise the current font is scaled, so calling this again on
// the same widget would scale it a second time.
void FollowProgramZoom(QWidget& widget) {
    if (programZoom != 100) {
        widget.setFont(ZoomedFont(widget.font(), programZoom));
    }
}

QColor ToQColor(appearance::Rgb colour) {
    return QColor(colour.r, colour.g, colour.b);
}

// Unlike ToQColor, this keeps the overlay's alpha.
QColor ColourOf(appearance::Overlay overlay, appearance::Scheme scheme) {
    const appearance::Rgba c = appearance::ColourOf(overlay, scheme);
    return QColor(c.r, c.g, c.b, c.alpha);
}

// The pixel's alpha is dropped: qRgb always gives an opaque colour.
QRgb DarkSchemePixel(QRgb pixel) {
    const appearance::Rgb dark = appearance::DarkPixel(appearance::Rgb{
        static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
        static_cast<std::uint8_t>(qBlue(pixel))});
    return qRgb(dark.r, dark.g, dark.b);
}

// The light scheme does nothing until a dark one has been applied, since there is nothing saved to
// put back.
void ApplyScheme(appearance::Scheme scheme) {
    if (scheme == appearance::Scheme::Dark) {
        // Saved only on the first dark switch; saving on every switch would store the dark palette
        // as the light one after Dark, Light, Dark.
        if (!lightPalette) {
            lightPalette = QApplication::palette();
            lightToolTipPalette = QToolTip::palette();
        }
        const QPalette dark = DarkPalette();
        QApplication::setPalette(dark);
        QToolTip::setPalette(dark);
    } else if (lightPalette) {
        QApplication::setPalette(*lightPalette);
        QToolTip::setPalette(*lightToolTipPalette);
    }
}

// ---- ZoomedLayout

ZoomedLayout::ZoomedLayout(QWidget& window, QWidget* client) : window_(&window) {
    // A font that was set on the window itself is kept apart from the inherited one, so 100 % can
    // go back to "nothing set" rather than pinning the inherited font.
    if (window.testAttribute(Qt::WA_SetFont)) {
        windowFont_ = window.font();
    }
    inheritedFont_ = window.font();
    if (client != nullptr) {
        // Recorded first, so the client is always placed_[0]; Apply relies on this.
        Record(*client, false);
    }
}

// Records depth first, so each parent comes before its children. placed is false only for the
// client: its geometry is stored at the origin with its size, because the window decides where it
// goes.
void ZoomedLayout::Record(QWidget& widget, bool placed) {
    // fixedSize marks a widget whose minimum and maximum sizes are equal, because such a widget
    // would refuse any new size given by setGeometry alone.
    Placed entry{&widget, widget.geometry(), widget.minimumSize() == widget.maximumSize(),
                 std::nullopt, -1};
    if (!placed) {
        // The client itself: its place is the window's to choose.
        entry.geometry = QRect(QPoint(), widget.size());
    }
    if (widget.testAttribute(Qt::WA_SetFont)) {
        entry.ownFont = widget.font();
    }
    // Only horizontal and vertical line frames get their width scaled; every other widget keeps
    // lineWidth at -1.
    if (const auto* line = qobject_cast<QFrame*>(&widget);
        line != nullptr &&
        (line->frameShape() == QFrame::VLine || line->frameShape() == QFrame::HLine)) {
        entry.lineWidth = line->lineWidth();
    }
    placed_.push_back(entry);
    for (QObject* child : widget.children()) {
        auto* childWidget = qobject_cast<QWidget*>(child);
        // Child windows, such as dialogs parented to a widget, are not part of the layout and are
        // skipped.
        if (childWidget != nullptr && !childWidget->isWindow()) {
            Record(*childWidget, true);
        }
    }
}

// Always works from the recorded originals, never from the current state, so zooms do not
// compound. Going 100 → 200 → 150 gives 150 % of the original sizes, not 150 % of 200 %.
void ZoomedLayout::Apply(int percent) {
    // Also stops once the window has been destroyed, because the QPointer is then null.
    if (percent == zoom_ || window_ == nullptr) {
        return;
    }
    zoom_ = percent;
    programZoom = percent;
    if (percent == 100) {
        // Goes back to the window's own recorded font, or clears it to a default QFont when the
        // window had none set.
        window_->setFont(windowFont_ ? *windowFont_ : QFont());
    } else {
        window_->setFont(ZoomedFont(windowFont_ ? *windowFont_ : inheritedFont_, percent));
    }
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const Placed& entry = placed_[i];
        QWidget* widget = entry.widget;
        // Widgets deleted since they were recorded leave a null QPointer and are skipped.
        if (widget == nullptr) {
            continue;
        }
        if (entry.ownFont) {
            widget->setFont(percent == 100 ? *entry.ownFont : ZoomedFont(*entry.ownFont, percent));
        }
        if (entry.lineWidth >= 0) {
            // The cast is safe because Record sets lineWidth only for QFrame lines. The result is
            // at least 1, so a one-pixel line never disappears when scaled down by rounding.
            static_cast<QFrame*>(widget)->setLineWidth(
                std::max(1, appearance::Scaled(entry.lineWidth, percent)));
        }
        const QRect zoomed = ZoomedRect(entry.geometry, percent);
        // A Picture zooms itself through setZoom and sizes itself, so only its position is taken
        // from the record.
        if (auto* picture = qobject_cast<Picture*>(widget)) {
            picture->setZoom(percent);
            picture->move(zoomed.topLeft());
            continue;
        }
        if (entry.fixedSize) {
            // setFixedSize comes before setGeometry so the new size is inside the widget's limits.
            widget->setFixedSize(zoomed.size());
        }
        // The client, at index 0, is never moved: only its fixed size, if it has one, changes.
        if (i > 0) {
            widget->setGeometry(zoomed);
        }
    }
}

// ---- AppearanceMenu

AppearanceMenu::AppearanceMenu(QMenu& view) : QObject(&view) {
    // A default-constructed QSettings uses the application's organisation and name. A stored zoom
    // that is not valid is passed through ValidZoom before it is used.
    const QSettings settings;
    zoom_ = appearance::ValidZoom(settings.value(zoomKey, 100).toInt());
    scheme_ = settings.value(darkKey, false).toBool() ? appearance::Scheme::Dark
                                                      : appearance::Scheme::Light;

    // Adds a separator only when the view menu already has items above the appearance ones.
    if (!view.actions().isEmpty()) {
        view.addSeparator()->setObjectName("appearanceSeparator");
    }
    QMenu* zoomMenu = view.addMenu(QStringLiteral("拡大(&Z)"));
    zoomMenu->setObjectName("zoomMenu");
    // The steps are checked against the screen each time the submenu opens, because the window may
    // have moved to another screen since the last time.
    connect(zoomMenu, &QMenu::aboutToShow, this, &AppearanceMenu::offerFittingSteps);
    zoomMenu->setAccessibleName(QStringLiteral("拡大"));
    zoomMenu->menuAction()->setObjectName("zoomMenuAction");
    // Exclusive, so triggering a step unchecks the others. setZoom still sets every check mark
    // itself, because a refused step would otherwise stay checked.
    steps_ = new QActionGroup(this);
    steps_->setExclusive(true);
    const struct {
        int percent;
        const char* caption;
        const char* shortcut;
    } steps[] = {{100, "100 %(&1)", "Ctrl+0"},
                 {150, "150 %(&5)", nullptr},
                 {200, "200 %(&2)", nullptr},
                 {300, "300 %(&3)", nullptr}};
    for (const auto& step : steps) {
        QAction* action = zoomMenu->addAction(QString::fromUtf8(step.caption));
        action->setObjectName(QStringLiteral("zoom%1Action").arg(step.percent));
        action->setCheckable(true);
        action->setChecked(step.percent == zoom_);
        // The percent is stored on the action; setZoom, setWindowSizeAt and offerFittingSteps
        // match actions by this value.
        action->setData(step.percent);
        // Read out as the size it gives the window.
        action->setToolTip(QStringLiteral("%1 % の大きさで表示します。").arg(step.percent));
        action->setStatusTip(action->toolTip());
        if (step.shortcut != nullptr) {
            action->setShortcut(QKeySequence(QString::fromLatin1(step.shortcut)));
        }
        steps_->addAction(action);
        // A step that does not fit is refused however it is triggered.
        connect(action, &QAction::triggered, this,
                [this, percent = step.percent] { setZoom(Fits(percent) ? percent : zoom_); });
    }
    zoomMenu->addSeparator()->setObjectName("zoomStepSeparator");
    QAction* bigger = zoomMenu->addAction(QStringLiteral("大きく(&I)"));
    bigger->setObjectName("zoomInAction");
    bigger->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
    bigger->setToolTip(QStringLiteral("一段大きく表示します。"));
    // The next step up that fits; none, and the zoom stays.
    connect(bigger, &QAction::triggered, this, [this] {
        // Takes the first step in zoomSteps order that is above the current zoom and fits. If none
        // fits, nothing changes.
        for (const int step : appearance::zoomSteps) {
            if (step > zoom_ && Fits(step)) {
                setZoom(step);
                return;
            }
        }
    });
    QAction* smaller = zoomMenu->addAction(QStringLiteral("小さく(&O)"));
    smaller->setObjectName("zoomOutAction");
    smaller->setShortcut(QKeySequence(QStringLiteral("Ctrl+-")));
    smaller->setToolTip(QStringLiteral("一段小さく表示します。"));
    // Zooming out is not checked with Fits, since a smaller zoom is taken to fit whenever the
    // current one does.
    connect(smaller, &QAction::triggered, this, [this] { setZoom(appearance::ZoomOut(zoom_)); });
    for (QAction* action : {bigger, smaller}) {
        action->setStatusTip(action->toolTip());
    }

    dark_ = view.addAction(QStringLiteral("暗い配色(&K)"));
    dark_->setObjectName("darkSchemeAction");
    dark_->setCheckable(true);
    dark_->setChecked(scheme_ == appearance::Scheme::Dark);
    dark_->setToolTip(QStringLiteral("暗い背景に明るい数字で表示します。"));
    dark_->setStatusTip(dark_->toolTip());
    // setChecked emits toggled only on a real change. So setScheme(Dark) called from code while
    // unchecked runs once more here, saves and emits, and the outer call then finds scheme_
    // already equal and returns. The signal is sent once.
    connect(dark_, &QAction::toggled, this, [this](bool on) {
        setScheme(on ? appearance::Scheme::Dark : appearance::Scheme::Light);
    });
}

void AppearanceMenu::setZoom(int percent) {
    percent = appearance::ValidZoom(percent);
    // Check marks are synced before the early return, so a refused or repeated step still ends
    // with the current zoom checked.
    for (QAction* action : steps_->actions()) {
        action->setChecked(action->data().toInt() == percent);
    }
    if (percent == zoom_) {
        return;
    }
    zoom_ = percent;
    // The setting is written and zoomChanged is emitted only for an actual change.
    QSettings().setValue(zoomKey, percent);
    emit zoomChanged(percent);
}

void AppearanceMenu::setScheme(appearance::Scheme scheme) {
    dark_->setChecked(scheme == appearance::Scheme::Dark);
    if (scheme == scheme_) {
        return;
    }
    scheme_ = scheme;
    QSettings().setValue(darkKey, scheme == appearance::Scheme::Dark);
    emit schemeChanged(scheme);
}

// Only lowers zoom_ and the check marks, without writing QSettings or emitting zoomChanged. For
// example, a kept 300 on a screen that fits only 200 runs at 200, and 300 stays stored.
void AppearanceMenu::setWindowSizeAt(QWidget& window, SizeAtZoom sizeAt) {
    window_ = &window;
    sizeAt_ = std::move(sizeAt);
    // The kept zoom as far as it fits; the setting stays for a larger screen.
    const int fitting = FittingZoom(zoom_);
    if (fitting != zoom_) {
        zoom_ = fitting;
        for (QAction* action : steps_->actions()) {
            action->setChecked(action->data().toInt() == zoom_);
        }
    }
}

bool AppearanceMenu::Fits(int percent) const {
    // Without a size function, a window or a screen, every zoom counts as fitting. 100 always
    // fits, so there is always a zoom to fall back to.
    if (!sizeAt_ || window_ == nullptr || percent == 100) {
        return true;
    }
    const QScreen* screen = window_->screen();
    if (screen == nullptr) {
        return true;
    }
    const QSize available = screen->availableGeometry().size();
    const QSize size = sizeAt_(percent);
    // Both sides must fit within the screen's available area, which excludes areas such as
    // taskbars.
    return size.width() <= available.width() && size.height() <= available.height();
}

// Keeps the last step in zoomSteps order that is at most percent and fits; if none does, the
// result is 100.
int AppearanceMenu::FittingZoom(int percent) const {
    int fitting = 100;
    for (const int step : appearance::zoomSteps) {
        if (step <= percent && Fits(step)) {
            fitting = step;
        }
    }
    return fitting;
}

void AppearanceMenu::offerFittingSteps() {
    // Disabling a step also blocks its shortcut, and the tooltip says why the step is refused.
    for (QAction* action : steps_->actions()) {
        const int percent = action->data().toInt();
        const bool fits = Fits(percent);
        action->setEnabled(fits);
        action->setToolTip(
            fits ? QStringLiteral("%1 % の大きさで表示します。").arg(percent)
                 : QStringLiteral("%1 % ではウィンドウが画面に収まりません。").arg(percent));
        action->setStatusTip(action->toolTip());
    }
}

}  // namespace platform
