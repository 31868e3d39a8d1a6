// The file dialogs of the game and the editor.
#pragma once

namespace tw::view {

// Qt's own file dialog leaves the completion list of its file name open when Enter accepts the
// dialog: the list is a window of its own and stays on screen, and takes the next click. Once
// this has been called, every file dialog of the program closes the list as it closes. Call it
// before a file dialog is first shown; calling it again does nothing.
void closeCompletionWithFileDialogs();

}  // namespace tw::view
