/*
 * An application-wide event filter waits for a file dialog to be hidden, then hides the completion
 * popup of every line edit inside it.
 */
#include "view/file_dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>

#include <mutex>

namespace tw::view {

namespace {
class CompletionCloser : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Hide)
            if (auto* dialog = qobject_cast<QFileDialog*>(watched))
                for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
                    if (QCompleter* c = edit->completer(); c && c->popup()) c->popup()->hide();
        // False lets the event travel on, so the dialog still handles its own hiding.
        return false;
    }
};
}  // namespace

void closeCompletionWithFileDialogs() {
    static std::once_flag once;
    // qApp must already exist here; as parent it also owns the filter.
    std::call_once(once, [] { qApp->installEventFilter(new CompletionCloser(qApp)); });
}

}  // namespace tw::view
