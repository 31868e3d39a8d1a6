// The file dialogs of the game and the editor.
#pragma once

class QTranslator;

namespace tw::view {

// Mends two faults of Qt's own file dialog in every file dialog of the program, once called:
// - Enter accepts the dialog but leaves the completion list of its file name open: the list is
//   a window of its own, stays on screen and takes the next click. It closes with the dialog.
// - The date column is made for English dates: one in another language is cut short. It opens
//   wide enough for the dates of the program's locale.
// Call it before a file dialog is first shown; calling it again does nothing.
void mendFileDialogs();

// Installs the Japanese of Qt's own texts that Qt's catalog lacks (the file dialog's "Folder" and
// "Drive"), owned by the application: it, or none when it would not load. Call it where Qt's
// Japanese catalog is installed.
QTranslator* installQtJapaneseGaps();

}  // namespace tw::view
