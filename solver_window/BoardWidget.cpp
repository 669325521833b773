/*
 * Draws the board picture, paints the candidate view, effects, answer marks or a path preview over
 * it, and turns presses into cell or candidate signals. It holds only a reference to the live
 * board. It keeps copies of the board as it was when an effect, hint, marks or preview was shown,
 * and compares the live board with them at paint time to decide what still shows. paintOverlay
 * picks the preview or the ordinary views, then adds the cursor frame.
 */
#include "solver_window/BoardWidget.h"

#include <QPainter>
#include <algorithm>

#include "hints/ButtonTexts.h"
#include "hints/CandidateView.h"
#include "platform/Appearance.h"
#include "solver_window/BoardViewPainter.h"
#include "solver_window/GothicFont.h"

namespace marvik {

BoardWidget::BoardWidget(const Board& board, const QImage& grid, QWidget* parent)
    : platform::Picture(QSize(270, 270), parent), board_(board) {
    setObjectName("board");
    setBackground(grid);
    setAccessibleName(Utf8(boardName));
    setAccessibleDescription(Utf8(boardDescription));
    connect(this, &platform::Picture::pixelPressed, this, &BoardWidget::pressPixel);
    setOverlay([this](QPainter& painter) { paintOverlay(painter); });
}

void BoardWidget::drawSprite(const QImage& sheet, PixelPoint from, PixelPoint to) {
    // repaintNow rather than update, so each sprite shows as soon as it is copied.
    copyBlock(sheet, from.x, from.y, 24, 24, to.x, to.y);
    repaintNow();
}

void BoardWidget::setScheme(appearance::Scheme scheme) {
    scheme_ = scheme;
    // Only the dark scheme maps the layer's pixels; the light one shows them as they are.
    setColourMap(scheme == appearance::Scheme::Dark ? platform::DarkSchemePixel : nullptr);
}

void BoardWidget::setViewChoices(bool candidates, bool highlight) {
    candidates_ = candidates;
    highlight_ = highlight;
    update();
}

void BoardWidget::showPressEffect(const PressEffect& effect) {
    shownPress_ = effect;
    // A whole copy of the board: the effect is drawn only while the board equals it. It is not
    // reset when the board changes, so it would show again if the board came back to exactly this
    // state.
    shownFor_ = board_;
    update();
}

void BoardWidget::showHint(const Hint& hint) {
    shownHint_ = hint;
    shownFor_ = board_;
    update();
}

void BoardWidget::endShownEffects() {
    // Repaints only when something was on show.
    if (shownPress_ || shownHint_) {
        shownPress_.reset();
        shownHint_.reset();
        update();
    }
}

const Hint* BoardWidget::shownHint() const {
    // Null rather than stale once any part of the board differs from shownFor_.
    return shownHint_ && current() ? &*shownHint_ : nullptr;
}

void BoardWidget::showAnswerMarks(const AnswerMarks& marks) {
    checkMarks_ = marks;
    markedFor_ = board_;
    update();
}

void BoardWidget::forgetStaleMarks() {
    // Unlike the effects, stale marks are dropped here, so an undo back to the marked board does
    // not bring them back.
    if (checkMarks_ && !marksCurrent()) {
        checkMarks_.reset();
        update();
    }
}

void BoardWidget::showPreview(const Board& after, const PressEffect& step, const QImage& sheet) {
    // Only the digits are kept for comparison, so changes to candidates or flags leave the preview
    // on show.
    preview_ = Preview{after, step, sheet, board_.cellDigit};
    update();
}

void BoardWidget::endPreview() {
    if (preview_) {
        preview_.reset();
        update();
    }
}

void BoardWidget::setLiveMarks(const AnswerMarks& marks) {
    // Repaints only when the marks differ.
    if (marks != liveMarks_) {
        liveMarks_ = marks;
        update();
    }
}

bool BoardWidget::marksCurrent() const {
    // excludedByPerson and the chosen digit are not compared, so changing them keeps the marks
    // current.
    return checkMarks_ && board_.inputMode == markedFor_.inputMode &&
           board_.cellDigit == markedFor_.cellDigit && board_.cellFilled == markedFor_.cellFilled &&
           board_.cellGiven == markedFor_.cellGiven && board_.excluded == markedFor_.excluded &&
           board_.excludedMask == markedFor_.excludedMask;
}

AnswerMarks BoardWidget::answerMarks() const {
    // The check's marks are combined with the live ones only while current; otherwise the live
    // ones alone show.
    return marksCurrent() ? checkMarks_->With(liveMarks_) : liveMarks_;
}

bool BoardWidget::previewShown() const {
    return preview_ && preview_->shownOver == board_.cellDigit;
}

void BoardWidget::setCandidateEditing(bool on) {
    candidateEditing_ = on;
    setAccessibleDescription(Utf8(on ? boardEditingDescription : boardDescription));
}

void BoardWidget::moveCursor(int rows, int cols) {
    // Clamped to the board: from row 8, moving down one row stays at row 8.
    cursorRow_ = std::clamp(cursorRow_ + rows, 0, 8);
    cursorCol_ = std::clamp(cursorCol_ + cols, 0, 8);
    cursorShown_ = true;
    update();
}

void BoardWidget::pressAtCursor(Qt::MouseButton mouseButton) {
    // Goes out as cellPressed even while candidates are being edited.
    emit cellPressed(cursorRow_, cursorCol_, mouseButton);
}

// A mouse press: the cursor moves to the cell and its frame goes until the
// next arrow key.
void BoardWidget::pressPixel(Qt::MouseButton mouseButton, int x, int y) {
    // Each cell takes 30 pixels of the 270: x = 95 gives col 3.
    cursorRow_ = y / 30;
    cursorCol_ = x / 30;
    if (cursorShown_) {
        cursorShown_ = false;
        update();
    }
    // Only the left button edits candidates; any other button still presses the cell.
    if (candidateEditing_ && mouseButton == Qt::LeftButton) {
        const CandidatePlace place = CandidateAtPixel(x, y);
        emit candidatePressed(place.row, place.col, place.digit);
        return;
    }
    emit cellPressed(cursorRow_, cursorCol_, mouseButton);
}

// Everything drawn over the layer: the candidate view, the highlight and the
// effects, then the cell cursor, a one-pixel frame just inside the cell's
// lines.
void BoardWidget::paintOverlay(QPainter& painter) const {
    // The preview replaces the ordinary views and effects while its digits still match the board.
    if (previewShown()) {
        paintPreview(painter);
    } else {
        paintViews(painter);
    }
    if (cursorShown_) {
        // A colour that no sprite uses.
        const QColor cursorColour = platform::ColourOf(appearance::Overlay::Cursor, scheme_);
        const PixelPoint at = cellOrigin(cursorRow_, cursorCol_);
        // The frame is 26x26 from the cell's origin.
        const QRect frame(at.x, at.y, 26, 26);
        for (const QRect side : {QRect(frame.left(), frame.top(), frame.width(), 1),
                                 QRect(frame.left(), frame.bottom(), frame.width(), 1),
                                 QRect(frame.left(), frame.top(), 1, frame.height()),
                                 QRect(frame.right(), frame.top(), 1, frame.height())}) {
            painter.fillRect(side, cursorColour);
        }
    }
}

// The candidates of the board after the step, whatever 表示 says, with the
// step as the last press; the chosen digit as 数字を強調 shows it.
void BoardWidget::paintPreview(QPainter& painter) const {
    ViewRequest request;
    request.candidates = true;
    request.highlightDigit = highlight_ ? board_.selectedDigit : 0;
    request.lastPress = &preview_->step;
    const CellViews views = PlanBoardView(preview_->after, request);
    // Only cells empty on the board get a preview digit, so the board's own sprites are never
    // drawn over.
    ByteGrid newDigits{};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (board_.cellDigit[r][c] == 0) {
                newDigits[r][c] = preview_->after.cellDigit[r][c];
            }
        }
    }
    PaintPathPreview(painter, {views, preview_->step, newDigits, preview_->sheet}, shownLayer(),
                     scheme_);
}

void BoardWidget::paintViews(QPainter& painter) const {
    ViewRequest request;
    request.candidates = candidates_;
    request.highlightDigit = highlight_ ? board_.selectedDigit : 0;
    // A press's effect or a hint shown for an earlier board is left out.
    if (current() && shownPress_) {
        request.lastPress = &*shownPress_;
    }
    if (current() && shownHint_) {
        request.hint = &*shownHint_;
    }
    // A local copy: request points at it, and it lives through the PlanBoardView call below.
    const AnswerMarks marks = answerMarks();
    if (marks.Any()) {
        request.answerMarks = &marks;
    }
    // Planning is skipped when nothing is asked for.
    if (request.candidates || request.highlightDigit != 0 || request.hint != nullptr ||
        request.answerMarks != nullptr) {
        const CellViews views = PlanBoardView(board_, request);
        if (!Plain(views)) {
            PaintCellViews(painter, views, shownLayer(), scheme_);
        }
    }
}

}  // namespace marvik
