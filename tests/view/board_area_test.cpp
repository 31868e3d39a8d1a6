// The board area: dragging the view, double-clicks and presses handed on by the pieces.
#include <QPainter>
#include <QToolTip>
#include <QtTest>

#include "assets/assets.h"
#include "view/board_area.h"

using namespace tw;
using tw::view::BoardArea;
using tw::view::MouseButton;
using tw::view::TwipsPlace;

class BoardAreaTest : public QObject {
    Q_OBJECT

    GameSession session;
    GameState state;
    std::unique_ptr<BoardArea> area;
    QList<QPair<MouseButton, GridPoint>> presses;

    QWindow* window() { return area->windowHandle(); }
    QPoint onSurface(QPoint p) { return area->surface()->mapTo(area.get(), p); }
    QPointF offsetPx() { return QPointF(area->viewOffset().left / 15, area->viewOffset().top / 15); }

private slots:
    void init() {
        session = GameSession{};
        session.resetBoard(10, 10);
        session.phase = Phase::Waiting;
        state = GameState{};
        area = std::make_unique<BoardArea>();
        area->setSession(&session);
        area->boardPressed = [this](MouseButton b, GridPoint sq) { presses << qMakePair(b, sq); };
        area->renderer().drawBoard(session);
        area->resize(400, 300);
        area->showState(session, state);
        area->show();
        QVERIFY(QTest::qWaitForWindowExposed(area.get()));
        presses.clear();
    }
    void cleanup() { area.reset(); }

