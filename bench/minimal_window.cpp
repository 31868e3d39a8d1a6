// The floor for the game's start-up figures: a Qt Widgets program that shows one empty window.
// With --text the window holds one line of text, measured before it shows as a laid-out
// window's text is: what loading the fonts adds to any window that writes something.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

#include "ui/startup_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tw::ui::armStartupProbe();
    QWidget w;
    w.setWindowTitle("minimal");
    w.resize(385, 236);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) (new QLabel("minimal", &w))->adjustSize();
    w.show();
    return app.exec();
}
