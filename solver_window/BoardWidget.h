// The board: the grid picture with its sprites, the candidate view and what
// the last press and the hint show over it, and the keyboard's cell cursor.
// It reads the board it shows and draws what it is told; a press on a cell,
// by mouse or at the cursor, goes out as cellPressed, and a left press while
// the candidates are being edited as candidatePressed.
#pragma once

#include <QImage>
#include <optional>

#include "appearance/Colours.h"
#include "board/Board.h"
#include "hints/CandidateView.h"
#include "hints/Hint.h"
#include "platform/Picture.h"
#include "solving/PressEffect.h"

namespace marvik {

class BoardWidget : public platform::Picture {
    Q_OBJECT

  public:
    // board is the one shown; it must outlive the widget.
    BoardWidget(const Board& board, const QImage& grid, QWidget* parent);

    // Copies the 24x24 sprite at `from` on sheet to `to` and repaints at once.
    void drawSprite(const QImage& sheet, PixelPoint from, PixelPoint to);

    // The 表示 menu's choices: the remaining candidates, and the chosen digit
    // highlighted.
    void setViewChoices(bool candidates, bool highlight);
    // What a press ruled out or filled, and a hint, on show while the board
    // stays as it is now.
    void showPressEffect(const PressEffect& effect);
    void showHint(const Hint& hint);
    // Takes the press's effect and the hint away.
    void endShownEffects();
    // The hint on show; null when there is none or the board changed since.
    const Hint* shownHint() const;
    // The marks of "答え合わせ", on show while the board's mode, digits,
    // flags and candidates stay as they are now; the next action of the
    // user does not end them.
    void showAnswerMarks(const AnswerMarks& marks);
    // Ends the marks of "答え合わせ" once the board differs from the board
    // they were shown for, so that they do not come back with it.
    void forgetStaleMarks();
    // The wrong answers that "間違いをすぐに示す" marks as the board is now;
    // empty marks take them away.
    void setLiveMarks(const AnswerMarks& marks);
    // The marks on show: those of "答え合わせ" while the board is as it was,
    // and the live ones.
    AnswerMarks answerMarks() const;

    // The board as a step of the solution path would leave it, drawn over
    // the board with the candidates, until endPreview or until a digit of
    // the board changes; the step's cells are marked, and the digits the
    // steps up to it would place are drawn from the black sprites of sheet.
    // The board itself does not change.
    void showPreview(const Board& after, const PressEffect& step, const QImage& sheet);
    void endPreview();
    bool previewShown() const;

    // The colours of the layer and of everything drawn over it.
    void setScheme(appearance::Scheme scheme);

    // The keyboard's cell cursor: moves by rows and cols, staying on the
    // board, and shows its frame until the next mouse press on the board.
    void moveCursor(int rows, int cols);
    // A press of mouseButton on the cell under the cursor.
    void pressAtCursor(Qt::MouseButton mouseButton);
    // The cell of the cursor: the last one pressed or moved to.
    int cursorRow() const { return cursorRow_; }
    int cursorCol() const { return cursorCol_; }

    // While on, a left press goes out as candidatePressed with the candidate
    // whose place in the cell was pressed (CandidateAtPixel) instead of as
    // cellPressed; other presses and the keys stay as they are. The board's
    // accessible description says which.
    void setCandidateEditing(bool on);

  signals:
    void cellPressed(int row, int col, Qt::MouseButton mouseButton);
    void candidatePressed(int row, int col, int digit);

  private:
    void pressPixel(Qt::MouseButton mouseButton, int x, int y);
    void paintOverlay(QPainter& painter) const;
    void paintViews(QPainter& painter) const;
    void paintPreview(QPainter& painter) const;
    bool current() const { return shownFor_ == board_; }
    bool marksCurrent() const;

    const Board& board_;
    appearance::Scheme scheme_ = appearance::Scheme::Light;
    bool candidates_ = false;
    bool highlight_ = false;
    std::optional<PressEffect> shownPress_;
    std::optional<Hint> shownHint_;
    // The board as it was when the effect or the hint was shown.
    Board shownFor_;
    std::optional<AnswerMarks> checkMarks_;
    // The board as it was when checkMarks_ were shown.
    Board markedFor_;
    AnswerMarks liveMarks_;
    struct Preview {
        Board after;
        PressEffect step;
        QImage sheet;
        // The digits of the board when the preview was shown.
        ByteGrid shownOver;
    };
    std::optional<Preview> preview_;
    // At the top-left cell until the first press on the board, then at the
    // last cell pressed or moved to.
    int cursorRow_ = 0;
    int cursorCol_ = 0;
    bool cursorShown_ = false;
    bool candidateEditing_ = false;
};

}  // namespace marvik