    void shiftLeftDrags_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<bool>("drags");
        QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
        QTest::newRow("Shift+Meta") << (Qt::ShiftModifier | Qt::MetaModifier) << true;
        QTest::newRow("Ctrl+Shift") << (Qt::ControlModifier | Qt::ShiftModifier) << false;
        QTest::newRow("Alt+Shift") << (Qt::AltModifier | Qt::ShiftModifier) << false;
        QTest::newRow("none") << Qt::KeyboardModifiers() << false;
    }
    // Only Shift alone with the left button drags; the grabbed point follows the pointer, also
    // when it leaves the surface, and the press goes on to click-to-move all the same.
    void shiftLeftDrags() {
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(bool, drags);
        const QPoint start = onSurface(QPoint(300, 250));
        QTest::mousePress(window(), Qt::LeftButton, mods, start);
        QCOMPARE(area->dragging(), drags);
        QTest::mouseMove(window(), start + QPoint(20, 10));
        QTest::mouseMove(window(), start + QPoint(60, 30));  // past the surface's right edge
        QCOMPARE(offsetPx(), drags ? QPointF(60, 30) : QPointF(0, 0));
        QTest::mouseRelease(window(), Qt::LeftButton, mods, start + QPoint(60, 30));
        QVERIFY(!area->dragging());
        QCOMPARE(presses.size(), 1);
        QCOMPARE(presses[0].second, (GridPoint{9, 7}));
    }

    // A right press starts no drag, and its release ends a left drag.
    void rightButtonEndsALeftDrag() {
        const QPoint start = onSurface(QPoint(100, 100));
        QTest::mousePress(window(), Qt::RightButton, Qt::ShiftModifier, start);
        QVERIFY(!area->dragging());
        QTest::mouseRelease(window(), Qt::RightButton, Qt::ShiftModifier, start);

        QTest::mousePress(window(), Qt::LeftButton, Qt::ShiftModifier, start);
        QTest::mouseMove(window(), start + QPoint(10, 0));
        QCOMPARE(offsetPx(), QPointF(10, 0));
        const QPoint here = onSurface(QPoint(100, 100));
        QTest::mousePress(window(), Qt::RightButton, Qt::ShiftModifier, here);
        QTest::mouseRelease(window(), Qt::RightButton, Qt::ShiftModifier, here);
        QVERIFY(!area->dragging());
        QTest::mouseMove(window(), here + QPoint(25, 25));
        QCOMPARE(offsetPx(), QPointF(10, 0));
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, here + QPoint(25, 25));
        QCOMPARE(presses.size(), 3);
        QCOMPARE(presses[0].first, MouseButton::Right);
        QCOMPARE(presses[1].first, MouseButton::Left);
    }

    void doubleClickOnTheBoard_data() {
        QTest::addColumn<int>("phase");
        QTest::addColumn<bool>("resets");
        QTest::newRow("waiting for GO") << 1 << true;
        QTest::newRow("moving") << 0 << false;
    }
    // On the board the view goes home only while waiting for GO; on the empty area always.
    void doubleClickOnTheBoard() {
        QFETCH(int, phase);
        QFETCH(bool, resets);
        session.phase = tw::Phase(phase);
        area->setViewOffset(TwipsPlace{-600, -900});
        QTest::mouseDClick(window(), Qt::LeftButton, Qt::NoModifier, onSurface(QPoint(120, 130)));
        QCOMPARE(area->viewOffset(), (resets ? TwipsPlace{0, 0} : TwipsPlace{-600, -900}));

        area->setViewOffset(TwipsPlace{1500, 1500});  // the board leaves the top-left corner bare
        QTest::mouseDClick(window(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
        QCOMPARE(area->viewOffset(), (TwipsPlace{0, 0}));
    }

    // A piece stands 100 twips above its square; a press on its top is a press on its own square.
    // Target boxes let presses through to the surface.
    void piecesHandOnTheirSquare() {
        session.players[1].pos = GridPoint{2, 3};
        state.pieces[1].square = GridPoint{2, 3};
        session.currentSeat = 0;  // seat 0 moves, and its box 1 stands on (5, 5)
        session.cell(session.players[0].pos).exits[0] = GridPoint{5, 5};
        state.lit[0] = true;
        area->showState(session, state);
        QWidget* piece = area->piece(1);
        QCOMPARE(piece->pos(), QPoint(64, 89));
        // On row 0 it stands as far above its square: -100 twips round to -7 pixels, as 1340 to 89.
        state.pieces[2].square = GridPoint{1, 0};
        area->showState(session, state);
        QCOMPARE(area->piece(2)->pos(), QPoint(32, 32 * 0 - 7));
        const QPoint top = piece->mapTo(area.get(), QPoint(10, 2));  // over square (2, 2) of the surface
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, top);
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, top);
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, onSurface(QPoint(170, 170)));
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, onSurface(QPoint(170, 170)));
        QCOMPARE(presses.size(), 2);
        QCOMPARE(presses[0].second, (GridPoint{2, 3}));
        QCOMPARE(presses[1].second, (GridPoint{5, 5}));
    }

    void viewShowsTheBoard_data() {
        QTest::addColumn<QPoint>("offsetPx");
        QTest::newRow("home") << QPoint(0, 0);
        QTest::newRow("scrolled, cutting squares") << QPoint(-45, -70);
        QTest::newRow("grass on the top and left") << QPoint(37, 21);
        QTest::newRow("the bottom right corner") << QPoint(400 - 320 - 13, 300 - 320 - 9);
    }
    // The area shows the grass and, at the view offset, the board's picture, also after squares
    // change while the view is moved.
    void viewShowsTheBoard() {
        QFETCH(QPoint, offsetPx);
        for (int i = 0; i < 4; ++i) state.pieces[size_t(i)].visible = false;
        for (int i = 0; i < 30; ++i) {
            Cell& c = session.cell(i % 10, i / 3);
            c.kind = int16_t(1 + i % 4);
            c.sign = int16_t(i % 2);
            c.amount = 37 * i;
        }
        area->renderer().drawBoard(session);
        area->showState(session, state);
        area->drawFieldBackground();
        const auto expected = [this] {
            QImage want(area->inner()->size(), QImage::Format_RGB32);
            QPainter p(&want);
            view::paintField(p, area->renderer().tiles());
            p.drawImage(area->surface()->pos(), area->renderer().surface());
            return want;
        };
        area->setViewOffset(TwipsPlace{15.0 * offsetPx.x(), 15.0 * offsetPx.y()});
        QCOMPARE(area->inner()->grab().toImage().convertToFormat(QImage::Format_RGB32), expected());
        session.cell(4, 1).amount = 0;
        area->renderer().redrawCell(session, 4, 1);
        session.cell(9, 9) = session.cell(1, 0);
        area->renderer().redrawCell(session, 9, 9);
        area->setViewOffset(TwipsPlace{15.0 * offsetPx.x() - 15, 15.0 * offsetPx.y() - 30});
        QCOMPARE(area->inner()->grab().toImage().convertToFormat(QImage::Format_RGB32), expected());
    }

    // A drag that starts on a piece moves the view as one on the bare board does.
    void dragFromAPiece() {
        session.players[0].pos = GridPoint{1, 1};
        state.pieces[0].square = GridPoint{1, 1};
        area->showState(session, state);
        const QPoint start = area->piece(0)->mapTo(area.get(), QPoint(8, 8));
        QTest::mousePress(window(), Qt::LeftButton, Qt::ShiftModifier, start);
        QTest::mouseMove(window(), start + QPoint(-30, 12));
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::ShiftModifier, start + QPoint(-30, 12));
        QCOMPARE(offsetPx(), QPointF(-30, 12));
        QCOMPARE(presses.size(), 1);
        QCOMPARE(presses[0].second, (GridPoint{1, 1}));
    }

    void squareToolTipText_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("sign");
        QTest::addColumn<int>("amount");
        QTest::addColumn<QString>("tip");
        QTest::newRow("plus, with amount") << 2 << 0 << 150
            << "お金のマス(ﾌﾟﾗｽ）: 止まった人が金額を受け取ります\n持ち主: 太郎\n金額: 150 Gold";
        QTest::newRow("minus, none yet") << 4 << 1 << 0
            << "お金のマス(ﾏｲﾅｽ）: 止まった人が金額を支払います\n持ち主: ﾌﾟﾚｲﾔｰ 4\n"
               "金額: まだなし (ここで止まった時に決まります)";
        QTest::newRow("other sign is minus") << 1 << 7 << -5
            << "お金のマス(ﾏｲﾅｽ）: 止まった人が金額を支払います\n持ち主: ﾌﾟﾚｲﾔｰ 1\n"
               "金額: まだなし (ここで止まった時に決まります)";
        QTest::newRow("warp") << 6 << 0 << 0 << "ﾜｰﾌﾟのマス";
        QTest::newRow("rest") << 7 << 0 << 0 << "一回休みのマス";
        QTest::newRow("no such kind") << 12 << 0 << 0 << "種類 12 のマス";
        QTest::newRow("grass: none") << 0 << 0 << 0 << "";
    }
    // The tooltip names the kind, and for a money square its sign, its owner and its amount.
    void squareToolTipText() {
        QFETCH(int, kind);
        QFETCH(int, sign);
        QFETCH(int, amount);
        QFETCH(QString, tip);
        session.players[1].name = "太郎";
        session.players[0].name = "ﾌﾟﾚｲﾔｰ 1";
        Cell& c = session.cell(3, 4);
        c.kind = int16_t(kind);
        c.sign = int16_t(sign);
        c.amount = amount;
        QCOMPARE(view::squareToolTip(session, GridPoint{3, 4}), tip);
        QCOMPARE(view::squareToolTip(session, GridPoint{10, 4}), QString());  // the spare column
    }

    // Hovering shows the tip of the square under the pointer, on the bare board or on a piece.
    void toolTipOfTheSquareUnderThePointer() {
        session.cell(3, 4).kind = PathCell;
        session.cell(2, 3).kind = RestCell;
        QHelpEvent onBoard(QEvent::ToolTip, QPoint(3 * 32 + 5, 4 * 32 + 30), area->surface()->mapToGlobal(QPoint()));
        QCoreApplication::sendEvent(area->surface(), &onBoard);
        QCOMPARE(QToolTip::text(), QString("道のマス"));

        session.players[1].pos = GridPoint{2, 3};
        state.pieces[1].square = GridPoint{2, 3};
        area->showState(session, state);
        QHelpEvent onPiece(QEvent::ToolTip, QPoint(10, 2), area->piece(1)->mapToGlobal(QPoint()));
        QCoreApplication::sendEvent(area->piece(1), &onPiece);
        QCOMPARE(QToolTip::text(), QString("一回休みのマス"));

        QHelpEvent onGrass(QEvent::ToolTip, QPoint(5, 5), area->surface()->mapToGlobal(QPoint()));
        QCoreApplication::sendEvent(area->surface(), &onGrass);
        QTRY_COMPARE(QToolTip::text(), QString());

        // And by resting the pointer there, as a person does.
        area->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(area.get()));
        QTest::mouseMove(window(), onSurface(QPoint(3 * 32 + 10, 4 * 32 + 10)));
        QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), QString("道のマス"), 3000);
    }

    // Centring puts the square's middle at the area's middle, unrounded.
    void centreViewOnASquare() {
        area->centreView(9, 0);
        const QSize inner = area->inner()->size();
        QCOMPARE(area->viewOffset().left, -480.0 * 9 + inner.width() * 15 / 2.0 - 240);
        QCOMPARE(area->viewOffset().top, inner.height() * 15 / 2.0 - 240);
    }

    // Each pawn keeps its spot and colours, and a dark line one pixel wide runs all round it,
    // so that it stands out on every tile; nothing else of the piece is drawn.
    void piecesHaveADarkOutline() {
        const QRect spots[4] = {{5, 2, 8, 14}, {19, 2, 8, 14}, {5, 8, 8, 14}, {19, 8, 8, 14}};
        const QRgb outline = 0xFF000000 | assets::kOutline;
        for (int seat = 0; seat < 4; ++seat) {
            const QImage img = assets::piece(seat).convertToFormat(QImage::Format_ARGB32);
            const auto pawn = [&](int x, int y) {
                return img.rect().contains(x, y) && qAlpha(img.pixel(x, y)) && img.pixel(x, y) != outline;
            };
            QRect drawn;
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    if (pawn(x, y)) {
                        drawn |= QRect(x, y, 1, 1);
                        continue;
                    }
                    bool touches = false;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) touches = touches || pawn(x + dx, y + dy);
                    QCOMPARE(img.pixel(x, y), touches ? outline : QRgb(0));
                }
            }
            QCOMPARE(drawn, spots[seat]);
        }
    }

    // A target box: three pixels of the seat's colour, then one dark pixel inside; the rest lets
    // the square show through.
    void targetBoxHasADarkLining() {
        view::TargetOutline box(1, nullptr);
        box.setColour(0xFFFF00);
        QImage img(32, 32, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        box.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const int inset = std::min({x, y, 31 - x, 31 - y});
                const QRgb want = inset < 3 ? 0xFFFFFF00 : inset == 3 ? 0xFF000000 | assets::kOutline : 0;
                QCOMPARE(img.pixel(x, y), want);
            }
        }
    }

    // Once asked, a box shows its key in its top left corner, 1 to 9 and 0 for box 10, each its
    // own, in a colour that stands out on the outline's; nothing below the corner changes, so
    // the money box and its amount stay in sight.
    void targetBoxShowsItsKey() {
        const QRect corner(0, 0, 7, 10);
        for (Colour colour : {Colour(0x0000FF), Colour(0xFFFF00)}) {
            QList<QImage> keys;
            for (int i = 1; i <= 10; ++i) {
                view::TargetOutline box(i, nullptr);
                box.setColour(colour);
                const auto picture = [&box] {
                    QImage img(32, 32, QImage::Format_ARGB32);
                    img.fill(Qt::transparent);
                    box.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
                    return img;
                };
                const QImage plain = picture();
                box.showKey();
                const QImage keyed = picture();
                int ink = 0;
                for (int y = 0; y < 32; ++y) {
                    for (int x = 0; x < 32; ++x) {
                        if (!corner.contains(x, y)) QCOMPARE(keyed.pixel(x, y), plain.pixel(x, y));
                        else if (keyed.pixel(x, y) != (0xFF000000 | colour) && keyed.pixel(x, y) != plain.pixel(x, y))
                            ink += std::abs(qGray(keyed.pixel(x, y)) - qGray(QRgb(colour))) > 100;
                    }
                }
                QVERIFY2(ink >= 7, qPrintable(QString("box %1 has %2 pixels of ink").arg(i).arg(ink)));
                QVERIFY(!keys.contains(keyed));
                keys << keyed;
            }
        }
    }
};

QTEST_MAIN(BoardAreaTest)
#include "board_area_test.moc"
