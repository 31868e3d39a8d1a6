// The main window's resize rule, on a screen narrower than the window's minimum width.
#include <QScreen>
#include <QtTest>

#include "ui/main_window.h"

using tw::ui::MainWindow;

class ResizeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> w;

private slots:
    void init() {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().width(), 420);
        w = std::make_unique<MainWindow>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    void cleanup() { w.reset(); }

    // In the normal state a window narrower than 7380 twips springs back; the board area takes
    // the inner width and the inner height less the status strip.
    void narrowWindowSpringsBack() {
        w->resize(300, 250);
        QCOMPARE(w->frameGeometry().width(), 492);
        QWidget* inner = w->centralWidget();
        QCOMPARE(w->field()->size(), QSize(inner->width(), inner->height() - 76));
    }

    // An inner height of 1260 twips (84 pixels) or less leaves the board area's height alone.
    void lowWindowKeepsTheAreaHeight() {
        w->resize(500, 250);
        const int fieldHeight = w->field()->height();
        const int menuBar = w->height() - w->centralWidget()->height();
        w->resize(500, menuBar + 84);
        QCOMPARE(w->centralWidget()->height(), 84);
        QCOMPARE(w->field()->height(), fieldHeight);
        QCOMPARE(w->field()->width(), w->centralWidget()->width());
        w->resize(500, menuBar + 85);
        QCOMPARE(w->field()->height(), 85 - 76);
    }

    // Maximized on this screen the window is 420 pixels wide, and the rule leaves it so.
    void maximizedWindowIsNotTouched() {
        w->showMaximized();
        QTRY_VERIFY(w->windowState() & Qt::WindowMaximized);
        QTRY_COMPARE(w->frameGeometry().width(), 420);
        QCOMPARE(w->field()->width(), w->centralWidget()->width());
    }
};

QTEST_MAIN(ResizeTest)
#include "resize_test.moc"
