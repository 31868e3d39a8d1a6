// The floor for the game's start-up figures: a Qt Widgets program that shows one empty window.
#include <QApplication>
#include <QWidget>

#include "ui/startup_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tw::ui::armStartupProbe();
    QWidget w;
    w.setWindowTitle("minimal");
    w.resize(385, 236);
    w.show();
    return app.exec();
}
