#pragma once

#include "core/result_history.h"

class QPlainTextEdit;

namespace carvex {

// A RESULT box shows the program's results (newest first). The program keeps them; the box
// gets only what changes, so a GO or a tab switch costs the same with 64 MiB of results as with
// none. What the user types in the box becomes the results at the next action that uses them.

// Notes every change of the box's text, so the user's edits are found without reading it;
// once for each box.
void TrackUserEdits(QPlainTextEdit& box);
// Shows the whole results, replacing what the box holds.
void ShowResults(QPlainTextEdit& box, const ResultHistory& results);
// Puts the change's new text at the top, takes its dropped text off the bottom, and shows the
// top. The program's changes are not the user's to undo.
void ApplyResultChange(QPlainTextEdit& box, const ResultChange& change);
// The user's own edits since the program last changed the box become the results; without
// edits nothing is read.
void TakeUserEdits(QPlainTextEdit& box, ResultHistory& results);
// A tab switch: the results go with the user from the page left to the page shown, which left
// its own results when it was left, and the page left is blank. The two boxes themselves trade
// places, so nothing is copied or laid out again however long the results are; true when they
// did, and each page then takes the box now on it. A page shown that holds text of its own
// keeps it (as the results, read at the next action) and the page left is cleared.
bool MoveResults(QPlainTextEdit& left, QPlainTextEdit& shown);

}  // namespace carvex
