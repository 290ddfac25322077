#pragma once

#include <QPlainTextEdit>
#include <cstddef>

#include "core/text/result_history.h"
#include "core/text/shown_results.h"

class QLabel;

namespace carvex {

// A RESULT box shows the program's results (newest first). The program keeps them; the box
// gets only what changes, so a GO or a tab switch costs the same with 64 MiB of results as with
// none, and it holds only the newest of them (a bound of bytes, cut at a block end), so its
// memory does not grow with them either. A line at its foot says how much older text is kept
// and saved but not shown. What the user types in the box becomes the part of the results it
// shows at the next action that uses them.
class ResultBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit ResultBox(QWidget* parent = nullptr);

    // The bound of bytes the box shows; the window's own unless a test sets a small one.
    void setShownBound(std::size_t bytes) { m_shownBound = bytes; }

    // Shows the newest results, replacing what the box holds.
    void showResults(const ResultHistory& results);
    // Puts the change's new text at the top and takes what no longer shows off the bottom;
    // `results` are those after the change. The program's changes are not the user's to undo.
    void applyChange(const ResultChange& change, const ResultHistory& results);
    // The user's own edits since the program last changed the box replace the part of the
    // results it shows; without edits nothing is read.
    void takeUserEdits(ResultHistory& results);

    // The bytes of the results the box shows, and of those it does not.
    std::size_t shownBytes() const { return m_shown; }
    std::size_t hiddenBytes() const { return m_hidden; }
    // The line about the older results, as it reads (empty while all show).
    QString olderResultsNote() const;

    // Its least room: the box takes what the fields and the fit panel leave, so its own wish
    // never makes the page scroll nor squeezes the wrapped lines under it.
    QSize sizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    friend bool MoveResults(ResultBox& left, ResultBox& shown);

    // Records how much of the results the box shows, and says so at its foot.
    void setShown(std::size_t shown, std::size_t total);
    void placeNote();

    std::size_t m_shownBound = kShownResultBytes;
    std::size_t m_shown = 0;
    std::size_t m_hidden = 0;
    bool m_edited = false;  // the text changed since the program last put results in it
    QLabel* m_note;
};

// A tab switch: the results go with the user from the page left to the page shown, which left
// its own results when it was left, and the page left is blank. The two boxes themselves trade
// places, so nothing is copied or laid out again however long the results are; true when they
// did, and each page then takes the box now on it. A page shown that holds text of its own
// keeps it (as the part of the results the box left showed, read at the next action) and the
// page left is cleared.
bool MoveResults(ResultBox& left, ResultBox& shown);

}  // namespace carvex
