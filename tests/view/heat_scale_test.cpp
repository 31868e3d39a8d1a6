// The heatmap's shading and the figures and steps of its scales.
#include <QtTest>

#include "view/heat_scale.h"

using namespace tw::view;

class HeatScaleTest : public QObject {
    Q_OBJECT

private slots:
    // Between two stops each channel is rounded: half-way from #FFFFB2 to #FECC5C is
    // (254.5, 229.5, 135), shown as #FFE687; the ends are the stops themselves.
    void coloursAreRounded() {
        QCOMPARE(heatColour(0.125), QColor(0xFF, 0xE6, 0x87));
        QCOMPARE(heatColour(0), QColor(0xFF, 0xFF, 0xB2));
        QCOMPARE(heatColour(-1), QColor(0xFF, 0xFF, 0xB2));
        QCOMPARE(heatColour(0.75), QColor(0xF0, 0x3B, 0x20));
        QCOMPARE(heatColour(1), QColor(0xBD, 0x00, 0x26));
        QCOMPARE(heatColour(2), QColor(0xBD, 0x00, 0x26));
    }

    // A step that is already round stays; others go up to the next round one.
    void stepsAreRound_data() {
        QTest::addColumn<double>("rough");
        QTest::addColumn<double>("step");
        for (double kept : {0.5, 1.0, 2.0, 5.0, 10.0, 100.0}) QTest::addRow("%g kept", kept) << kept << kept;
        QTest::addRow("0.3") << 0.3 << 0.5;
        QTest::addRow("3") << 3.0 << 5.0;
        QTest::addRow("7") << 7.0 << 10.0;
        QTest::addRow("11") << 11.0 << 20.0;
        QTest::addRow("none") << 0.0 << 1.0;
    }
    void stepsAreRound() {
        QFETCH(double, rough);
        QFETCH(double, step);
        QCOMPARE(niceStep(rough), step);
    }

    // Two or three significant digits; a figure that rounds up to the next power of ten has
    // that one's decimals, so no "100.0" or "10.00".
    void figures_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addRow("0") << 0.0 << "0";
        QTest::addRow("100") << 100.0 << "100";
        QTest::addRow("99.96") << 99.96 << "100";
        QTest::addRow("99.94") << 99.94 << "99.9";
        QTest::addRow("1234.5") << 1234.5 << "1235";
        QTest::addRow("12.34") << 12.34 << "12.3";
        QTest::addRow("9.996") << 9.996 << "10.0";
        QTest::addRow("1.234") << 1.234 << "1.23";
        QTest::addRow("0.004") << 0.004 << "0.00";
        QTest::addRow("-150") << -150.0 << "-150";
        QTest::addRow("-99.97") << -99.97 << "-100";
        QTest::addRow("-5.5") << -5.5 << "-5.50";
    }
    void figures() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(shortFigure(value), text);
    }
};

QTEST_GUILESS_MAIN(HeatScaleTest)
#include "heat_scale_test.moc"
