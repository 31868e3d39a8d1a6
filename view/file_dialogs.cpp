/*
 * Runs one event filter on the whole application, which adjusts each QFileDialog as it is shown or
 * hidden, so the code that opens a dialog needs no change. Separately, loads a small extra
 * translator from the program's resources.
 */
#include "view/file_dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QTranslator>
#include <QTreeView>

#include <mutex>

namespace tw::view {

namespace {

constexpr int kDateColumn = 3;  // of the detail view: name, size, type, date

// The width of the widest date the detail view shows, as the model writes it, with the item's
// margins and a character to spare.
int dateWidth(const QTreeView& tree) {
    // Day, month and hour all have two digits here, so a format without leading zeros still gives
    // its longest form.
    const QString widest = QLocale::system().toString(QDateTime(QDate(2028, 12, 28), QTime(20, 58)), QLocale::ShortFormat);
    const int margins = 2 * (tree.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tree) + 1);
    return tree.fontMetrics().horizontalAdvance(widest) + margins + tree.fontMetrics().averageCharWidth();
}

class FileDialogMender : public QObject {
public:
    using QObject::QObject;
    // Returns false throughout, so the dialog still handles its own show and hide.
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (!dialog) return false;
        if (e->type() == QEvent::Hide)
            for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
                if (QCompleter* c = edit->completer(); c && c->popup()) c->popup()->hide();
        // Only ever widens: a column already wide enough keeps its size. A dialog without a child
        // named "treeView" is left alone.
        if (e->type() == QEvent::Show)
            if (auto* tree = dialog->findChild<QTreeView*>("treeView"))
                if (QHeaderView* header = tree->header(); header->sectionSize(kDateColumn) < dateWidth(*tree))
                    header->resizeSection(kDateColumn, dateWidth(*tree));
        return false;
    }
};

}  // namespace

void mendFileDialogs() {
    static std::once_flag once;
    // The application must exist by now: it owns the filter.
    std::call_once(once, [] { qApp->installEventFilter(new FileDialogMender(qApp)); });
}

QTranslator* installQtJapaneseGaps() {
    auto* gaps = new QTranslator(QCoreApplication::instance());
    if (!gaps->load(QStringLiteral(":/i18n/qt_ja.qm"))) {
        delete gaps;
        return nullptr;
    }
    // Qt asks the translator installed last first; texts missing here fall through to the earlier
    // ones.
    QCoreApplication::installTranslator(gaps);
    return gaps;
}

}  // namespace tw::view
