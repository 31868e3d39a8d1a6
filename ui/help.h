// The help viewer: the help file (HTML, built into the program) in a window of its own, in the
// language the game speaks: Tallowin.hlp, or Tallowin_en.hlp in English.
#pragma once

#include <QTextBrowser>
#include <QWidget>

namespace tw::ui {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the help file at its contents, at the top, and brings the window forward.
    void openContents();

    QTextBrowser* browser() { return browser_; }

    static QUrl helpFile();

private:
    QTextBrowser* browser_;
};

}  // namespace tw::ui
