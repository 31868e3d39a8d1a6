// The help viewer: the help file Tallowin.hlp (HTML, built into the program) in a window of its own.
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

    static const QUrl kHelpFile;

private:
    QTextBrowser* browser_;
};

}  // namespace tw::ui
