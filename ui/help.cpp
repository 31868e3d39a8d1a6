/*
 * Shows the built-in help page in a top-level window that is kept and reused. The language is
 * looked up at each opening, not fixed when the window is made.
 */
#include "ui/help.h"

#include <QScrollBar>
#include <QVBoxLayout>

#include "assets/assets.h"
#include "ui/language.h"
#include "ui/layout.h"

namespace tw::ui {

QUrl HelpViewer::helpFile() {
    return QUrl(spokenLanguage() == Language::English ? "qrc:/help/Tallowin_en.hlp" : "qrc:/help/Tallowin.hlp");
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("help");
    setWindowTitle(tr("Tallowin ﾍﾙﾌﾟ"));
    setWindowIcon(assets::windowIcon());
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);
    browser_->setFont(pGothic(10.5));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 600);
}

void HelpViewer::openContents() {
    // Following a link changes source(), so the contents are loaded again then.
    if (browser_->source() != helpFile()) browser_->setSource(helpFile(), QTextDocument::HtmlResource);
    browser_->verticalScrollBar()->setValue(0);
    // A window already showing stays where the player put it.
    if (!isVisible()) centreOnScreen(this);
    show();
    raise();
    activateWindow();
}

}  // namespace tw::ui
