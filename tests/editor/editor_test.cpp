// The stage editor driven as a user drives it: the mouse on the board, the menus' actions, the
// panels; each edit undone and redone back to the same stage; files written and read back.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QScrollArea>
#include <QSettings>
#include <QElapsedTimer>
#include <QListWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolTip>
#include <QTranslator>
#include <QUndoView>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <map>
#include <utility>

#include "core/headless.h"
#include "editor/board_canvas.h"
#include "editor/dialogs.h"
#include "editor/editor_window.h"
#include "editor/heat_layer.h"
#include "editor/money_chart.h"
#include "editor/inspector.h"
#include "editor/problem_words.h"
#include "files/cp932.h"
#include "files/lint_marks.h"
#include "files/save_file.h"
#include "files/stage_file.h"
#include "support/tool_run.h"
#include "view/heat_scale.h"

using namespace tw;
using namespace tw::editor;

namespace {

// The explicit casts are needed because braces do not allow an int to narrow to int16_t, and loops
// with int counters call this.
GridPoint at(int x, int y) { return GridPoint{int16_t(x), int16_t(y)}; }

// A 4-seat ring of eight path squares round a 3x3 block, with a fork from (2, 0) down to (2, 2)...
// kept small: the ring (0,0)->(1,0)->(2,0)->(2,1)->(2,2)->(1,2)->(0,2)->(0,1)->(0,0).
Stage ringStage() {
    // The stage is 5 wide and 4 high while the ring takes columns 0 to 2 and rows 0 to 2. Column
    // 3, column 4 and row 3 stay free, and the tests use them for edits away from the track, such
    // as painting (4, 3) or drawing an exit to (3, 0).
    Stage s = editor::newStage(5, 4, 4, "Ring");
    const GridPoint ring[] = {at(0, 0), at(1, 0), at(2, 0), at(2, 1), at(2, 2), at(1, 2), at(0, 2), at(0, 1)};
    // The remainder closes the ring: at i = 7 the next index is 8 % 8 = 0, so (0, 1) leads back to
    // (0, 0). Each ring square ends up with one exit, in slot 0, and tests that add another look
    // for it in slot 1.
    for (size_t i = 0; i < 8; ++i) {
        paintSquare(s, ring[i], PathCell);
        addExit(s, ring[i], ring[(i + 1) % 8]);
    }
    return s;
}

// The ring with money squares of two seats, one with no amount (drawn when landed on), and a rest.
Stage moneyRing(int16_t seats) {
    // Only kinds 1 and 2 are laid as money squares, so the stage works with two seats as well as
    // with four.
    Stage s = ringStage();
    s.stageSeats = seats;
    paintSquare(s, at(1, 0), 1);
    s.cell(1, 0).amount = 100;
    paintSquare(s, at(2, 1), 2);
    s.cell(2, 1).sign = 1;
    s.cell(2, 1).amount = 40;
    // Unlike the two squares above, this one is given no amount. The rules on drawn amounts
    // (highest, lowest, step, settling) need such a square to change a game's money.
    paintSquare(s, at(1, 2), 2);
    paintSquare(s, at(0, 1), RestCell);
    return s;
}

// What is not passed in keeps the simulation library's own defaults, strengths included. A test
// that compares strengths with the dialog's has to fill that list itself.
sim::SimOptions rules(int64_t games, int16_t rounds, uint64_t seed = 1) {
    sim::SimOptions o;
    o.games = games;
    o.turns = rounds;
    o.seed = seed;
    return o;
}

// Runs f at the first paint of a widget, before it paints.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* w, std::function<void()> f) : f_(std::move(f)) { w->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && f_) std::exchange(f_, nullptr)();
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> f_;
};

}  // namespace

class EditorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorWindow> w;
    QStringList reports;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    int asked = 0;
    QString question;  // the last one asked
    // Taken in init() before the hook is replaced, so that one test can still open the real
    // message box.
    std::function<QMessageBox::StandardButton(const QString&)> ownAsk;  // the window's own question

    BoardCanvas* canvas() { return w->canvas(); }
    // This refers to the document's own stage, which changes with the next edit. A test that needs
    // the stage as it was copies it into a Stage before going on.
    const Stage& stage() { return w->document().stage(); }
    QString counts() { return w->statusBar()->findChild<QLabel*>("counts")->text(); }
    // QAction::trigger() does nothing on a disabled action and gives no sign of it, so a test has
    // to look at the effect.
    void trigger(const char* name) { w->action(name)->trigger(); }
    // Tests start from here with an empty history: after one edit they expect an undo count of 1,
    // and after a refused edit 0.
    void use(const Stage& s) { w->document().reset(s, {}); }

    // centreOf() gives canvas coordinates at the present zoom, so tests can name squares whatever
    // the zoom is.
    void press(GridPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        QTest::mousePress(canvas(), b, m, canvas()->centreOf(p));
    }
    // A single event that jumps to the square: nothing is sent for the squares passed on the way,
    // so the canvas has to work them out itself.
    void move(GridPoint p) { QTest::mouseMove(canvas(), canvas()->centreOf(p)); }
    void release(GridPoint p, Qt::KeyboardModifiers m = {}) {
        QTest::mouseRelease(canvas(), Qt::LeftButton, m, canvas()->centreOf(p));
    }
    // The modifiers go with the release alone. Shift therefore has to be read when the button is
    // let go, not when the drag begins.
    void drag(GridPoint from, GridPoint to, Qt::KeyboardModifiers m = {}) {
        press(from);
        move(to);
        release(to, m);
    }

    // The last edit, undone and redone from the menu, gives back the stages before and after it.
    void undoRedo(const Stage& before, const Stage& after) {
        // A step that changed nothing would get through the undo check below, so the two stages
        // must differ first. A failed check here returns from this helper only; the test is marked
        // as failed but its caller runs on. The step stands redone at the end, so a caller that
        // wants the earlier stage must undo once more.
        QVERIFY(!(before == after));
        QCOMPARE(stage(), after);
        trigger("undo");
        QVERIFY(stage() == before);
        trigger("redo");
        QVERIFY(stage() == after);
    }

    // Runs f on the stage dialog that `opening` opens, then closes it with OK, or Cancel when f
    // failed.
    void withStageDialog(const std::function<void()>& opening, const std::function<void(StageDialog*)>& f) {
        bool ran = false;
        // The dialog runs its own event loop and opening() does not return until it closes. The
        // timer is set beforehand, so it fires inside that loop, when the dialog is the active
        // modal widget.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<StageDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            // A failed QVERIFY leaves the lambda early. Without this guard the dialog would stay
            // open, opening() would not return and the test run would hang.
            const auto closed = qScopeGuard([d] { if (d->isVisible()) d->reject(); });
            f(d);
            // A failed check inside f returns from f alone, so the failure has to be asked for
            // here. In that case accept() is skipped and the guard rejects the dialog on the way
            // out.
            if (!QTest::currentTestFailed()) d->accept();
            ran = true;
        });
        opening();
        // Catches an opening that brought up no stage dialog, in which case f was not run to judge
        // anything.
        QVERIFY(ran);
    }
    // Plays the games to their end from the editor.
    void simulate(const sim::SimOptions& o) {
        // The spy has to exist before the run starts, or a quick finish could be missed. wait()
        // runs the event loop, through which the worker's signals reach this thread, and gives up
        // after 20 seconds.
        QSignalSpy finished(&w->simulation(), &SimulationRun::finished);
        w->startSimulation(o);
        QVERIFY(finished.wait(20000));
    }
    // A table cell that was not filled has no item. It reads as an empty string, so a comparison
    // fails with a message where a null pointer would crash.
    QString cell(const char* table, int row, int column) {
        QTableWidgetItem* item = w->findChild<QTableWidget*>(table)->item(row, column);
        return item ? item->text() : QString();
    }
    // Item views take mouse events on their viewport, and visualItemRect() is in viewport
    // coordinates, so the click goes there and not to the list itself.
    void clickProblem(int row) {
        QListWidget* panel = w->problemsPanel();
        QTest::mouseClick(panel->viewport(), Qt::LeftButton, {}, panel->visualItemRect(panel->item(row)).center());
    }

private slots:
    void init() {
        QSettings().clear();  // each test starts as a first run; some look at what is kept
        w = std::make_unique<EditorWindow>();
        reports.clear();
        asked = 0;
        ownAsk = w->ask;
        w->report = [this](const QString& text) { reports << text; };
        w->ask = [this](const QString& text) {
            ++asked;
            question = text;
            return answer;
        };
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    void cleanup() {
        w->document().undoStack().setClean();
        w.reset();
    }

    void paintByClickAndDrag() {
        // Six columns, so that the stroke over columns 1 to 4 leaves columns 0 and 5 of the row to
        // show that it did not run over at either end.
        use(editor::newStage(6, 4, 2, ""));
        const Stage before = stage();
        w->setBrush(RestCell);
        press(at(1, 1));
        move(at(4, 1));  // the stroke covers the squares between
        release(at(4, 1));
        for (int x = 1; x <= 4; ++x) QCOMPARE(stage().cell(x, 1).kind, int16_t(RestCell));
        QCOMPARE(stage().cell(0, 1).kind, int16_t(Ground));
        QCOMPARE(stage().cell(5, 1).kind, int16_t(Ground));
        QCOMPARE(w->document().undoStack().count(), 1);  // one stroke, one step
        undoRedo(before, stage());
        // A second stroke is a second step: undo takes back only it.
        const Stage first = stage();
        w->setBrush(PathCell);
        press(at(1, 2));
        move(at(2, 2));
        release(at(2, 2));
        QCOMPARE(w->document().undoStack().count(), 2);
        undoRedo(first, stage());
    }

    void rightClickPicksUpKind() {
        Stage s = editor::newStage(3, 3, 1, "");
        paintSquare(s, at(2, 2), 3);  // seat 2's money square
        use(s);
        w->setBrush(PathCell);
        press(at(2, 2), Qt::RightButton);
        QCOMPARE(w->brush(), int16_t(3));
        // Picking up a kind changes the brush and nothing on the board.
        QCOMPARE(stage(), s);
    }

    void drawExits_data() {
        QTest::addColumn<bool>("shift");
        QTest::newRow("one way") << false;
        QTest::newRow("both ways") << true;
    }
    void drawExits() {
        QFETCH(bool, shift);
        use(ringStage());
        const Stage before = stage();
        trigger("toolExits");
        // (3, 0) is free of exits before the drag. Without Shift it must stay so; with Shift it
        // gains the one that leads back.
        drag(at(2, 0), at(3, 0), shift ? Qt::ShiftModifier : Qt::NoModifier);
        const Cell& from = stage().cell(2, 0);
        QCOMPARE(from.exitCount, int16_t(2));
        // A new exit goes behind those already there: slot 0 keeps the ring's own exit to (2, 1)
        // and slot 1 takes the one to (3, 0).
        QCOMPARE(from.exits[1], at(3, 0));
        QCOMPARE(stage().cell(3, 0).exitCount, int16_t(shift ? 1 : 0));
        if (shift) QCOMPARE(stage().cell(3, 0).exits[0], at(2, 0));
        undoRedo(before, stage());
        // The inspector removes it again.
        canvas()->setSelection(SquareRect{at(2, 0), 1, 1});
        // Rows count from 0 in slot order, so row 1 is the exit just drawn.
        w->inspector()->exitList()->setCurrentRow(1);
        QListWidget* list = w->inspector()->exitList();
        QCOMPARE(list->count(), 2);
        const Stage drawn = stage();
        QPushButton* remove = nullptr;
        // The button is found by its caption. If the caption changes, remove stays null and the
        // next check ends the test before the pointer is used.
        for (auto* b : w->inspector()->findChildren<QPushButton*>())
            if (b->text() == "Remove Exit") remove = b;
        QVERIFY(remove);
        remove->click();
        // The ring's exit is the one left, so the button removed the chosen row and not simply the
        // first.
        QCOMPARE(stage().cell(2, 0).exitCount, int16_t(1));
        QCOMPARE(stage().cell(2, 0).exits[0], at(2, 1));
        undoRedo(drawn, stage());
    }

    // One drag round a ring lays its eight exits as one step, each square to the next; with Shift
    // the way back too.
    void aPathLaysExitsInOneStroke_data() {
        QTest::addColumn<bool>("shift");
        QTest::newRow("one way") << false;
        QTest::newRow("both ways") << true;
    }
    void aPathLaysExitsInOneStroke() {
        QFETCH(bool, shift);
        Stage s = editor::newStage(4, 4, 1, "");
        const GridPoint ring[] = {at(0, 0), at(1, 0), at(2, 0), at(2, 1), at(2, 2), at(1, 2), at(0, 2), at(0, 1)};
        for (GridPoint p : ring) paintSquare(s, p, PathCell);
        use(s);
        const Stage before = stage();
        trigger("toolPath");
        press(at(0, 0));
        // Four moves after the press at (0, 0), each passing over one square: (0, 0) to (2, 0)
        // takes in (1, 0), and so on round. The last move returns to the start, which lays the
        // exit from (0, 1) to (0, 0); without it there would be seven exits.
        for (GridPoint corner : {at(2, 0), at(2, 2), at(0, 2), at(0, 0)}) move(corner);  // the squares between count
        release(at(0, 0), shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(w->document().undoStack().count(), 1);
        for (size_t i = 0; i < 8; ++i) {
            const Cell& c = stage().cell(ring[i]);
            // Only the first exitCount slots are in use, so the search stops there. Asking for
            // exactly one match also rules out an exit laid twice.
            const auto leadsTo = [&](GridPoint p) { return std::count(c.exits.begin(), c.exits.begin() + c.exitCount, p) == 1; };
            QCOMPARE(c.exitCount, int16_t(shift ? 2 : 1));
            QVERIFY(leadsTo(ring[(i + 1) % 8]));
            // (i + 7) % 8 is the square before i without going below zero: for i = 0 it gives 7,
            // the last of the ring.
            if (shift) QVERIFY(leadsTo(ring[(i + 7) % 8]));
        }
        // The middle of the ring was not passed over, so it must have gained nothing.
        QCOMPARE(stage().cell(1, 1).exitCount, int16_t(0));
        undoRedo(before, stage());
    }

    // A 20 x 15 stage with a ring, two forks and a spur that warps back onto the ring takes fewer
    // than ten strokes of the mouse, and every square of it is reached and every way goes on.
    // With three plus and three minus squares a seat for four seats, two rests and three events,
    // laid with the stamp, it takes at most 25.
    void aStageIsLaidInFewStrokes() {
        w->newStage(20, 15, 4, "");
        int strokes = 0;
        const auto stroke = [&](std::initializer_list<GridPoint> through, Qt::KeyboardModifiers m = {}) {
            ++strokes;
            press(*through.begin(), Qt::LeftButton, m);
            for (GridPoint p : through) move(p);
            release(*(through.end() - 1), m);
        };
        const std::initializer_list<GridPoint> round = {at(0, 0), at(19, 0), at(19, 14), at(0, 14), at(0, 0)};
        trigger("toolPaint");
        w->setBrush(PathCell);
        stroke(round);
        stroke({at(6, 0), at(6, 14), at(12, 14), at(12, 0)});  // both forks
        stroke({at(19, 7), at(15, 7)});                         // the spur
        trigger("toolPath");
        stroke(round);
        stroke({at(6, 0), at(6, 14)});
        stroke({at(12, 0), at(12, 14)});
        stroke({at(19, 7), at(15, 7)});
        trigger("toolPaint");
        w->setBrush(WarpCell);
        stroke({at(15, 7)});
        trigger("pickWarp");  // for the warp square, chosen by its stroke
        stroke({at(0, 7)});
        QCOMPARE(strokes, 9);
        trigger("toolStamp");
        QTest::keyClick(w.get(), Qt::Key_1);  // a money kind, which has an amount to set
        Inspector* panel = w->inspector();
        panel->amountBox()->setFocus();
        panel->amountBox()->selectAll();
        QTest::keyClicks(panel->amountBox(), "100");
        QTest::keyClick(panel->amountBox(), Qt::Key_Return);
        const int16_t sign = int16_t(panel->signBox()->currentIndex());
        // A run of each seat's plus squares and one of its minus squares (Shift), off the forks.
        const std::pair<GridPoint, GridPoint> runs[4][2] = {
            {{at(1, 0), at(3, 0)}, {at(1, 14), at(3, 14)}},
            {{at(7, 0), at(9, 0)}, {at(7, 14), at(9, 14)}},
            {{at(13, 0), at(15, 0)}, {at(13, 14), at(15, 14)}},
            {{at(19, 2), at(19, 4)}, {at(19, 9), at(19, 11)}}};
        for (int seat = 0; seat < 4; ++seat) {
            QTest::keyClick(w.get(), Qt::Key(Qt::Key_1 + seat));
            stroke({runs[seat][0].first, runs[seat][0].second});
            stroke({runs[seat][1].first, runs[seat][1].second}, Qt::ShiftModifier);
        }
        QTest::keyClick(w.get(), Qt::Key(Qt::Key_0 + int(RestCell)));
        stroke({at(16, 0), at(17, 0)});
        QTest::keyClick(w.get(), Qt::Key(Qt::Key_0 + int(EventCell)));
        stroke({at(16, 14), at(18, 14)});
        QVERIFY2(strokes <= 25, qPrintable(QString::number(strokes)));

        const Stage& s = stage();
        std::vector<GridPoint> ring;  // clockwise from the top left corner
        for (int x = 0; x < 19; ++x) ring.push_back(at(x, 0));
        for (int y = 0; y < 14; ++y) ring.push_back(at(19, y));
        for (int x = 19; x > 0; --x) ring.push_back(at(x, 14));
        for (int y = 14; y > 0; --y) ring.push_back(at(0, y));
        const auto onRing = [&](GridPoint p) { return std::find(ring.begin(), ring.end(), p) != ring.end(); };
        const auto leads = [&](GridPoint a, GridPoint b) {
            const Cell& c = s.cell(a);
            return std::count(c.exits.begin(), c.exits.begin() + c.exitCount, b) == 1;
        };
        for (size_t i = 0; i < ring.size(); ++i) QVERIFY(leads(ring[i], ring[(i + 1) % ring.size()]));
        // Where a branch goes, one exit at a time, until the ring or a square without one.
        const auto branchEnd = [&](GridPoint from, GridPoint first) {
            if (!leads(from, first)) return from;
            GridPoint p = first;
            while (!onRing(p) && s.cell(p).exitCount == 1) p = s.cell(p).exits[0];
            return p;
        };
        QCOMPARE(branchEnd(at(6, 0), at(6, 1)), at(6, 14));
        QCOMPARE(branchEnd(at(12, 0), at(12, 1)), at(12, 14));
        const GridPoint spurEnd = branchEnd(at(19, 7), at(18, 7));
        QCOMPARE(spurEnd, at(15, 7));
        QVERIFY(warpWorks(s.cell(spurEnd)));
        QCOMPARE(s.cell(spurEnd).warpTargets[0], at(0, 7));
        QVERIFY(stageProblems(s).empty());
        for (int16_t seat = 1; seat <= 4; ++seat)
            for (const int16_t each : {sign, int16_t(1 - sign)})
                QCOMPARE(countSquares(s, SquareRect{at(0, 0), 20, 15},
                                      [&](const Cell& c) { return c.kind == seat && c.sign == each && c.amount == 100; }),
                         3);
        const SquareRect all{at(0, 0), 20, 15};
        QCOMPARE(countSquares(s, all, [](const Cell& c) { return c.kind == RestCell; }), 2);
        QCOMPARE(countSquares(s, all, [](const Cell& c) { return c.kind == EventCell; }), 3);
        // Nothing is cut off; a walk that reaches the spur's end ends there early, and warps.
        for (const StageWarning& found : stageWarnings(s))
            QVERIFY2(found.kind == WarningKind::DeadEnd && found.square == spurEnd, qPrintable(warningText(found)));
    }

    // Clicks with the select tool, as "x,y" squares: a plain one, "ctrl" adding, "shift"
    // stretching; "to x,y" drags the last press there. The rectangles are "x,y wxh".
    void selectionsOfSeveralRectangles_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("rects");
        QTest::newRow("click") << QStringList{"1,1"} << QStringList{"1,1 1x1"};
        QTest::newRow("drag") << QStringList{"3,2", "to 1,1"} << QStringList{"1,1 3x2"};
        QTest::newRow("ctrl adds") << QStringList{"0,0", "ctrl 2,2", "ctrl 4,0", "to 4,1"}
                                   << QStringList{"0,0 1x1", "2,2 1x1", "4,0 1x2"};
        QTest::newRow("shift stretches the last") << QStringList{"0,0", "ctrl 2,1", "shift 3,2"}
                                                  << QStringList{"0,0 1x1", "2,1 2x2"};
        QTest::newRow("shift keeps the corner a drag began at") << QStringList{"3,2", "to 2,1", "shift 1,0", "shift 4,3"}
                                                                << QStringList{"3,2 2x2"};
        QTest::newRow("shift and a drag") << QStringList{"1,1", "shift 2,1", "to 3,2"} << QStringList{"1,1 3x2"};
        QTest::newRow("shift with none selected") << QStringList{"shift 2,2"} << QStringList{"2,2 1x1"};
        QTest::newRow("a plain click starts again") << QStringList{"0,0", "ctrl 2,2", "1,3"} << QStringList{"1,3 1x1"};
    }
    void selectionsOfSeveralRectangles() {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, rects);
        use(editor::newStage(6, 5, 2, ""));
        trigger("toolSelect");
        const auto point = [](const QString& xy) { return at(xy.section(',', 0, 0).toInt(), xy.section(',', 1, 1).toInt()); };
        std::optional<GridPoint> down;
        for (const QString& c : clicks) {
            const QStringList words = c.split(' ');
            if (words[0] == "to") {
                move(point(words[1]));
                release(point(words[1]));
                down.reset();
                continue;
            }
            if (down) release(*down);
            const Qt::KeyboardModifiers m = words[0] == "ctrl" ? Qt::ControlModifier
                                            : words[0] == "shift" ? Qt::ShiftModifier
                                                                  : Qt::NoModifier;
            down = point(words.last());
            press(*down, Qt::LeftButton, m);
        }
        if (down) release(*down);
        QStringList got;
        for (const SquareRect& r : canvas()->rects())
            got << QString("%1,%2 %3x%4").arg(r.topLeft.x).arg(r.topLeft.y).arg(r.width).arg(r.height);
        QCOMPARE(got, rects);
        QCOMPARE(canvas()->selection(), canvas()->rects().back());
        QCOMPARE(stage(), editor::newStage(6, 5, 2, ""));  // selecting edits nothing
    }

    // Kind, sign, amount, Fill Selection and Delete reach every rectangle, one step each; the edits
    // of one rectangle take the last and say so.
    void editsReachEveryRectangle() {
        Stage s = editor::newStage(6, 4, 2, "");
        paintSquare(s, at(5, 3), RestCell);  // outside the selection: kept
        use(s);
        trigger("toolSelect");
        drag(at(0, 0), at(1, 1));
        press(at(3, 2), Qt::LeftButton, Qt::ControlModifier);
        release(at(3, 2));
        press(at(5, 0), Qt::LeftButton, Qt::ControlModifier);
        release(at(5, 0));
        QCOMPARE(canvas()->rects().size(), size_t(3));
        const std::vector<GridPoint> chosen = {at(0, 0), at(1, 0), at(0, 1), at(1, 1), at(3, 2), at(5, 0)};
        // The chosen squares are as `is` says; the others as they were.
        const auto onlyChosen = [&](const std::function<bool(const Cell&)>& is) {
            for (int16_t y = 0; y < 4; ++y)
                for (int16_t x = 0; x < 6; ++x) {
                    const bool in = std::find(chosen.begin(), chosen.end(), at(x, y)) != chosen.end();
                    if (in ? !is(stage().cell(x, y)) : !(stage().cell(x, y) == s.cell(x, y))) return false;
                }
            return true;
        };
        QCOMPARE(w->inspector()->findChild<QLabel*>("square")->text(), QString("3 rectangle(s)"));
        const Stage before = stage();
        QComboBox* kind = w->inspector()->kindBox();
        emit kind->activated(kind->findData(2));
        QVERIFY(onlyChosen([](const Cell& c) { return c.kind == 2; }));
        undoRedo(before, stage());
        emit w->inspector()->signBox()->activated(1);
        QVERIFY(onlyChosen([](const Cell& c) { return c.kind == 2 && c.sign == 1; }));
        QLineEdit* amount = w->inspector()->amountBox();
        amount->setFocus();
        amount->selectAll();
        QTest::keyClicks(amount, "250");
        QTest::keyClick(amount, Qt::Key_Return);
        QVERIFY(onlyChosen([](const Cell& c) { return c.kind == 2 && c.amount == 250; }));
        w->setBrush(EventCell);
        const Stage money = stage();
        trigger("fillSelection");
        QVERIFY(onlyChosen([](const Cell& c) { return c.kind == EventCell; }));
        undoRedo(money, stage());
        trigger("delete");
        QVERIFY(onlyChosen([](const Cell& c) { return c.kind == Ground; }));
        QCOMPARE(w->document().undoStack().count(), 5);

        // Copy, insert and delete of lines take the last rectangle and tell it.
        w->statusBar()->clearMessage();
        trigger("insertColumnsRight");
        QCOMPARE(stage().boardWidth, int16_t(7));
        QCOMPARE(w->statusBar()->currentMessage(), QString("Insert Columns: the last of the 3 selected rectangles only."));
        QCOMPARE(canvas()->selection(), (SquareRect{at(6, 0), 1, 1}));
        trigger("undo");
        canvas()->setRects({SquareRect{at(0, 0), 2, 1}, SquareRect{at(3, 2), 1, 1}});
        trigger("copy");
        QCOMPARE(w->statusBar()->currentMessage(), QString("Copy: the last of the 2 selected rectangles only."));
        canvas()->setSelection(SquareRect{at(0, 3), 1, 1});
        trigger("paste");
        QCOMPARE(canvas()->selection(), (SquareRect{at(0, 3), 1, 1}));  // one square: the last rectangle's
        w->statusBar()->clearMessage();
        trigger("copy");
        QCOMPARE(w->statusBar()->currentMessage(), QString());  // one rectangle: nothing to say
    }

    // The middle button, or the left one with Space held, drags the board; neither edits.
    void theBoardPans_data() {
        QTest::addColumn<bool>("space");
        QTest::newRow("middle button") << false;
        QTest::newRow("space and drag") << true;
    }
    void theBoardPans() {
        QFETCH(bool, space);
        use(editor::newStage(60, 40, 1, ""));
        trigger("zoom2");
        auto* scroll = w->findChild<QScrollArea*>();
        QScrollBar* h = scroll->horizontalScrollBar();
        QScrollBar* v = scroll->verticalScrollBar();
        h->setValue(400);
        v->setValue(300);
        trigger("toolPaint");
        const Qt::MouseButton button = space ? Qt::LeftButton : Qt::MiddleButton;
        canvas()->setFocus();
        if (space) QTest::keyPress(canvas(), Qt::Key_Space);
        const QPoint from = canvas()->centreOf(at(20, 15));
        QTest::mousePress(canvas(), button, {}, from);
        QTest::mouseMove(canvas(), from + QPoint(-90, -40));
        QCOMPARE(h->value(), 490);
        QCOMPARE(v->value(), 340);
        // Where the pointer now is over the moved board.
        QTest::mouseMove(canvas(), from + QPoint(-90 + 90 + 30, -40 + 40 + 20));
        QCOMPARE(h->value(), 460);
        QCOMPARE(v->value(), 320);
        QTest::mouseRelease(canvas(), button, {}, from + QPoint(30, 20));
        if (space) QTest::keyRelease(canvas(), Qt::Key_Space);
        QCOMPARE(w->document().undoStack().count(), 0);
        // With Space let go, the left button paints again.
        press(at(20, 15));
        release(at(20, 15));
        QCOMPARE(stage().cell(20, 15).kind, int16_t(PathCell));
    }

    // The stamp lays the Square panel's kind, sign and amount with the brush: taken from the
    // chosen square, set in the panel without touching a square, the other sign with Shift, and a
    // square's own with a right click.
    void theStampPaintsKindSignAndAmount() {
        Stage s = editor::newStage(8, 3, 2, "");
        paintSquare(s, at(0, 0), 2);
        s.cell(0, 0).sign = 1;
        s.cell(0, 0).amount = 300;
        paintSquare(s, at(7, 2), 1);
        s.cell(7, 2).amount = 80;
        use(s);
        trigger("toolSelect");
        press(at(0, 0));
        release(at(0, 0));
        trigger("toolStamp");
        Inspector* panel = w->inspector();
        QCOMPARE(panel->findChild<QLabel*>("square")->text(), QString("the stamp"));
        QCOMPARE(panel->kindBox()->currentData().toInt(), 2);
        QCOMPARE(panel->signBox()->currentIndex(), 1);
        QCOMPARE(panel->amountBox()->text(), QString("300"));
        const Stage before = stage();
        press(at(1, 1));
        move(at(4, 1));
        release(at(4, 1));
        for (int x = 1; x <= 4; ++x) {
            const Cell& c = stage().cell(x, 1);
            QVERIFY2(c.kind == 2 && c.sign == 1 && c.amount == 300, qPrintable(QString::number(x)));
        }
        QCOMPARE(w->document().undoStack().count(), 1);
        undoRedo(before, stage());
        // The panel changes the stamp, not the squares.
        const Stage stamped = stage();
        emit panel->kindBox()->activated(panel->kindBox()->findData(1));
        emit panel->signBox()->activated(0);
        panel->amountBox()->setFocus();
        panel->amountBox()->selectAll();
        QTest::keyClicks(panel->amountBox(), "120");
        QTest::keyClick(panel->amountBox(), Qt::Key_Return);
        QCOMPARE(stage(), stamped);
        QCOMPARE(w->brush(), int16_t(1));
        press(at(1, 2), Qt::LeftButton, Qt::ShiftModifier);
        move(at(2, 2));
        release(at(2, 2));
        press(at(3, 2));
        release(at(3, 2));
        for (const auto& [x, sign] : {std::pair(1, 1), std::pair(2, 1), std::pair(3, 0)}) {
            const Cell& c = stage().cell(x, 2);
            QVERIFY2(c.kind == 1 && c.sign == sign && c.amount == 120, qPrintable(QString::number(x)));
        }
        // A key changes the stamp's kind; a kind without money lays no sign or amount.
        QTest::keyClick(w.get(), Qt::Key(Qt::Key_0 + int(RestCell)));
        QCOMPARE(canvas()->tool(), Tool::Stamp);
        QVERIFY(!panel->signBox()->isEnabled());
        press(at(5, 0));
        release(at(5, 0));
        QCOMPARE(stage().cell(5, 0).kind, int16_t(RestCell));
        QCOMPARE(stage().cell(5, 0).amount, 0);
        // A right click takes a square's kind, sign and amount.
        press(at(7, 2), Qt::RightButton);
        QCOMPARE(w->brush(), int16_t(1));
        QCOMPARE(panel->signBox()->currentIndex(), 0);
        QCOMPARE(panel->amountBox()->text(), QString("80"));
        // Leaving the stamp, the panel shows the chosen squares again.
        trigger("toolSelect");
        QCOMPARE(panel->findChild<QLabel*>("square")->text(), QString("(5, 0)"));  // the last square stamped
    }

    // Play From Here starts the game, as Play does, on a copy of the stage as it stands, unsaved
    // changes and all, with seat 1 on the chosen square. The maker's file is left as it was, and
    // the copy's folder goes once the game has ended. Ground, or a stage the game cannot load, is
    // not played.
    void playFromHereStartsOnACopy() {
        test::TempDir dir;
        const QString fake = QCoreApplication::applicationDirPath() + "/tallowin";  // where the editor looks
        const auto noFake = qScopeGuard([&] { QFile::remove(fake); });
        const std::string seen = dir / "seen";
        test::writeBytes(fake.toStdString(), "#!/bin/sh\nprintf '%s' \"$*\" > '" + seen + ".args'\ncp \"$2\" '" + seen +
                                                 ".TWS'\nsleep 0.2\n");
        QVERIFY(QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        Stage s = ringStage();
        s.startPositions = {at(0, 0), at(1, 0), at(2, 0), at(2, 1)};
        use(s);
        const QString maker = QString::fromStdString(dir / "ring.TWS");
        QVERIFY(w->saveTo(maker));
        const std::string saved = test::readBytes(maker.toStdString());
        w->setBrush(RestCell);
        press(at(4, 0));  // a change not saved
        release(at(4, 0));
        trigger("toolSelect");
        press(at(2, 2));
        release(at(2, 2));
        trigger("playHere");
        QVERIFY(reports.isEmpty());
        QTRY_VERIFY(std::filesystem::exists(seen + ".args"));
        const QString args = QString::fromStdString(test::readBytes(seen + ".args"));
        QVERIFY2(args.startsWith("-- "), qPrintable(args));  // a stage named -x.TWS is still a file
        const QString played = args.mid(3);
        QVERIFY2(played.endsWith("/ring.TWS") && played != maker, qPrintable(played));
        QTRY_VERIFY2(!QFileInfo::exists(QFileInfo(played).absolutePath()), qPrintable(played));
        QTRY_VERIFY(std::filesystem::exists(seen + ".TWS"));
        const Result<Stage> copy = readStage(seen + ".TWS");
        QVERIFY(copy);
        Stage expected = stage();
        expected.startPositions[0] = at(2, 2);
        QCOMPARE(copy.value(), expected);
        QCOMPARE(test::readBytes(maker.toStdString()), saved);
        QCOMPARE(stage().startPositions[0], at(0, 0));  // the stage edited keeps its start
        QVERIFY(w->isWindowModified());

        std::filesystem::remove(seen + ".args");
        canvas()->setSelection(SquareRect{at(4, 3), 1, 1});
        trigger("playHere");
        QCOMPARE(w->statusBar()->currentMessage(), QString("Ground is off the track: choose a square of the track for seat 1."));
        Stage bad = stage();
        bad.stageTitle = "Ring \xF0\x9F\x8E\xB2";  // no Shift-JIS code
        use(bad);
        canvas()->setSelection(SquareRect{at(1, 0), 1, 1});
        trigger("playHere");
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports[0].contains("has no Shift-JIS code"), qPrintable(reports[0]));
        QTest::qWait(300);
        QVERIFY(!std::filesystem::exists(seen + ".args"));
    }

    // A maker's 20 x 15 stage: a ring of 50 squares, two forks across it, a spur out of it that
    // warps back, 3 plus and 3 minus squares for each of 4 seats, 2 rests, 3 events and the seats'
    // starts. A stroke is a press on the board, to its release, or a change in a panel; keys that
    // choose a tool or the palette's kind are not strokes.
    void aMakersStageTakesFewStrokes() {
        w->newStage(20, 15, 4, "");
        int strokes = 0;
        const auto stroke = [&](std::initializer_list<GridPoint> through, Qt::KeyboardModifiers m = {}) {
            ++strokes;
            press(*through.begin(), Qt::LeftButton, m);
            for (GridPoint p : through) move(p);
            release(*(through.end() - 1));
        };
        const auto key = [&](int k) { QTest::keyClick(w.get(), Qt::Key(k)); };
        // The ring runs clockwise round (0, 0) to (15, 10); the forks go down x = 10 and up x = 5,
        // the spur right from (15, 5) to (19, 5).
        const std::initializer_list<GridPoint> round = {at(0, 0), at(15, 0), at(15, 10), at(0, 10), at(0, 0)};
        key(Qt::Key_P);
        stroke(round);  // the palette starts on path squares
        stroke({at(5, 0), at(5, 10), at(10, 10), at(10, 0)});
        stroke({at(15, 5), at(19, 5)});
        key(Qt::Key_R);
        stroke(round);
        stroke({at(10, 0), at(10, 10), at(5, 10), at(5, 0)});  // along the ring between: exits it has
        stroke({at(15, 5), at(19, 5)});
        key(Qt::Key_0 + int(WarpCell));
        stroke({at(19, 5)});
        key(Qt::Key_W);
        stroke({at(0, 5)});
        key(Qt::Key_0 + int(RestCell));
        stroke({at(8, 0)});
        stroke({at(8, 10)});
        key(Qt::Key_0 + int(EventCell));
        for (GridPoint p : {at(15, 2), at(0, 2), at(3, 10)}) stroke({p});
        // Each seat's squares in a run of six: three plus, then three minus with Shift.
        key(Qt::Key_T);
        Inspector* panel = w->inspector();
        const GridPoint runs[4][2] = {{at(1, 0), at(6, 0)}, {at(15, 4), at(15, 9)}, {at(14, 10), at(9, 10)}, {at(0, 9), at(0, 4)}};
        for (int seat = 0; seat < 4; ++seat) {
            key(Qt::Key_1 + seat);
            if (seat == 0) {  // one amount for them all
                ++strokes;
                panel->amountBox()->setFocus();
                QTest::keyClicks(panel->amountBox(), "200");
                QTest::keyClick(panel->amountBox(), Qt::Key_Return);
            }
            const GridPoint a = runs[seat][0], b = runs[seat][1];
            const auto step = [&](int i) {
                return at(a.x + (b.x - a.x) * i / 5, a.y + (b.y - a.y) * i / 5);
            };
            stroke({step(0), step(2)});
            stroke({step(3), step(5)}, Qt::ShiftModifier);
        }
        key(Qt::Key_M);
        for (int seat = 1; seat < 4; ++seat) {
            ++strokes;
            QTest::mousePress(canvas(), Qt::LeftButton, {}, canvas()->pieceCentre(seat));
            QTest::mouseMove(canvas(), canvas()->centreOf(at(0, 0)) + QPoint(seat * 4, seat * 4));
            QTest::mouseRelease(canvas(), Qt::LeftButton, {}, canvas()->centreOf(at(15, 10 * (seat % 2))));
        }
        qInfo("the stage took %d strokes", strokes);
        QVERIFY2(strokes <= 25, qPrintable(QString::number(strokes)));

        const Stage& s = stage();
        std::vector<GridPoint> ring;
        for (int x = 0; x < 15; ++x) ring.push_back(at(x, 0));
        for (int y = 0; y < 10; ++y) ring.push_back(at(15, y));
        for (int x = 15; x > 0; --x) ring.push_back(at(x, 10));
        for (int y = 10; y > 0; --y) ring.push_back(at(0, y));
        QCOMPARE(ring.size(), size_t(50));
        const auto leads = [&](GridPoint a, GridPoint b) {
            const Cell& c = s.cell(a);
            return std::count(c.exits.begin(), c.exits.begin() + c.exitCount, b) == 1;
        };
        for (size_t i = 0; i < ring.size(); ++i) {
            QVERIFY(leads(ring[i], ring[(i + 1) % ring.size()]));
            QVERIFY(!leads(ring[(i + 1) % ring.size()], ring[i]));
        }
        for (int y = 0; y < 10; ++y) {
            QVERIFY(leads(at(10, y), at(10, y + 1)));
            QVERIFY(leads(at(5, y + 1), at(5, y)));
        }
        for (int x = 15; x < 19; ++x) QVERIFY(leads(at(x, 5), at(x + 1, 5)));
        QVERIFY(warpWorks(s.cell(19, 5)));
        QCOMPARE(s.cell(19, 5).warpTargets[0], at(0, 5));
        std::map<std::pair<int, int>, int> money;  // (kind, sign): squares
        int rests = 0, events = 0;
        for (int16_t y = 0; y < 15; ++y)
            for (int16_t x = 0; x < 20; ++x) {
                const Cell& c = s.cell(x, y);
                if (isOwnedKind(c.kind)) {
                    ++money[{c.kind, c.sign}];
                    QCOMPARE(c.amount, 200);
                }
                rests += c.kind == RestCell;
                events += c.kind == EventCell;
            }
        for (int kind = 1; kind <= 4; ++kind)
            for (int sign : {0, 1}) QVERIFY2((money[{kind, sign}] == 3), qPrintable(QString("%1 %2").arg(kind).arg(sign)));
        QCOMPARE(rests, 2);
        QCOMPARE(events, 3);
        QCOMPARE(s.startPositions, (std::array{at(0, 0), at(15, 10), at(15, 0), at(15, 10)}));
        QVERIFY(stageProblems(s).empty());
        for (const StageWarning& found : stageWarnings(s))
            QVERIFY2(found.kind == WarningKind::DeadEnd && found.square == at(19, 5), qPrintable(warningText(found)));
    }

    // The selection's exits gain their ways back, or turn round; exits that leave it stay.
    void selectedExitsTurnTwoWayOrRound() {
        use(ringStage());  // (0,0) -> (1,0) -> (2,0) -> (2,1) ...
        const Stage before = stage();
        const auto leads = [&](GridPoint a, GridPoint b) {
            const Cell& c = stage().cell(a);
            return std::count(c.exits.begin(), c.exits.begin() + c.exitCount, b) == 1;
        };
        // The top row holds two exits with both ends inside it, (0, 0) to (1, 0) and (1, 0) to (2,
        // 0). Those turn round. The exits (2, 0) to (2, 1) and (0, 1) to (0, 0) have one end
        // outside the selection and must stay as they are.
        canvas()->setSelection(SquareRect{at(0, 0), 3, 1});
        trigger("reverse");
        QVERIFY(leads(at(1, 0), at(0, 0)) && leads(at(2, 0), at(1, 0)));
        QVERIFY(!leads(at(0, 0), at(1, 0)) && !leads(at(1, 0), at(2, 0)));
        QVERIFY(leads(at(2, 0), at(2, 1)) && leads(at(0, 1), at(0, 0)));
        undoRedo(before, stage());
        // undoRedo() left the reversal in place; this takes it back so that the next part starts
        // from the plain ring.
        trigger("undo");
        // This rectangle holds the whole ring, so all eight exits have both ends inside. Each
        // square then has the exit to its next and one to the square before it, which makes two.
        canvas()->setSelection(SquareRect{at(0, 0), 3, 3});
        trigger("twoWay");
        for (GridPoint p : {at(0, 0), at(1, 0), at(2, 0), at(2, 1), at(2, 2), at(1, 2), at(0, 2), at(0, 1)})
            QCOMPARE(stage().cell(p).exitCount, int16_t(2));
        QVERIFY(leads(at(1, 0), at(0, 0)) && leads(at(0, 0), at(1, 0)));
        undoRedo(before, stage());
        const Stage both = stage();
        // Turning both exits of a pair round gives the same pair again, so the stage must compare
        // equal.
        trigger("reverse");  // pairs stay
        QCOMPARE(stage(), both);
    }

    void anExitIsNotDrawnTwice() {
        use(ringStage());
        trigger("toolExits");
        drag(at(0, 0), at(1, 0));  // there already
        // A refused exit must leave no step in the history, or the user's next undo would seem to
        // do nothing.
        QCOMPARE(w->document().undoStack().count(), 0);
        QCOMPARE(stage(), ringStage());
    }

    void pickWarpTarget() {
        Stage s = ringStage();
        paintSquare(s, at(1, 0), WarpCell);
        s.cell(1, 0).warpTargets[3] = at(9, 9);  // a spare slot, carried
        use(s);
        const Stage before = stage();
        trigger("toolSelect");
        press(at(1, 0));
        release(at(1, 0));
        QCOMPARE(canvas()->chosen(), at(1, 0));
        QPushButton* pick = nullptr;
        for (auto* b : w->inspector()->findChildren<QPushButton*>())
            if (b->text() == "Pick Target") pick = b;
        QVERIFY(pick && pick->isEnabled());
        pick->click();
        // While the canvas is picking, the next press names a target and does not choose another
        // square. One press ends it, as the check after the press shows.
        QVERIFY(canvas()->picking());
        press(at(2, 2));
        QVERIFY(!canvas()->picking());
        const Cell& c = stage().cell(1, 0);
        // The count goes from 0 to 1 and the target fills slot 0. The value in slot 3 lies beyond
        // the count and must come through unchanged.
        QCOMPARE(c.warpCount, int16_t(1));
        QCOMPARE(c.warpTargets[0], at(2, 2));
        QCOMPARE(c.warpTargets[3], at(9, 9));
        undoRedo(before, stage());
    }

    void dragPieceMovesStartSquare() {
        Stage s = ringStage();
        // Seats 0, 1 and 3 start on the same square and seat 2 elsewhere. The press therefore has
        // to aim at one piece by pieceCentre(), as the centre of the square would not tell the
        // three apart.
        s.startPositions = {at(0, 0), at(0, 0), at(2, 2), at(0, 0)};
        use(s);
        const Stage before = stage();
        trigger("toolPieces");
        // Three seats share (0, 0): the press takes the pawn under it.
        QTest::mousePress(canvas(), Qt::LeftButton, {}, canvas()->pieceCentre(1));
        move(at(1, 2));
        release(at(1, 2));
        QCOMPARE(stage().startPositions[1], at(1, 2));
        // The seats that shared the square stay behind: one piece moves, not the whole stack.
        QCOMPARE(stage().startPositions[0], at(0, 0));
        QCOMPARE(stage().startPositions[3], at(0, 0));
        undoRedo(before, stage());
    }

    // A cut rectangle moved elsewhere takes its exits along, and the exits that led into it follow.
    void cutAndPasteMovesExits() {
        Stage s = editor::newStage(8, 4, 2, "");
        for (int x = 0; x < 3; ++x) paintSquare(s, at(x, 0), PathCell);
        addExit(s, at(0, 0), at(1, 0));  // outside the rectangle, leads in
        addExit(s, at(1, 0), at(2, 0));  // inside
        addExit(s, at(2, 0), at(0, 0));  // leads out
        s.startPositions[1] = at(2, 0);
        use(s);
        const Stage before = stage();
        trigger("toolSelect");
        drag(at(1, 0), at(2, 0));
        // The second pair of parentheses keeps the commas within the braces from being read as
        // separators of the macro's arguments.
        QCOMPARE(canvas()->selection(), (SquareRect{at(1, 0), 2, 1}));
        trigger("cut");
        // A cut square equals a new Cell, so its exits go along with its kind.
        QCOMPARE(stage().cell(1, 0), Cell{});
        const Stage cut = stage();
        undoRedo(before, cut);
        press(at(4, 2));
        release(at(4, 2));
        trigger("paste");
        const Stage& t = stage();
        // The rectangle moved by (+3, +2). Its inner exit (1, 0) to (2, 0) became (4, 2) to (5,
        // 2). The exit out to (0, 0) keeps its target. The exit of (0, 0), which led into the
        // rectangle, now leads to (4, 2), and seat 1's start went from (2, 0) to (5, 2).
        QCOMPARE(t.cell(4, 2).kind, int16_t(PathCell));
        QCOMPARE(t.cell(4, 2).exits[0], at(5, 2));
        QCOMPARE(t.cell(5, 2).exits[0], at(0, 0));
        QCOMPARE(t.cell(0, 0).exits[0], at(4, 2));
        QCOMPARE(t.startPositions[1], at(5, 2));
        QCOMPARE(canvas()->selection(), (SquareRect{at(4, 2), 2, 1}));
        undoRedo(cut, stage());
    }

    // A cut that is undone pastes as a copy: its squares are back, and what leads to them stays.
    void anUndoneCutPastesAsACopy() {
        Stage s = editor::newStage(8, 4, 2, "");
        paintSquare(s, at(0, 0), PathCell);
        paintSquare(s, at(1, 0), PathCell);
        addExit(s, at(0, 0), at(1, 0));
        s.startPositions[1] = at(1, 0);
        use(s);
        const Stage before = stage();
        trigger("toolSelect");
        press(at(1, 0));
        release(at(1, 0));
        trigger("cut");
        trigger("undo");
        QCOMPARE(stage(), before);
        press(at(4, 2));
        release(at(4, 2));
        trigger("paste");
        QCOMPARE(stage().cell(0, 0).exits[0], at(1, 0));
        QCOMPARE(stage().startPositions[1], at(1, 0));
        QCOMPARE(stage().cell(1, 0), before.cell(1, 0));
        QCOMPARE(stage().cell(4, 2).kind, int16_t(PathCell));
        QVERIFY(w->statusBar()->currentMessage().contains("pasted as a copy"));
    }

    void copyAndPasteKeepsTheOriginal() {
        Stage s = editor::newStage(8, 4, 1, "");
        addExit(s, at(0, 0), at(1, 0));
        addExit(s, at(1, 0), at(0, 0));
        addExit(s, at(6, 3), at(0, 0));  // outside: still leads to the original
        use(s);
        const Stage before = stage();
        trigger("toolSelect");
        drag(at(0, 0), at(1, 0));
        trigger("copy");
        // Copying reads the stage and changes nothing, so it makes no step.
        QCOMPARE(w->document().undoStack().count(), 0);
        press(at(7, 3));  // too far right: the paste moves left to fit
        release(at(7, 3));
        trigger("paste");
        // The clip is two squares wide on a stage of eight, so its left column can be 6 at most:
        // (0, 0) lands on (6, 3) and (1, 0) on (7, 3). The two exits inside the clip lead to each
        // other at the new place.
        QCOMPARE(stage().cell(6, 3).exits[0], at(7, 3));
        QCOMPARE(stage().cell(7, 3).exits[0], at(6, 3));
        // After a copy the original stays as it was, where a cut would have moved it.
        QCOMPARE(stage().cell(0, 0), before.cell(0, 0));
        undoRedo(before, stage());
    }

    // A clip wider than the stage pastes what fits; exits into the part that fell off are dropped.
    void pasteWiderThanTheStageStaysLoadable() {
        Stage wide = editor::newStage(6, 1, 1, "");
        for (int x = 0; x < 6; ++x) addExit(wide, at(x, 0), at((x + 1) % 6, 0));
        Clip clip = copyRect(wide, SquareRect{at(0, 0), 6, 1});
        Stage s = editor::newStage(3, 3, 1, "");
        std::vector<IntendedWarning> marks;
        const SquareRect placed = paste(s, marks, clip, at(2, 1));
        QCOMPARE(placed, (SquareRect{at(0, 1), 3, 1}));
        QCOMPARE(s.cell(0, 1).exits[0], at(1, 1));
        QCOMPARE(s.cell(1, 1).exitCount, int16_t(1));
        QCOMPARE(s.cell(2, 1).exitCount, int16_t(0));  // led to (3, 1)
        QVERIFY(stageProblems(s).empty());
    }

    void resizeKeepsWhatFits() {
        Stage s = ringStage();
        s.cell(4, 3).kind = EventCell;
        // With two seats in play, the starts of seats 0 and 1 have to lie on the board. Those of
        // seats 2 and 3 are carried values, so seat 3 may be left off the smaller board.
        s.startPositions = {at(4, 3), at(1, 1), at(0, 0), at(2, 2)};
        s.stageSeats = 2;
        s.stagePairs[2] = {7, -7};
        use(s);
        const Stage before = stage();
        // Set before the action is triggered, because the action does not return until the dialog
        // closes.
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<StageDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            // The spin boxes come in the order they were added to the dialog: width, height,
            // seats. A new spin box before them would shift these indexes.
            const auto spins = d->findChildren<QSpinBox*>();
            spins[0]->setValue(2);  // width
            spins[1]->setValue(3);  // height
            d->accept();
        });
        trigger("properties");
        const Stage& t = stage();
        QCOMPARE(t.boardWidth, int16_t(2));
        QCOMPARE(t.boardHeight, int16_t(3));
        QCOMPARE(t.cell(1, 0).exitCount, int16_t(0));  // its exit (2, 0) is gone with column 2
        QCOMPARE(t.cell(1, 0).kind, int16_t(PathCell));
        // The exit of (0, 0) leads to (1, 0), which is still on the board, so the square is
        // unchanged.
        QCOMPARE(t.cell(0, 0), before.cell(0, 0));
        QCOMPARE(t.cell(0, 2).exitCount, int16_t(1));
        // The start (4, 3) is off a board of 2 x 3. The last column is 1 and the last row 2, so
        // the nearest square is (1, 2).
        QCOMPARE(t.startPositions[0], at(1, 2));    // seat in play: to the nearest square
        QCOMPARE(t.startPositions[3], at(2, 2));    // not in play: carried
        QCOMPARE(t.stagePairs, before.stagePairs);
        // A start off the board is no problem for a seat that is not in play, so seat 3's carried
        // (2, 2) must not be listed.
        QVERIFY(stageProblems(t).empty());
        undoRedo(before, stage());
    }

    // The title box takes what a stage file holds, counted in bytes of Shift-JIS: a longer title
    // stays in the box with a note, and OK waits until it is short enough.
    void titleLongerThanAStageHoldsIsRefused() {
        use(ringStage());
        const QString narrow(int(kMaxTextBytes), QChar(0xFF71));  // ｱ: 1 byte, 3 in UTF-8
        bool checked = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<StageDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            // Without this a failed check would leave the dialog open and the test hanging.
            const auto closed = qScopeGuard([d] { if (d->isVisible()) d->reject(); });  // also on a failure
            auto* title = d->findChild<QLineEdit*>();
            auto* note = d->findChild<QLabel*>("titleNote");
            QPushButton* ok = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            QVERIFY(!note->isVisible());
            struct Case {
                QString text;
                bool fits;
                QString says = QString::number(kMaxTextBytes);  // the note, when it does not fit
            };
            // 512 characters of 2 bytes make 1024 bytes, which fits; one more makes 1026, which
            // does not. The narrow title meets the limit exactly, and one letter added to it goes
            // over.
            const QString wide(512, QChar(0x3042));  // あ: 2 bytes
            // The last case must be one that fits. Its text is still in the box when Return is
            // pressed after the loop, and it becomes the stage's title that the end of the test
            // compares.
            for (const Case& c : {Case{QString(40000, 'x'), false}, Case{wide + QChar(0x3042), false},
                                  Case{narrow, true}, Case{narrow + "x", false}, Case{"Ring \U0001F3B2", false, "no code"},
                                  Case{"Two\nLines", false, "line break"}, Case{wide, true}}) {
                title->selectAll();
                title->insert(c.text);  // as a paste does
                QCOMPARE(ok->isEnabled(), c.fits);
                QCOMPARE(note->isVisible(), !c.fits);
                if (c.fits) continue;
                QVERIFY2(note->text().contains(c.says), qPrintable(note->text()));
                QTest::keyClick(title, Qt::Key_Return);  // OK is the default button, and disabled
                QVERIFY(d->isVisible());
            }
            // The same key that did nothing while OK was disabled now closes the dialog.
            QTest::keyClick(title, Qt::Key_Return);
            QVERIFY(!d->isVisible());
            checked = true;
        });
        trigger("properties");
        // The checks in the lambda return from the lambda only. This shows that it ran to its end.
        QVERIFY(checked);
        QCOMPARE(QString::fromStdString(stage().stageTitle), QString(512, QChar(0x3042)));
    }

    void inspectorEditsTheChosenSquare() {
        Stage s = ringStage();
        paintSquare(s, at(1, 2), 2);
        use(s);
        trigger("toolSelect");
        press(at(1, 2));
        release(at(1, 2));
        const Stage before = stage();
        QComboBox* kind = w->inspector()->kindBox();
        QCOMPARE(kind->currentData().toInt(), 2);
        emit w->inspector()->signChosen(1);
        emit w->inspector()->amountChosen(250);
        QCOMPARE(stage().cell(1, 2).sign, int16_t(1));
        QCOMPARE(stage().cell(1, 2).amount, 250);
        trigger("undo");
        trigger("undo");
        QCOMPARE(stage(), before);
        // A typed amount counts when the board is clicked next, for the square it was typed for.
        QLineEdit* amount = w->inspector()->amountBox();
        amount->setFocus();
        amount->selectAll();
        QTest::keyClicks(amount, "75");
        press(at(2, 0));
        release(at(2, 0));
        QCOMPARE(stage().cell(1, 2).amount, 75);
        QCOMPARE(canvas()->chosen(), at(2, 0));
    }

    // Made in the editor, saved, then read by the game's reader, checked by the tool and played.
    void roundTrip() {
        // The title is not ASCII, so the file shows that the Shift-JIS writer and reader agree on
        // it.
        use(editor::newStage(3, 3, 2, "輪"));
        w->setBrush(PathCell);
        const GridPoint ring[] = {at(0, 0), at(1, 0), at(2, 0), at(2, 1), at(2, 2), at(1, 2), at(0, 2), at(0, 1)};
        press(ring[0]);
        // The moves start again at ring[0], where the press was; painting the same square twice in
        // a stroke does no harm.
        for (GridPoint p : ring) move(p);
        release(ring[7]);
        w->setBrush(1);  // a money square for each seat
        press(at(2, 0));
        release(at(2, 0));
        w->setBrush(2);
        press(at(0, 2));
        release(at(0, 2));
        trigger("toolExits");
        for (size_t i = 0; i < 8; ++i) drag(ring[i], ring[(i + 1) % 8]);
        test::TempDir dir;
        const QString path = QString::fromStdString(dir / "ring.TWS");
        QVERIFY(w->saveTo(path));
        QVERIFY(!w->document().modified());
        QCOMPARE(w->document().path(), path);
        // Both commands must end with status 0, so the stage has to be free of what lint objects
        // to as well as of errors. The tool's output is shown if one fails.
        for (const char* command : {"check", "lint"}) {
            const test::ToolRun run = test::runTool(dir, {command, path.toStdString()});
            QVERIFY2(run.status == 0, (run.out + run.err).c_str());
        }
        Result<Stage> read = readStage(path.toStdString());
        QVERIFY(read);
        QCOMPARE(read.value(), stage());
        HeadlessGame game(7);
        NewGame setup = kWizardDefaults;
        setup.stage = read.value();
        // With the computer in each seat the game needs no input and can run to its results.
        for (SeatSetup& seat : setup.seats) seat.controller = Controller::Cpu;
        game.game.startGame(setup);
        QVERIFY(game.runUntilResults());
    }

    void samplesSaveToTheSameBytes() {
        int samples = 0;
        for (const auto& entry : std::filesystem::directory_iterator(TALLOWIN_SOURCE_DIR "/stages")) {
            // The folder may hold other files; only stages are opened and saved again.
            if (entry.path().extension() != ".TWS") continue;
            ++samples;
            test::TempDir dir;
            QVERIFY(w->openFile(QString::fromStdString(entry.path().string())));
            const std::string out = dir / "again.TWS";
            QVERIFY(w->saveTo(QString::fromStdString(out)));
            // Comparing bytes asks more than comparing the stages read: a change in number format,
            // line ends or order would show here too.
            QVERIFY2(test::readBytes(out) == test::readBytes(entry.path().string()), entry.path().c_str());
        }
        // Without this an empty folder would pass, as the loop would have checked nothing.
        QVERIFY(samples > 0);
    }

    // What the game never reads survives an edit elsewhere.
    void unusedValuesAreCarried() {
        Stage s = ringStage();
        // Two seats leave seat 3 out of play, so its start may hold a value off the board. The
        // exit slots and warp targets set below lie beyond their counts in the same way.
        s.stageSeats = 2;
        s.startPositions[3] = at(60, -5);
        s.stagePairs = {{{1, 2}, {3, 4}, {-5, 6}, {7, 32767}}};
        s.cell(0, 0).exits[6] = at(-3, 99);
        s.cell(1, 0).warpCount = 0;
        s.cell(1, 0).warpTargets[0] = at(40, 40);
        s.cell(2, 1).warpTargets[9] = at(-1, -1);
        test::TempDir dir;
        const std::string file = dir / "carried.TWS";
        test::writeBytes(file, formatStage(s).value());
        QVERIFY(w->openFile(QString::fromStdString(file)));
        w->setBrush(EventCell);
        press(at(4, 3));
        release(at(4, 3));
        QVERIFY(w->saveTo(QString::fromStdString(file)));
        // One edit was made, far from the odd values, so the file read back may differ from s in
        // that one kind and nowhere else.
        Stage expected = s;
        expected.cell(4, 3).kind = EventCell;
        Result<Stage> read = readStage(file);
        QVERIFY(read);
        QCOMPARE(read.value(), expected);
    }

    void aFailedOpenChangesNothing() {
        use(ringStage());
        w->setBrush(RestCell);
        press(at(4, 0));
        release(at(4, 0));
        const Stage edited = stage();
        test::TempDir dir;
        // The first number is the width, and 70 is above the 68 a stage may have, so reading fails
        // on the first line.
        test::writeBytes(dir / "bad.TWS", "70,2,1,\"x\"\r\n");
        QVERIFY(!w->openFile(QString::fromStdString(dir / "bad.TWS")));
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0], QString::fromStdString("Could not open the stage:\n" + dir / "bad.TWS" +
                                                    ", line 1:\nstage width: 70 is outside 1..68"));
        // Both the stage and its unsaved mark must survive, so the user can go on with the edit as
        // if no file had been chosen.
        QCOMPARE(stage(), edited);
        QVERIFY(w->document().modified());
    }

    void problemClickSelectsItsSquareAndBlocksSaving() {
        Stage s = ringStage();
        // The exit is written straight into the cell to get a target off the board, which a drag
        // on the canvas could not give.
        s.cell(3, 2).exitCount = 1;
        s.cell(3, 2).exits[0] = at(9, 2);  // off the 5x4 stage
        use(s);
        QCOMPARE(w->problems().size(), size_t(1));
        QListWidget* panel = w->problemsPanel();
        QCOMPARE(panel->count(), 1);
        QCOMPARE(panel->item(0)->text(), QString("exit 1 of square (3, 2): (9, 2) is outside the 5x4 stage"));
        QVERIFY(counts().startsWith("1 error"));
        const QRect r = panel->visualItemRect(panel->item(0));
        QTest::mouseClick(panel->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(canvas()->chosen(), at(3, 2));

        test::TempDir dir;
        // A file already stands at the target. The refused save must leave its old bytes, not an
        // empty or half written stage.
        test::writeBytes(dir / "old.TWS", "old");
        QVERIFY(!w->saveTo(QString::fromStdString(dir / "old.TWS")));
        QCOMPARE(test::readBytes(dir / "old.TWS"), std::string("old"));
        QCOMPARE(reports.size(), 1);

        trigger("toolExits");
        drag(at(3, 2), at(4, 2));  // mending is an edit like another
        canvas()->setSelection(SquareRect{at(3, 2), 1, 1});
        w->inspector()->exitList()->setCurrentRow(0);
        // The mended square now has two exits: the bad one to (9, 2), then the one just drawn to
        // (4, 2). The argument counts from 1 as the problem's text does, so 1 is the bad one.
        emit w->inspector()->exitRemoved(1);
        // Only errors must be gone; warnings may remain and do not count here.
        QVERIFY(std::none_of(w->problems().begin(), w->problems().end(), [](const Problem& p) { return p.error; }));
    }

    // A title the writer cannot put in Shift-JIS is an error like the reader's: it names the title.
    void aTitleShiftJisLacksIsAnError() {
        Stage s = ringStage();
        s.stageTitle = "Ring \xF0\x9F\x8E\xB2";  // a die emoji
        use(s);
        // Errors are listed before warnings. This stage has the title's error at index 0 and a
        // warning at index 1.
        QVERIFY(w->problems()[0].error);
        QCOMPARE(w->problems()[0].text, QString("stage title: \"\xF0\x9F\x8E\xB2\" has no Shift-JIS code"));
        QVERIFY(!w->problems()[1].error);
        test::TempDir dir;
        QVERIFY(!w->saveTo(QString::fromStdString(dir / "emoji.TWS")));
        // A refused save must not leave an empty file behind either.
        QVERIFY(!std::filesystem::exists(dir / "emoji.TWS"));
    }

    // The lint findings come after the errors; a click on one selects its square too.
    void warningsAreListed() {
        Stage s = ringStage();
        paintSquare(s, at(4, 3), RestCell);  // nothing leads there
        use(s);
        const auto& found = w->problems();
        const auto unreached = std::find_if(found.begin(), found.end(), [](const Problem& p) {
            return !p.error && p.square && *p.square == at(4, 3);
        });
        QVERIFY(unreached != found.end());
        QVERIFY(counts().startsWith("0 error"));
        QListWidget* panel = w->problemsPanel();
        // The panel lists the problems in the order of w->problems(), so an index into one is a
        // row of the other.
        const int row = int(unreached - found.begin());
        QTest::mouseClick(panel->viewport(), Qt::LeftButton, {}, panel->visualItemRect(panel->item(row)).center());
        QCOMPARE(canvas()->chosen(), at(4, 3));
        // Painting the square back to Ground removes the reason for the warning, and the list must
        // follow the edit at once.
        w->setBrush(Ground);
        press(at(4, 3));
        release(at(4, 3));
        QVERIFY(std::none_of(w->problems().begin(), w->problems().end(),
                             [](const Problem& p) { return p.square && *p.square == at(4, 3); }));
    }

    // A warning marked intended from the panel goes to the file beside the stage, which lint
    // honours; it is listed greyed after the live ones and counted apart; Unmark takes it away.
    void aWarningIsMarkedIntended() {
        Stage s = ringStage();
        paintSquare(s, at(4, 3), RestCell);  // nothing leads there
        use(s);
        ProblemsPanel* panel = w->problemsPanel();
        QAction* mark = panel->markAction();
        panel->setCurrentRow(0);
        mark->trigger();
        QCOMPARE(reports.size(), 1);  // not saved: there is no file to keep marks beside
        QVERIFY(w->marks().empty());
        test::TempDir dir;
        const std::string path = dir / "ring.TWS", marksPath = intendedFileFor(path);
        QVERIFY(w->saveTo(QString::fromStdString(path)));
        QCOMPARE(test::runTool(dir, {"lint", path}).status, 3);
        const size_t warnings = w->problems().size();
        std::vector<IntendedWarning> expected;
        while (!w->problems()[0].intended) {  // a live warning is listed before the intended ones
            panel->setCurrentRow(0);
            QCOMPARE(mark->text(), QString("&Mark as Intended"));
            expected.push_back(*w->problems()[0].mark);
            mark->trigger();
        }
        QVERIFY(expected.size() > 1 && expected.size() < warnings);  // one mark covers the seats on one start
        QCOMPARE(readIntended(path).value().marks, expected);
        QVERIFY(counts().endsWith(QString("0 warning(s), %1 intended").arg(warnings)));
        QVERIFY(panel->item(0)->text().endsWith("(intended)"));
        QCOMPARE(test::runTool(dir, {"lint", path}).status, 0);
        panel->setCurrentRow(0);
        QCOMPARE(mark->text(), QString("&Unmark"));
        std::erase(expected, *w->problems()[0].mark);
        mark->trigger();
        QCOMPARE(readIntended(path).value().marks, expected);
        QVERIFY(!w->problems().front().intended && w->problems().back().intended);
        QVERIFY(panel->item(0)->foreground() != panel->item(panel->count() - 1)->foreground());
        QCOMPARE(test::runTool(dir, {"lint", path}).status, 3);
        // A mark that cannot be written is told, and nothing changes.
        std::filesystem::remove(marksPath);
        std::filesystem::create_directory(marksPath);
        reports.clear();
        panel->setCurrentRow(0);
        mark->trigger();
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports[0].startsWith("Could not save the marks"));
        QCOMPARE(w->marks(), expected);
        QVERIFY(!w->problems()[0].intended);
        // Save As takes the marks along.
        const std::string copy = dir / "copy.TWS";
        QVERIFY(w->saveTo(QString::fromStdString(copy)));
        QCOMPARE(readIntended(copy).value().marks, expected);
    }

    // A mark that matches no warning is listed last, greyed, as stale at its line in the file of
    // marks; Unmark takes its line away and keeps the maker's comments, and so does Save As.
    void aStaleMarkIsListedWithItsLine() {
        test::TempDir dir;
        const std::string path = dir / "ring.TWS";
        Stage s = ringStage();
        paintSquare(s, at(4, 3), RestCell);  // nothing leads there
        QVERIFY(!saveStage(s, path));
        test::writeBytes(intendedFileFor(path), "# meant\nunreached 4 3\n\n  # gone since\nunreached 2 2\n");
        QVERIFY(w->openFile(QString::fromStdString(path)));
        QVERIFY(reports.isEmpty());
        const Problem& last = w->problems().back();
        QVERIFY(last.stale && last.intended);
        QCOMPARE(last.text, QString("Stale mark: unreached 2 2 on line 5 of ring.TWS.lint matches no warning."));
        QCOMPARE(last.square, std::optional(at(2, 2)));
        QVERIFY(std::none_of(w->problems().begin(), w->problems().end() - 1, [](const Problem& p) { return p.stale; }));
        QVERIFY(counts().endsWith(", 1 intended, 1 stale mark(s)"));
        ProblemsPanel* panel = w->problemsPanel();
        QCOMPARE(panel->item(panel->count() - 1)->text(), last.text);
        QVERIFY(panel->item(panel->count() - 1)->foreground() != panel->item(0)->foreground());
        panel->setCurrentRow(panel->count() - 1);
        QCOMPARE(panel->markAction()->text(), QString("&Unmark"));
        panel->markAction()->trigger();
        QCOMPARE(test::readBytes(intendedFileFor(path)), std::string("# meant\nunreached 4 3\n\n  # gone since\n"));
        QVERIFY(std::none_of(w->problems().begin(), w->problems().end(), [](const Problem& p) { return p.stale; }));
        QVERIFY(counts().endsWith(", 1 intended"));
        // Save As takes the comments along with the marks.
        const std::string copy = dir / "copy.TWS";
        QVERIFY(w->saveTo(QString::fromStdString(copy)));
        QCOMPARE(test::readBytes(intendedFileFor(copy)), std::string("# meant\nunreached 4 3\n\n  # gone since\n"));
    }

    // In Japanese the status bar's counts are joined as a Japanese list is.
    void theCountsReadAsJapanese() {
        test::TempDir dir;
        const std::string path = dir / "ring.TWS";
        Stage s = ringStage();
        paintSquare(s, at(4, 3), RestCell);
        QVERIFY(!saveStage(s, path));
        test::writeBytes(intendedFileFor(path), "unreached 4 3\nunreached 2 2\n");
        QTranslator japanese;
        QVERIFY(japanese.load("tallowin-editor_ja", TALLOWIN_EDITOR_QM_DIR));
        QCoreApplication::installTranslator(&japanese);
        const auto english = qScopeGuard([&] { QCoreApplication::removeTranslator(&japanese); });
        QVERIFY(w->openFile(QString::fromStdString(path)));
        QCOMPARE(counts(), QString("エラー 0 件、警告 4 件、意図したもの 1 件、古い印 1 件"));
    }

    // An exit drawn across the ring to a square not beside its own is a warning in the panel,
    // never an error (the game plays it), and it can be marked intended.
    void anExitThatJumpsIsAWarning() {
        test::TempDir dir;
        const std::string path = dir / "ring.TWS";
        QVERIFY(!saveStage(ringStage(), path));
        QVERIFY(w->openFile(QString::fromStdString(path)));
        trigger("toolExits");
        drag(at(1, 0), at(1, 2));
        QCOMPARE(stage().cell(1, 0).exitCount, int16_t(2));
        const auto& found = w->problems();
        const auto jump = std::find_if(found.begin(), found.end(), [](const Problem& p) {
            return p.text == "Square (1, 0) has an exit to (1, 2), which is not one of the four squares beside it.";
        });
        QVERIFY(jump != found.end());
        QVERIFY(!jump->error);
        QVERIFY(counts().startsWith("0 error"));
        w->problemsPanel()->setCurrentRow(int(jump - found.begin()));
        w->problemsPanel()->markAction()->trigger();
        QCOMPARE(readIntended(path).value().marks, (std::vector<IntendedWarning>{{WarningKind::FarExit, at(1, 0)}}));
        QVERIFY(std::any_of(w->problems().begin(), w->problems().end(),
                            [](const Problem& p) { return p.intended && p.mark->kind == WarningKind::FarExit; }));
    }

    // The marks go with their squares through Insert Rows, Cut and Paste, and Properties; Undo
    // brings them back and keeps a mark made since; Save writes them where they went.
    void marksMoveWithTheirSquares() {
        using Marks = std::vector<IntendedWarning>;
        test::TempDir dir;
        const std::string path = dir / "ring.TWS";
        Stage s = ringStage();
        paintSquare(s, at(4, 3), RestCell);  // nothing leads there
        QVERIFY(!saveStage(s, path));
        const IntendedWarning lone{WarningKind::Unreached, at(4, 3)};
        QVERIFY(!saveIntended({lone}, path));
        QVERIFY(w->openFile(QString::fromStdString(path)));
        QCOMPARE(w->marks(), Marks{lone});
        const auto intended = [&] {
            return std::count_if(w->problems().begin(), w->problems().end(), [](const Problem& p) { return p.intended; });
        };
        QCOMPARE(intended(), 1);
        canvas()->setSelection(SquareRect{at(0, 1), 1, 2});
        trigger("insertRowsAbove");
        const IntendedWarning moved{WarningKind::Unreached, at(4, 5)};
        QCOMPARE(w->marks(), Marks{moved});
        QCOMPARE(intended(), 1);
        // No mark is written beside the stage on disk while an edit has moved its marks: the
        // file would no longer fit the stage as saved.
        const auto firstLive = [&] {
            return int(std::find_if(w->problems().begin(), w->problems().end(),
                                    [](const Problem& p) { return !p.error && !p.intended; }) -
                       w->problems().begin());
        };
        reports.clear();
        w->problemsPanel()->setCurrentRow(firstLive());
        w->problemsPanel()->markAction()->trigger();
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports[0].startsWith("Save the stage first"));
        QCOMPARE(w->marks(), Marks{moved});
        QCOMPARE(readIntended(path).value().marks, Marks{lone});
        QVERIFY(w->saveTo(QString::fromStdString(path)));
        QCOMPARE(readIntended(path).value().marks, Marks{moved});
        // A mark made after the edit stays when the edit is undone.
        const auto live = std::find_if(w->problems().begin(), w->problems().end(),
                                       [](const Problem& p) { return !p.error && !p.intended; });
        QVERIFY(live != w->problems().end());
        const IntendedWarning later = *live->mark;
        w->problemsPanel()->setCurrentRow(int(live - w->problems().begin()));
        w->problemsPanel()->markAction()->trigger();
        QCOMPARE(w->marks(), (Marks{moved, later}));
        trigger("undo");
        QCOMPARE(w->marks(), (Marks{later, lone}));
        QCOMPARE(stage(), s);
        trigger("redo");
        QCOMPARE(w->marks(), (Marks{later, moved}));
        // A cut's paste moves the mark; undo moves it back.
        canvas()->setSelection(SquareRect{at(4, 5), 1, 1});
        trigger("cut");
        canvas()->setSelection(SquareRect{at(3, 0), 1, 1});
        trigger("paste");
        const IntendedWarning pasted{WarningKind::Unreached, at(3, 0)};
        QCOMPARE(w->marks(), (Marks{later, pasted}));
        trigger("undo");
        QCOMPARE(w->marks(), (Marks{later, moved}));
        trigger("redo");
        QVERIFY(w->saveTo(QString::fromStdString(path)));
        QCOMPARE(readIntended(path).value().marks, (Marks{later, pasted}));
        // A smaller stage drops the marks that no longer fit; undo brings them back.
        withStageDialog([&] { trigger("properties"); },
                        [](StageDialog* d) { d->findChildren<QSpinBox*>()[0]->setValue(3); });
        QCOMPARE(stage().boardWidth, int16_t(3));
        QVERIFY(std::find(w->marks().begin(), w->marks().end(), pasted) == w->marks().end());
        trigger("undo");
        QVERIFY(std::find(w->marks().begin(), w->marks().end(), pasted) != w->marks().end());
    }

    // Save does not write over a change another program made to the file after it was opened
    // unasked: declining keeps that change; agreeing saves, and then there is nothing to ask.
    void aChangeOnDiskIsAskedAbout() {
        QStringList asks;
        bool sure = false;
        w->confirmOverwrite = [&](const QString& text) {
            asks << text;
            return sure;
        };
        test::TempDir dir;
        const std::string path = dir / "ring.TWS";
        const QString file = QString::fromStdString(path);
        QVERIFY(!saveStage(ringStage(), path));
        QVERIFY(w->openFile(file));
        QVERIFY(w->saveTo(file));
        QVERIFY(asks.isEmpty());
        Stage theirs = ringStage();
        paintSquare(theirs, at(4, 3), RestCell);
        QVERIFY(!saveStage(theirs, path));  // a new file in its place
        const std::string written = test::readBytes(path);
        w->setBrush(BlankCell);
        press(at(3, 3));
        release(at(3, 3));
        QVERIFY(!w->saveTo(file));
        QCOMPARE(asks.size(), 1);
        QVERIFY2(asks[0].startsWith("ring.TWS was changed on disk"), qPrintable(asks[0]));
        QCOMPARE(test::readBytes(path), written);
        QVERIFY(w->document().modified());
        sure = true;
        QVERIFY(w->saveTo(file));
        QCOMPARE(readStage(path).value(), stage());
        QVERIFY(w->saveTo(file));
        QCOMPARE(asks.size(), 2);
        // The same bytes written again in place: only the time tells.
        test::writeBytes(path, test::readBytes(path));
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(2));
        sure = false;
        QVERIFY(!w->saveTo(file));
        QCOMPARE(asks.size(), 3);
    }

    // A change on disk by another program brings an offer to read the file again; the editor's
    // own saves bring none.
    void aChangeOnDiskOffersAReload() {
        test::TempDir dir;
        const std::string path = dir / "ring.TWS";
        QVERIFY(!saveStage(ringStage(), path));
        QVERIFY(w->openFile(QString::fromStdString(path)));
        QSignalSpy changed(&w->document(), &Document::changedElsewhere);
        QVERIFY(w->saveTo(QString::fromStdString(path)));
        QVERIFY(!changed.wait(300));
        Stage theirs = ringStage();
        paintSquare(theirs, at(4, 3), RestCell);
        QVERIFY(!saveStage(theirs, path));
        QVERIFY(changed.wait(5000));
        auto* bar = w->findChild<QFrame*>("offer");
        QVERIFY(bar->isVisible());
        // Watched still, though the file was replaced.
        paintSquare(theirs, at(3, 3), BlankCell);
        QVERIFY(!saveStage(theirs, path));
        QVERIFY(changed.wait(5000));
        w->findChild<QPushButton*>("offerButton")->click();
        QCOMPARE(stage(), theirs);
        QVERIFY(!bar->isVisible());
    }

    // Marks that cannot be read are told on opening and never written over.
    void unreadableMarksAreKept() {
        test::TempDir dir;
        const std::string path = dir / "ring.TWS";
        QVERIFY(!saveStage(ringStage(), path));
        test::writeBytes(intendedFileFor(path), "dead-end five 0\n");
        QVERIFY(w->openFile(QString::fromStdString(path)));
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports[0].contains("dead-end five 0"));
        w->problemsPanel()->setCurrentRow(0);
        w->problemsPanel()->markAction()->trigger();
        QCOMPARE(reports.size(), 2);
        QCOMPARE(test::readBytes(intendedFileFor(path)), std::string("dead-end five 0\n"));
    }

    // The question names the file, or "Untitled" for a stage never saved.
    void anUnsavedChangeAsksFirst() {
        use(ringStage());
        w->setBrush(RestCell);
        press(at(4, 0));
        release(at(4, 0));
        QVERIFY(w->isWindowModified());
        answer = QMessageBox::Cancel;
        QVERIFY(!w->close());
        QCOMPARE(asked, 1);
        QCOMPARE(question, QString("Untitled has changes that are not saved. Save them?"));
        QVERIFY(w->isVisible());
        QTemporaryDir dir;
        QVERIFY(w->saveTo(dir.filePath("my ring.TWS")));
        press(at(4, 1));
        release(at(4, 1));
        answer = QMessageBox::Discard;
        QVERIFY(w->close());
        QCOMPARE(asked, 2);
        QCOMPARE(question, QString("my ring.TWS has changes that are not saved. Save them?"));
    }

    // F1 opens the help page of the editor's language at its section on the editor, looked up as
    // the game looks up its shipped files: in the working directory, then beside the program.
    void helpOpensAtTheEditor() {
        const auto writeHelp = [](const QString& path, const std::string& section) {
            test::writeBytes(path.toStdString(), "<html><body><h1><a name=\"stages\"></a>Stages</h1><p>...</p>"
                                                 "<h3><a name=\"editor\"></a>" + section + "</h3></body></html>");
        };
        QTemporaryDir cwd;
        const QString home = QDir::currentPath();
        const QString beside = QCoreApplication::applicationDirPath() + "/Tallowin_en.hlp";
        const auto restore = qScopeGuard([&] {
            QDir::setCurrent(home);
            QFile::remove(beside);
        });
        QVERIFY(QDir::setCurrent(cwd.path()));
        writeHelp(beside, "Editor beside");
        writeHelp(cwd.filePath("Tallowin_en.hlp"), "Editor here");
        writeHelp(cwd.filePath("Tallowin.hlp"), "Japanese editor");
        const auto helpShows = [&](const char* section) {
            QTest::keyClick(w.get(), Qt::Key_F1);
            auto* browser = w->findChild<QTextBrowser*>("helpBrowser");
            QVERIFY(browser);
            QVERIFY(browser->window()->isVisible());
            QCOMPARE(browser->source().fragment(), QString("editor"));
            QVERIFY2(browser->toPlainText().contains(section), qPrintable(browser->toPlainText()));
        };
        helpShows("Editor here");
        QFile::remove(cwd.filePath("Tallowin_en.hlp"));
        helpShows("Editor beside");
        QTranslator japanese;
        QVERIFY(japanese.load("tallowin-editor_ja", TALLOWIN_EDITOR_QM_DIR));
        QCoreApplication::installTranslator(&japanese);
        const auto english = qScopeGuard([&] { QCoreApplication::removeTranslator(&japanese); });
        helpShows("Japanese editor");
        QVERIFY(reports.isEmpty());
        // The anchor is there in the shipped pages.
        for (const char* page : {"Tallowin.hlp", "Tallowin_en.hlp"})
            QVERIFY2(test::readBytes(std::string(TALLOWIN_SOURCE_DIR "/assets/help/") + page).find("<a name=\"editor\">") !=
                         std::string::npos, page);
    }

    // Zoom 1x, 2x, 4x and fit from the View menu; the zoom and the layout outlive the window.
    void zoomAndWindowStateAreKept() {
        use(editor::newStage(10, 8, 2, ""));
        trigger("zoom1");
        const QSize one = canvas()->size();
        trigger("zoom4");
        QCOMPARE(canvas()->size(), one * 4);
        // At 1x the centre of (1, 1) is the margin of 32 pixels plus one and a half squares of 32,
        // that is 32 + 48 = 80. At 4x this gives 320.
        QCOMPARE(canvas()->centreOf(at(1, 1)), QPoint((32 + 48) * 4, (32 + 48) * 4));
        trigger("fit");
        auto* scroll = w->findChild<QScrollArea*>();
        // To fit means two things: neither side is larger than the view, and at least one side
        // fills it. One pixel is allowed for rounding; without the second check a tiny board would
        // pass.
        QVERIFY(canvas()->width() <= scroll->viewport()->width() && canvas()->height() <= scroll->viewport()->height());
        QVERIFY(canvas()->width() >= scroll->viewport()->width() - 1 || canvas()->height() >= scroll->viewport()->height() - 1);
        trigger("zoom2");
        // An angle delta of 120 is one notch of an ordinary wheel. From 2x a notch up gives 4x and
        // a notch down 2x again, so the wheel moves between the zoom levels of the menu.
        const auto wheel = [&](int delta) {
            QWheelEvent e(QPointF(10, 10), canvas()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(canvas(), &e);
        };
        wheel(120);
        QCOMPARE(canvas()->zoom(), 4.0);
        wheel(-120);
        QCOMPARE(canvas()->zoom(), 2.0);
        w->findChild<QDockWidget*>("paletteDock")->hide();
        QVERIFY(w->close());
        // A second window, made after the first has closed, takes its zoom and docks from the
        // settings that the first one wrote.
        EditorWindow again;
        again.show();
        QCOMPARE(again.canvas()->zoom(), 2.0);
        QVERIFY(!again.findChild<QDockWidget*>("paletteDock")->isVisibleTo(&again));
        again.findChild<QDockWidget*>("paletteDock")->show();
        QVERIFY(again.close());
    }

    // Two files of one name in two folders: each entry names its folder, its tooltip the path.
    void recentFilesAreListed() {
        test::TempDir dir;
        QStringList paths;
        for (const char* folder : {"north", "south"}) {
            QVERIFY(QDir().mkpath(QString::fromStdString(dir / folder)));
            // Prepending keeps the newest first, the order in which the menu lists them: paths
            // ends as south, north.
            paths.prepend(QString::fromStdString(dir / folder) + "/duo.TWS");
            use(ringStage());
            QVERIFY(w->saveTo(paths.front()));
        }
        EditorWindow other;  // reads the list afresh
        QMenu* recent = nullptr;
        // The menu has to be found by its title, with the ampersand that marks its access key.
        for (QMenu* m : other.findChildren<QMenu*>())
            if (m->title() == "Open &Recent") recent = m;
        QVERIFY(recent && recent->actions().size() == 2);
        QVERIFY(recent->toolTipsVisible());
        for (int i = 0; i < 2; ++i) {
            QAction* a = recent->actions()[i];
            QCOMPARE(a->toolTip(), QFileInfo(paths[i]).absoluteFilePath());
            // The file names are the same, so the folder in the text is what tells the entries
            // apart.
            QVERIFY2(a->text().contains("duo.TWS") && a->text().contains(i == 0 ? "south" : "north"), qPrintable(a->text()));
        }
    }

    // 1,000 games on a 68x68 stage: the heatmap comes in while they run, off the GUI thread.
    void simulateShowsWalkEnds() {
        Stage s = editor::newStage(68, 68, 4, "Big");
        std::vector<GridPoint> ring;
        // The track runs along the edge of the stage: 68 + 67 + 67 + 66 = 268 squares, each corner
        // taken once.
        for (int x = 0; x < 68; ++x) ring.push_back(at(x, 0));
        for (int y = 1; y < 68; ++y) ring.push_back(at(67, y));
        for (int x = 66; x >= 0; --x) ring.push_back(at(x, 67));
        for (int y = 66; y >= 1; --y) ring.push_back(at(0, y));
        for (size_t i = 0; i < ring.size(); ++i) {
            // Each third square is a money square and the kinds take turns: i = 0 gives 1, i = 3
            // gives 4, i = 6 gives 3 and i = 9 gives 2.
            paintSquare(s, ring[i], i % 3 == 0 ? int16_t(1 + i % 4) : int16_t(PathCell));
            addExit(s, ring[i], ring[(i + 1) % ring.size()]);
        }
        use(s);
        QSignalSpy updated(&w->simulation(), &SimulationRun::updated);
        QSignalSpy finished(&w->simulation(), &SimulationRun::finished);
        const QPoint track = canvas()->centreOf(at(3, 0));
        // The same pixel is read before the run and after the first update, so a difference can
        // only come from the heat painted on it.
        const QRgb plain = canvas()->grab().toImage().pixel(track);
        QElapsedTimer clock;
        clock.start();
        w->startSimulation(rules(1000, 25));
        QVERIFY(updated.wait(10000));
        QVERIFY(canvas()->hasHeat());
        const QRgb heated = canvas()->grab().toImage().pixel(track);
        qInfo("first heatmap painted after %lld ms", static_cast<long long>(clock.elapsed()));
        QVERIFY(heated != plain);
        // The games may have ended while the test waited for the first update. wait() looks for a
        // further signal, so waiting then would run into its timeout.
        if (finished.isEmpty()) QVERIFY(finished.wait(60000));
        qInfo("1000 games in %lld ms", static_cast<long long>(clock.elapsed()));
        const SimFigures f = w->simulation().figures();
        QCOMPARE(f.games, int64_t(1000));
        // One entry more than the 25 rounds played.
        QCOMPARE(f.sums.roundMoney.size(), size_t(26));
        int64_t walks = 0;
        for (int y = 0; y < 68; ++y)
            for (int x = 0; x < 68; ++x) {
                // The endings lie row by row, so (x, y) is at y * 68 + x.
                const int64_t n = f.sums.endings[size_t(y * 68 + x)];
                walks += n;
                // A walk follows exits, so none may end on a Ground square off the track.
                if (n) QVERIFY(s.cell(x, y).kind != Ground);
            }
        QCOMPARE(walks, int64_t(1000 * 25 * 4));  // no rest squares: every turn is a walk
    }

    // An edit during a run stops it; its figures no longer show on the changed stage.
    void anEditStopsTheRun() {
        use(ringStage());
        QSignalSpy finished(&w->simulation(), &SimulationRun::finished);
        // A million games take far longer than the quarter of a second waited below, so the edit
        // falls in the middle of the run.
        w->startSimulation(rules(1000000, 25));
        QTest::qWait(250);
        QVERIFY(canvas()->hasHeat());
        w->setBrush(RestCell);
        press(at(4, 3));
        release(at(4, 3));
        QVERIFY(finished.wait(10000));
        // Leaves time for a late update to arrive; if one put the old heat back on the changed
        // stage, the next check would see it.
        QTest::qWait(150);
        QVERIFY(!canvas()->hasHeat());
    }

    void cancelStopsTheGames() {
        use(ringStage());
        QSignalSpy finished(&w->simulation(), &SimulationRun::finished);
        w->startSimulation(rules(1000000, 25));
        QTest::qWait(150);
        w->simulation().cancel();
        QVERIFY(finished.wait(10000));
        // The first argument of finished tells that the run was cancelled.
        QCOMPARE(finished[0][0].toBool(), true);
        // Together with the argument above this shows that the games really stopped short and were
        // not just reported so.
        QVERIFY(w->simulation().figures().games < 1000000);
    }

    // A run's figures belong to the stage it played: Open or an edit takes them away.
    void simulationFiguresGoWithTheirStage() {
        QAbstractItemModel* table = w->findChild<QTableView*>("meanMoney")->model();
        auto* status = w->findChild<QLabel*>("simStatus");
        test::TempDir dir;
        Stage duo = ringStage();
        // The stage to open has two seats against the four of the stage simulated, so figures kept
        // by mistake would not even suit it.
        duo.stageSeats = 2;
        test::writeBytes(dir / "duo.TWS", formatStage(duo).value());
        for (const char* change : {"open", "edit"}) {
            use(ringStage());
            simulate(rules(20, 5));
            // A column for each of the four seats and a row for each of the 5 rounds.
            QCOMPARE(table->columnCount(), 4);
            QCOMPARE(table->rowCount(), 5);
            // Wrapped in a QByteArray so that the texts are compared and not two pointers.
            if (QByteArray(change) == "open") {
                QVERIFY(w->openFile(QString::fromStdString(dir / "duo.TWS")));
            } else {
                w->setBrush(RestCell);
                press(at(4, 3));
                release(at(4, 3));
            }
            QVERIFY2(table->columnCount() == 0 && table->rowCount() == 0, change);
            QCOMPARE(w->findChild<QTableWidget*>("seatFigures")->rowCount(), 0);
            QVERIFY(w->findChild<QLabel*>("simRules")->text().isEmpty());
            QVERIFY(!canvas()->hasHeat());
            // The panel does not just go empty: it tells that the stage changed.
            QVERIFY2(status->text().contains("changed"), qPrintable(status->text()));
        }
    }

    // Each rule set in the Simulate dialog reaches the games: the run takes it, its figures are
    // those of the simulation library with that rule (as tallowin-tool simulate prints them), and
    // they differ from the figures of the tool's defaults.
    void theDialogsRulesReachTheGames() {
        use(moneyRing(4));
        // The two functions of a case must say the same thing, set through the dialog's widgets
        // and expect in the library's options. A new case needs both.
        struct Case {
            const char* name;
            std::function<void(SimulateDialog*)> set;
            std::function<void(sim::SimOptions&)> expect;
        };
        const auto spin = [](SimulateDialog* d, const char* name, int v) { d->findChild<QSpinBox*>(name)->setValue(v); };
        const std::vector<Case> cases{
            {"defaults", [](SimulateDialog*) {}, [](sim::SimOptions&) {}},
            {"2 rounds", [&](SimulateDialog* d) { spin(d, "rounds", 2); }, [](sim::SimOptions& o) { o.turns = 2; }},
            {"2 rounds of fixed amounts",
             [&](SimulateDialog* d) {
                 spin(d, "rounds", 2);
                 d->findChild<QComboBox*>("amounts")->setCurrentIndex(1);
             },
             [](sim::SimOptions& o) {
                 o.turns = 2;
                 o.fixed = true;
             }},
            {"drawn amounts do not stay", [](SimulateDialog* d) { d->findChild<QCheckBox*>("settle")->setChecked(false); },
             [](sim::SimOptions& o) { o.settle = false; }},
            {"start money", [&](SimulateDialog* d) { spin(d, "money", 1000); }, [](sim::SimOptions& o) { o.money = 1000; }},
            {"amounts 200 to 300 by 50",
             [&](SimulateDialog* d) {
                 spin(d, "highest", 300);
                 spin(d, "lowest", 200);
                 spin(d, "step", 50);
             },
             [](sim::SimOptions& o) {
                 o.maxAmount = 300;
                 o.minAmount = 200;
                 o.step = 50;
             }},
            {"P2 strong", [](SimulateDialog* d) { d->findChild<QComboBox*>("strength2")->setCurrentIndex(2); },
             [](sim::SimOptions& o) { o.strengths[1] = Strength::Strong; }},
        };
        // Filled by the first case and compared with by those after it, so "defaults" has to stay
        // at the head of the list.
        sim::SimResult defaults;
        for (const Case& c : cases) {
            QSettings().clear();  // the dialog opens with the tool's defaults
            sim::SimOptions want = rules(30, sim::SimOptions{}.turns, 11);
            // The dialog has a strength for each of the four seats, so the options expected need a
            // full list of four for the comparison to hold.
            want.strengths.assign(4, Strength::Random);
            c.expect(want);
            bool ran = false;
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<SimulateDialog*>(QApplication::activeModalWidget());
                QVERIFY(d);
                const auto closed = qScopeGuard([d] { if (d->isVisible()) d->reject(); });
                spin(d, "games", 30);
                d->findChild<QLineEdit*>("seed")->setText("11");
                c.set(d);
                d->accept();
                ran = true;
            });
            // The run starts within trigger(), as soon as the dialog is accepted, so the spy is
            // set up before it.
            QSignalSpy finished(&w->simulation(), &SimulationRun::finished);
            trigger("simulate");
            QVERIFY2(ran, c.name);
            QVERIFY(finished.wait(20000));
            const sim::SimOptions& got = w->simulation().options();
            QVERIFY2(got.games == want.games && got.seed == want.seed && got.turns == want.turns &&
                         got.money == want.money && got.fixed == want.fixed && got.settle == want.settle &&
                         got.maxAmount == want.maxAmount && got.minAmount == want.minAmount &&
                         got.step == want.step && got.strengths == want.strengths,
                     c.name);
            QVERIFY2(w->findChild<QLabel*>("simRules")->text().contains("seed 11"), c.name);
            sim::SimResult r;
            // simulate() returns something that counts as true on failure. With the same stage,
            // options and seed it plays the same games as the editor did, so the figures can be
            // compared exactly.
            QVERIFY(!sim::simulate(stage(), want, r));
            bool differs = false;
            for (int i = 0; i < 4; ++i) {
                const sim::SeatStats& st = r.seat[size_t(i)];
                QCOMPARE(cell("seatFigures", i, 0), SimulateDialog::strengthName(want.strengths[size_t(i)]));
                // The mean is the sum over the 30 games with two decimals, as the table prints it.
                QCOMPARE(cell("seatFigures", i, 1), QString::asprintf("%.2f", double(st.sum) / 30));
                QCOMPARE(cell("seatFigures", i, 2), QString::number(st.min));
                QCOMPARE(cell("seatFigures", i, 3), QString::number(st.max));
                QVERIFY2(cell("seatFigures", i, 4).startsWith(QString::number(st.richest) + " ("), c.name);
                // One seat whose sum or highest money has moved is enough to show that the rule
                // took effect. A rule that the dialog showed but did not pass on would give the
                // default figures again.
                differs = differs || st.sum != defaults.seat[size_t(i)].sum || st.max != defaults.seat[size_t(i)].max;
            }
            QVERIFY2(c.name == std::string("defaults") || differs, c.name);
            if (c.name == std::string("defaults")) defaults = r;
        }
    }

    // Each square's figure is the library's landings there per game; its tooltip tells them and
    // the money that changed hands there; the scale runs to the most; the heatmap hides and shows.
    void theHeatmapShowsTheLandings() {
        use(moneyRing(4));
        const sim::SimOptions o = rules(40, 10, 3);
        simulate(o);
        sim::SimResult r;
        // The editor's run and this one share the stage and the seed, so the landings must agree
        // square by square.
        QVERIFY(!sim::simulate(stage(), o, r));
        const HeatLayer& heat = canvas()->heat();
        int64_t most = 0;
        for (int16_t y = 0; y < stage().boardHeight; ++y)
            for (int16_t x = 0; x < stage().boardWidth; ++x) {
                const int64_t n = r.endings[size_t(y * stage().boardWidth + x)];
                most = std::max(most, n);
                // A square on which nobody landed has an empty figure, not a zero.
                QCOMPARE(heat.figureAt(at(x, y)), n ? view::shortFigure(double(n) / 40) : QString());
            }
        QCOMPARE(w->findChild<HeatScale*>("heatScale")->ticks().last(), view::shortFigure(double(most) / 40));
        // The plus square of seat 1: what its landers took.
        const size_t plus = 1;
        // If no money had moved on this square, the tooltip check below would prove little. Index
        // 1 is (1, 0) in a list that runs row by row.
        QVERIFY(r.moved[plus] > 0);
        // The help event is sent by hand, as Qt sends it when the mouse rests, so the test need
        // not wait for the delay.
        QHelpEvent help(QEvent::ToolTip, canvas()->centreOf(at(1, 0)), canvas()->mapToGlobal(canvas()->centreOf(at(1, 0))));
        QApplication::sendEvent(canvas(), &help);
        const QString tip = QToolTip::text();
        QVERIFY2(tip.contains(QString("(%1 in 40 game").arg(r.endings[plus])), qPrintable(tip));
        QVERIFY2(tip.contains(QString("(%1 in all)").arg(r.moved[plus])), qPrintable(tip));
        trigger("heatmap");
        QVERIFY(!canvas()->hasHeat());
        // With the heat hidden the scale has nothing to show and ends at 0.
        QVERIFY(w->findChild<HeatScale*>("heatScale")->ticks().last() == "0");
        trigger("heatmap");
        // The figures return when the map is shown again, with no new run: hiding does not throw
        // them away.
        QCOMPARE(heat.figureAt(at(1, 0)), view::shortFigure(double(r.endings[plus]) / 40));
    }

    // 87 landings in 40 games are 2.175 a game: one division, shared with the tool's pictures,
    // shows 2.17 (a product with 1/40 comes out a hair above and showed 2.18).
    void aFigurePerGameIsOneDivision() {
        use(ringStage());
        HeatFigures f{40, 5, std::vector<int64_t>(20, 0), std::vector<int64_t>(20, 0)};
        f.landings[1] = 87;
        canvas()->setHeat(f);
        QVERIFY(sim::perGame(87, 40) == 2.175);
        QCOMPARE(canvas()->heat().figureAt(at(1, 0)), QString("2.17"));
        QCOMPARE(view::shortFigure(sim::perGame(87, 40)), QString("2.17"));
    }

    // Where the heatmap's figures show, the start discs on a square keep to its corners, clear of
    // its figure, whatever the zoom; with no figure they take their quarters again.
    void startDiscsLeaveTheFigureClear() {
        use(ringStage());  // all four seats start on (0, 0)
        HeatFigures f{40, 5, std::vector<int64_t>(20, 0), std::vector<int64_t>(20, 0)};
        f.landings[0] = 87;
        canvas()->setHeat(f);
        for (const char* zoom : {"zoom1", "zoom2"}) {
            trigger(zoom);
            const QRectF figure = canvas()->heat().figureBox(at(0, 0));
            QVERIFY(!figure.isEmpty() && squareRect(at(0, 0)).contains(figure));
            for (int seat = 0; seat < 4; ++seat) {
                QVERIFY2(!canvas()->markerBox(seat).intersects(figure), zoom);
                QVERIFY(squareRect(at(0, 0)).contains(canvas()->markerBox(seat)));
            }
        }
        const double corner = canvas()->markerBox(0).width();
        canvas()->setHeat({});
        QVERIFY(canvas()->markerBox(0).width() > corner);
    }

    // The chart's legend names each seat in play as the palette does.
    void theChartNamesTheSeatsInPlay() {
        for (int16_t seats : {int16_t(2), int16_t(4)}) {
            use(moneyRing(seats));
            simulate(rules(10, 5));
            const QStringList names = w->findChild<MoneyChart*>("moneyChart")->legend();
            // mid(0, seats) takes the first names: P1 and P2 for two seats, all four for four.
            QCOMPARE(names, (QStringList{"P1", "P2", "P3", "P4"}.mid(0, seats)));
            QCOMPARE(w->findChild<QTableWidget*>("seatFigures")->rowCount(), int(seats));
        }
    }

    // The panels beside the board keep their width whatever the inspector says, so the board
    // stays under the mouse.
    void choosingASquareKeepsTheBoardInPlace() {
        Stage s = ringStage();
        paintSquare(s, at(1, 0), WarpCell);  // no target
        paintSquare(s, at(2, 2), WarpCell);
        s.cell(2, 2).warpCount = 3;  // too many targets
        use(s);
        trigger("toolSelect");
        const auto choose = [&](GridPoint p) {
            press(p);
            release(p);
            // A change of text asks for a new layout by a posted event. It has to be handled
            // before the sizes are measured, or a shift would go unseen.
            QApplication::processEvents();
        };
        choose(at(4, 3));
        auto* dock = w->findChild<QDockWidget*>("inspectorDock");
        // Measured with an empty square chosen. The squares that follow, among them warps with no
        // target and with too many, must not widen the dock.
        const int width = dock->width();
        const QPoint board = canvas()->mapTo(w.get(), QPoint(0, 0));
        for (GridPoint p : {at(1, 0), at(2, 2), at(0, 0)}) {
            choose(p);
            QCOMPARE(dock->width(), width);
            // The dock could keep its width and the board still move, so its place in the window
            // is checked as well.
            QCOMPARE(canvas()->mapTo(w.get(), QPoint(0, 0)), board);
        }
    }

    // A copy's exits that lead out of it are dropped; Paste Kinds Only leaves the exits alone.
    void pasteKeepsExitsInsideTheClip() {
        Stage s = editor::newStage(8, 4, 2, "");
        paintSquare(s, at(0, 0), PathCell);
        paintSquare(s, at(1, 0), 2);
        s.cell(1, 0).sign = 1;
        s.cell(1, 0).amount = 300;
        addExit(s, at(0, 0), at(1, 0));
        addExit(s, at(1, 0), at(7, 3));  // leaves the clip
        addExit(s, at(1, 0), at(0, 0));
        addExit(s, at(4, 3), at(5, 3));  // the target of Paste Kinds Only
        use(s);
        trigger("toolSelect");
        drag(at(0, 0), at(1, 0));
        trigger("copy");
        press(at(4, 2));
        release(at(4, 2));
        const Stage before = stage();
        trigger("paste");
        QCOMPARE(stage().cell(4, 2).exitCount, int16_t(1));
        QCOMPARE(stage().cell(4, 2).exits[0], at(5, 2));
        // In the original this square has the exits (7, 3) and (0, 0), in that order. The first
        // leaves the clip and is dropped. The second moves by (+4, +2) to (4, 2) and closes up
        // into slot 0.
        QCOMPARE(stage().cell(5, 2).exitCount, int16_t(1));
        QCOMPARE(stage().cell(5, 2).exits[0], at(4, 2));
        QCOMPARE(stage().cell(5, 2).amount, 300);
        undoRedo(before, stage());

        press(at(4, 3));
        release(at(4, 3));
        const Stage pasted = stage();
        trigger("pasteKinds");
        QCOMPARE(canvas()->selection(), (SquareRect{at(4, 3), 2, 1}));
        // The expected square starts as what was there before, so whatever is not set below, such
        // as exits and warps, must be unchanged.
        Cell expected = pasted.cell(5, 3);
        expected.kind = 2;
        expected.sign = 1;
        expected.amount = 300;
        QCOMPARE(stage().cell(5, 3), expected);
        QCOMPARE(stage().cell(4, 3).kind, int16_t(PathCell));
        // This exit was on the stage before the paste; the clip's own exits were not laid over it.
        QCOMPARE(stage().cell(4, 3).exits[0], at(5, 3));
        QCOMPARE(stage().cell(4, 3).exitCount, int16_t(1));
        undoRedo(pasted, stage());
    }

    // Ground painted over the track, and seats taken out of play, leave what lint warns about;
    // the board offers to mend it in one step.
    // The rectangle tool paints what it was dragged over when let go, as one step; choosing a
    // kind keeps the tool.
    void aRectangleIsPaintedInOneStep() {
        use(ringStage());
        const Stage before = stage();
        trigger("toolRect");
        w->setBrush(RestCell);
        QCOMPARE(canvas()->tool(), Tool::Rect);
        press(at(4, 3));
        move(at(2, 1));
        QCOMPARE(stage(), before);
        release(at(2, 1));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) QCOMPARE(stage().cell(x, y).kind == RestCell, x >= 2 && y >= 1);
        QCOMPARE(stage().cell(2, 1).exitCount, int16_t(1));  // a ring square keeps its exit
        QCOMPARE(canvas()->selection(), SquareRect::spanning(at(4, 3), at(2, 1)));
        QCOMPARE(w->document().undoStack().count(), 1);
        undoRedo(before, stage());
    }

    // A click fills the Ground round the ring, not the Ground inside it; a right click picks a
    // kind up and keeps the tool.
    void aFillStopsAtOtherKinds() {
        use(ringStage());
        const Stage before = stage();
        trigger("toolFill");
        press(at(0, 0), Qt::RightButton);
        QCOMPARE(w->brush(), int16_t(PathCell));
        w->setBrush(RestCell);
        QCOMPARE(canvas()->tool(), Tool::Fill);
        press(at(4, 0));
        release(at(4, 0));
        int rest = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) rest += stage().cell(x, y).kind == RestCell ? 1 : 0;
        QCOMPARE(rest, 11);  // columns 3 and 4, and row 3 under the ring
        QCOMPARE(stage().cell(1, 1).kind, int16_t(Ground));
        QCOMPARE(w->document().undoStack().count(), 1);
        undoRedo(before, stage());
    }

    // Over several squares the inspector shows what differs as empty, and sets a sign or an
    // amount for every money square selected as one step each.
    void theSelectionTakesOneSignAndAmount() {
        Stage s = ringStage();
        paintSquare(s, at(0, 0), 1);
        s.cell(0, 0).amount = 100;
        paintSquare(s, at(1, 0), 2);
        s.cell(1, 0).sign = 1;
        s.cell(1, 0).amount = 200;
        s.cell(2, 0).amount = 7;  // a path square's, carried
        use(s);
        trigger("toolSelect");
        drag(at(0, 0), at(2, 0));
        QComboBox* sign = w->inspector()->signBox();
        QLineEdit* amount = w->inspector()->amountBox();
        QCOMPARE(w->inspector()->kindBox()->currentIndex(), -1);
        QCOMPARE(sign->currentIndex(), -1);
        QCOMPARE(sign->placeholderText(), QString("mixed"));
        QCOMPARE(amount->text(), QString());
        QCOMPARE(amount->placeholderText(), QString("mixed"));
        emit sign->activated(1);
        QCOMPARE(stage().cell(0, 0).sign, int16_t(1));
        QCOMPARE(sign->currentIndex(), 1);
        QCOMPARE(amount->placeholderText(), QString("mixed"));
        amount->setFocus();
        QTest::keyClicks(amount, "150");
        QTest::keyClick(amount, Qt::Key_Return);
        QCOMPARE(stage().cell(0, 0).amount, 150);
        QCOMPARE(stage().cell(1, 0).amount, 150);
        QCOMPARE(stage().cell(2, 0).amount, 7);
        QCOMPARE(amount->text(), QString("150"));
        QCOMPARE(w->document().undoStack().count(), 2);
        trigger("undo");
        trigger("undo");
        QCOMPARE(stage(), s);
        amount->selectAll();
        QTest::keyClicks(amount, "2147483648");  // past what a stage file holds: its most
        QTest::keyClick(amount, Qt::Key_Return);
        QCOMPARE(stage().cell(1, 0).amount, std::numeric_limits<int32_t>::max());
    }

    // In Japanese two sentences run on with no space between: a delete's question, a warning.
    void japaneseSentencesRunOn() {
        QStringList asks;
        w->confirmDelete = [&](const QString& text) {
            asks << text;
            return false;
        };
        QTranslator japanese;
        QVERIFY(japanese.load("tallowin-editor_ja", TALLOWIN_EDITOR_QM_DIR));
        QCoreApplication::installTranslator(&japanese);
        const auto english = qScopeGuard([&] { QCoreApplication::removeTranslator(&japanese); });
        use(ringStage());
        canvas()->setSelection(SquareRect{at(0, 0), 2, 1});
        trigger("insertColumnsLeft");
        canvas()->setSelection(SquareRect{at(4, 0), 1, 1});
        trigger("deleteRows");
        QCOMPARE(asks, QStringList{"削除する行にあるコースのマス 3 個が削除されます。残るマスからそこへ入る出口かワープ先が 1 "
                                   "個あり、すき間をまたいでつなげないため、その道は切れます。"});
        use(editor::newStage(3, 3, 1, ""));
        QCOMPARE(w->problems()[0].text, QString("(0, 0) から来たコマはマス (0, 0) から進めないため、そこで移動が早く終わります。"
                                                "コマは (0, 0) から来たものとしてここからスタートします。"));
    }

    // Rows and columns go in and out at the selection, as many as it spans; a delete that drops
    // track squares asks first, and the stage's size limits are told.
    void rowsAndColumnsGoInAndOutAtTheSelection() {
        QStringList asks;
        bool sure = false;
        w->confirmDelete = [&](const QString& text) {
            asks << text;
            return sure;
        };
        use(ringStage());
        const Stage ring = stage();
        canvas()->setSelection(SquareRect{at(0, 0), 2, 1});
        trigger("insertColumnsLeft");
        QCOMPARE(stage().boardWidth, int16_t(7));
        QCOMPARE(stage().cell(2, 0).exits[0], at(3, 0));
        QCOMPARE(canvas()->selection(), (SquareRect{at(0, 0), 2, 1}));  // the new columns
        undoRedo(ring, stage());
        const Stage wide = stage();
        canvas()->setSelection(SquareRect{at(4, 0), 1, 1});
        trigger("deleteRows");
        QCOMPARE(asks.size(), 1);
        QVERIFY2(asks[0].startsWith("3 track square") && asks[0].contains("rows"), qPrintable(asks[0]));
        QVERIFY2(asks[0].endsWith("1 exit(s) or warp target(s) lead into them from squares that stay and cannot be "
                                  "joined across the gap: those roads will be cut."),
                 qPrintable(asks[0]));  // (0, 1) up to (0, 0)
        QCOMPARE(stage(), wide);
        sure = true;
        trigger("deleteRows");
        QCOMPARE(stage().boardHeight, int16_t(3));
        QCOMPARE(w->document().undoStack().count(), 2);
        undoRedo(wide, stage());
        // The last column goes, and the one before it is selected for the next delete.
        canvas()->setSelection(SquareRect{at(6, 1), 1, 2});
        trigger("deleteColumns");
        QCOMPARE(stage().boardWidth, int16_t(6));
        QCOMPARE(canvas()->selection(), (SquareRect{at(5, 1), 1, 2}));

        use(editor::newStage(3, kMaxBoardSide, 1, ""));
        canvas()->setSelection(SquareRect{at(1, 1), 1, 1});
        trigger("insertRowsBelow");
        trigger("selectAll");
        trigger("deleteColumns");
        QCOMPARE(reports.size(), 2);
        QVERIFY2(reports[0].contains("at most 68 rows"), qPrintable(reports[0]));
        QVERIFY2(reports[1].contains("at least one column"), qPrintable(reports[1]));
        QCOMPARE(w->document().undoStack().count(), 0);
    }

    // No key is given to two actions, and the painting tools and row and column edits have keys
    // and status tips.
    void everyKeyDoesOneThing() {
        QMap<QKeySequence, QString> taken;
        for (QAction* a : w->findChildren<QAction*>())
            for (const QKeySequence& key : a->shortcuts()) {
                QVERIFY2(!taken.contains(key), qPrintable(key.toString() + ": " + taken[key] + ", " + a->text()));
                taken[key] = a->text();
            }
        for (const char* name : {"toolRect", "toolFill", "insertRowsAbove", "insertRowsBelow", "insertColumnsLeft",
                                 "insertColumnsRight", "deleteRows", "deleteColumns"}) {
            QVERIFY2(!w->action(name)->shortcut().isEmpty(), name);
            QVERIFY2(!w->action(name)->statusTip().isEmpty(), name);
        }
    }

    // Ground painted over the track, and seats taken out of play, leave what lint warns about;
    // the board offers to mend it in one step.
    void leftoversOfAnEditAreOffered_data() {
        QTest::addColumn<bool>("ground");
        QTest::newRow("Ground over exits") << true;
        QTest::newRow("fewer seats") << false;
    }
    void leftoversOfAnEditAreOffered() {
        QFETCH(bool, ground);
        Stage s = ringStage();
        paintSquare(s, at(1, 2), 3);
        paintSquare(s, at(0, 1), 4);
        paintSquare(s, at(2, 1), 1);
        use(s);
        auto* bar = w->findChild<QWidget*>("offer");
        QVERIFY(!bar->isVisible());
        if (ground) {
            w->setBrush(Ground);
            press(at(1, 0));
            release(at(1, 0));
        } else {
            // The third spin box is the number of seats; the first two are width and height. Going
            // from four seats to two takes the squares of kinds 3 and 4 out of play.
            withStageDialog([&] { trigger("properties"); },
                            [](StageDialog* d) { d->findChildren<QSpinBox*>()[2]->setValue(2); });
        }
        QVERIFY(bar->isVisible());
        const char* warning = ground ? "Ground" : "not in play";
        QVERIFY(std::any_of(w->problems().begin(), w->problems().end(),
                            [&](const Problem& p) { return p.text.contains(warning); }));
        // Taken after the edit that left the remains, so the undo check covers the mending alone
        // and shows that it is a step of its own.
        const Stage before = stage();
        w->findChild<QPushButton*>("offerButton")->click();
        QVERIFY(!bar->isVisible());
        QVERIFY(std::none_of(w->problems().begin(), w->problems().end(),
                             [&](const Problem& p) { return p.text.contains(warning); }));
        if (ground) {
            QCOMPARE(stage().cell(1, 0).exitCount, int16_t(0));
        } else {
            // The squares of the seats taken out become plain path squares, which keeps the track
            // whole, and kind 1 is left as it is.
            QCOMPARE(stage().cell(1, 2).kind, int16_t(PathCell));
            QCOMPARE(stage().cell(0, 1).kind, int16_t(PathCell));
            QCOMPARE(stage().cell(2, 1).kind, int16_t(1));
        }
        undoRedo(before, stage());
    }

    // What Shift-JIS holds of a title is shown before it is written, and is what is written.
    void aTitleIsShownAsAStageFileHoldsIt() {
        use(ringStage());
        const QString typed = QString::fromUtf8("Mix \u2212\u301C\u00A5 ~");
        // The minus sign, the wave dash and the yen sign come back as the full-width hyphen, the
        // full-width tilde and the backslash, while the ASCII tilde stays.
        const QString held = QString::fromUtf8("Mix \uFF0D\uFF5E\\ ~");
        withStageDialog([&] { trigger("properties"); }, [&](StageDialog* d) {
            auto* note = d->findChild<QLabel*>("titleNote");
            d->findChild<QLineEdit*>()->setText(typed);
            QVERIFY(note->isVisible());
            QVERIFY2(note->text().contains(held), qPrintable(note->text()));
            // The title can be written, only not letter for letter, so the note informs and OK is
            // open.
            QVERIFY(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
        });
        // The document takes the form the file will hold, so the stage read back below can equal
        // the one in the editor.
        QCOMPARE(QString::fromStdString(stage().stageTitle), held);
        test::TempDir dir;
        QVERIFY(w->saveTo(QString::fromStdString(dir / "mix.TWS")));
        QCOMPARE(readStage(dir / "mix.TWS").value(), stage());
    }

    // A title a stage file cannot hold is refused as a stage file's problem, and its problem
    // opens the title with the line break selected.
    void aTitleWithALineBreakIsMendedFromItsProblem() {
        Stage s = ringStage();
        s.stageTitle = "Two\nLines";
        use(s);
        QVERIFY(w->problems()[0].error);
        test::TempDir dir;
        QVERIFY(!w->saveTo(QString::fromStdString(dir / "two.TWS")));
        // The message must speak of the file being written, not of loading or of a save file.
        QVERIFY2(reports[0].contains("stage file") && !reports[0].contains("could not load") &&
                     !reports[0].contains("save file"),
                 qPrintable(reports[0]));
        withStageDialog([&] { clickProblem(0); }, [](StageDialog* d) {
            auto* title = d->findChild<QLineEdit*>();
            QCOMPARE(d->focusWidget(), title);
            // "Two" takes positions 0 to 2, so the line break is at 3. It is selected, and the
            // next thing inserted replaces it.
            QCOMPARE(title->selectionStart(), 3);
            QCOMPARE(title->selectedText(), QString("\n"));
            QVERIFY(d->findChild<QLabel*>("titleNote")->text().contains("line break"));
            QVERIFY(!d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
            title->insert(" ");
        });
        QCOMPARE(stage().stageTitle, std::string("Two Lines"));
        QVERIFY(w->saveTo(QString::fromStdString(dir / "two.TWS")));
    }

    // Open and New start with nothing selected: Delete does nothing, the inspector shows nothing.
    void aNewDocumentHasNothingSelected_data() {
        QTest::addColumn<bool>("open");
        QTest::newRow("open") << true;
        QTest::newRow("new") << false;
    }
    void aNewDocumentHasNothingSelected() {
        QFETCH(bool, open);
        test::TempDir dir;
        test::writeBytes(dir / "ring.TWS", formatStage(ringStage()).value());
        use(ringStage());
        trigger("toolSelect");
        drag(at(0, 0), at(2, 2));
        if (open) QVERIFY(w->openFile(QString::fromStdString(dir / "ring.TWS")));
        else w->newStage(5, 4, 2, "");
        // A selection kept from the stage before would let Delete or Cut clear squares of the new
        // one that the user did not choose.
        QVERIFY(!canvas()->hasSelection());
        QVERIFY(!w->inspector()->isEnabled());
        const Stage before = stage();
        trigger("delete");
        trigger("cut");
        QCOMPARE(stage(), before);
        // Comparing the stage alone would miss an empty step, so the history is checked too.
        QCOMPARE(w->document().undoStack().count(), 0);
    }

    // A problem's square comes to the middle of the view; Ctrl and the wheel zoom about the point
    // under the mouse.
    void theViewKeepsItsPoint() {
        Stage s = editor::newStage(60, 40, 1, "");
        paintSquare(s, at(40, 25), RestCell);  // nothing leads there: a warning
        use(s);
        // At 1x the 60 x 40 board is still larger than the view, so the square can be scrolled to
        // the middle.
        trigger("zoom1");
        auto* scroll = w->findChild<QScrollArea*>();
        QWidget* view = scroll->viewport();
        // The square's place as the user sees it, in coordinates of the view. It changes with
        // scrolling as well as with zoom.
        const auto inView = [&] { return canvas()->mapTo(view, canvas()->centreOf(at(40, 25))); };
        const auto row = std::find_if(w->problems().begin(), w->problems().end(),
                                      [](const Problem& p) { return p.square && *p.square == at(40, 25); });
        QVERIFY(row != w->problems().end());
        clickProblem(int(row - w->problems().begin()));
        QCOMPARE(canvas()->chosen(), at(40, 25));
        QVERIFY2((inView() - view->rect().center()).manhattanLength() <= 2, qPrintable(QString("%1, %2").arg(inView().x()).arg(inView().y())));
        scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->value() + 100);  // off the middle
        const QPoint before = inView();
        // From 1x two notches in give 2x and 4x, and one notch out gives 2x, the zoom compared at
        // the end.
        for (int delta : {120, 120, -120}) {
            // The mouse rests at one point of the view while the canvas grows beneath it, so its
            // place on the canvas is worked out again for each notch.
            const QPointF at = canvas()->mapFrom(view, before);
            QWheelEvent e(at, canvas()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(canvas(), &e);
            QVERIFY2((inView() - before).manhattanLength() <= 2, qPrintable(QString("zoom %1").arg(canvas()->zoom())));
        }
        QCOMPARE(canvas()->zoom(), 2.0);
    }

    // The grass round the board is dimmed and the board framed; the grid, kept like the zoom, lines
    // the squares; each start shows its seat's number on a disc of its colour.
    void theBoardIsFramedGriddedAndNumbered() {
        Stage s = editor::newStage(4, 3, 2, "");
        // Seat 1 goes to the opposite corner, so that no disc covers another or the square whose
        // pixels are compared.
        moveStart(s, 1, at(3, 2));
        use(s);
        trigger("zoom1");
        QVERIFY(w->action("grid") && !w->action("grid")->isChecked());
        const QImage off = canvas()->grab().toImage();
        const int m = BoardCanvas::kMarginPx, q = kSquarePx;
        // The first pixel lies in the margin, the second 8 pixels into the square (1, 1), at the
        // same place within its tile. They differ only because the margin is dimmed.
        QVERIFY(off.pixel(8, 8) != off.pixel(m + q + 8, m + q + 8));  // grass and Ground share a tile
        // The pixel just left of the board belongs to the frame.
        QCOMPARE(off.pixelColor(m - 1, m + q + 8), QColor(Qt::white));
        trigger("grid");
        const QImage on = canvas()->grab().toImage();
        // The grid's lines are at the squares' edges: m + q is the left edge of column 1, and m +
        // 2 * q below is the top edge of row 2. A pixel inside the square must be the same with
        // and without the grid.
        QVERIFY(on.pixel(m + q, m + q + 8) != off.pixel(m + q, m + q + 8));
        QVERIFY(on.pixel(m + q + 8, m + 2 * q) != off.pixel(m + q + 8, m + 2 * q));
        QCOMPARE(on.pixel(m + q + 8, m + q + 8), off.pixel(m + q + 8, m + q + 8));
        QList<QRgb> discs;
        for (int seat = 0; seat < 2; ++seat) {
            const QPoint c = canvas()->pieceCentre(seat);
            // Five pixels below the centre is just outside the box searched for the number, so
            // this pixel gives the plain colour of the disc.
            discs << on.pixel(c + QPoint(0, 5));
            int figure = 0;  // the number's pixels, black or white on the disc
            // Counts the pixels of a 9 x 9 box round the centre that are not of the disc's colour.
            // A disc without a number would give none.
            for (int y = -4; y <= 4; ++y)
                for (int x = -4; x <= 4; ++x) figure += on.pixel(c + QPoint(x, y)) != discs.back();
            QVERIFY(figure > 4);
        }
        QVERIFY(discs[0] != discs[1] && discs[0] != on.pixel(m + q + 8, m + q + 8));
        QVERIFY(w->close());
        EditorWindow again;
        QVERIFY(again.action("grid")->isChecked());
        QVERIFY(again.canvas()->grid());
    }

    // Zoomed in, the board is painted where it shows, and a part exposed anywhere, even across a
    // square's edge, has the pixels of the whole picture scaled up.
    void zoomedInPaintsTheWholePictureScaled() {
        Stage s = editor::newStage(9, 7, 2, "");
        paintRect(s, SquareRect{at(1, 1), 7, 1}, PathCell);
        paintRect(s, SquareRect{at(1, 2), 3, 3}, 2);
        setAmount(s, SquareRect{at(1, 2), 3, 3}, 4712);
        setSign(s, SquareRect{at(2, 3), 1, 2}, 1);
        paintRect(s, SquareRect{at(5, 3), 3, 3}, RestCell);
        for (int seat = 0; seat < 2; ++seat) moveStart(s, seat, at(8, 6));
        use(s);
        view::BoardRenderer whole;
        whole.drawBoard(s);
        const int m = BoardCanvas::kMarginPx, q = kSquarePx;
        for (const char* zoom : {"zoom1", "zoom2", "zoom4"}) {
            trigger(zoom);
            const int z = int(canvas()->zoom());
            const QImage scaled = whole.surface().scaled(whole.surface().size() * z);
            const QRect board(m * z, m * z, scaled.width(), scaled.height());
            // Odd places and sizes, clear of the frame and of the pieces' square at (8, 6).
            for (const QRect part : {QRect(board.x() + 13, board.y() + 7, 5 * q * z - 21, 4 * q * z + 3),
                                     QRect(board.x() + 3 * q * z - 5, board.y() + q * z + 1, 3 * q * z + 9, 5 * q * z - 2)}) {
                const QImage shown = canvas()->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
                const QImage expected = scaled.copy(part.translated(-board.topLeft()));
                QVERIFY2(shown == expected, zoom);
            }
        }
    }

    // At 1x a square with exits both ways to all four neighbours, and a warp across it, still
    // shows its symbol and the neighbours' amounts pixel for pixel; the arrows show on every edge.
    void exitsLeaveSymbolsAndAmountsClear_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("warp") << int(WarpCell);
        QTest::newRow("rest") << int(RestCell);
        QTest::newRow("event") << int(EventCell);
        QTest::newRow("money") << int(OwnedCell1);
    }
    void exitsLeaveSymbolsAndAmountsClear() {
        QFETCH(int, kind);
        Stage s = editor::newStage(3, 3, 1, "");
        const GridPoint middle = at(1, 1), sides[] = {at(1, 0), at(0, 1), at(2, 1), at(1, 2)};
        paintSquare(s, middle, int16_t(kind));
        s.cell(middle).amount = 88888;  // five figures fill the box
        for (GridPoint p : sides) {
            paintSquare(s, p, int16_t(OwnedCell1 + 1));
            s.cell(p).amount = 88888;
        }
        paintSquare(s, at(2, 2), WarpCell);
        use(s);
        trigger("zoom1");
        const QImage bare = canvas()->grab().toImage();
        setWarpTarget(s, at(2, 2), at(0, 0));  // its line runs beneath the middle
        for (GridPoint p : sides) {
            addExit(s, middle, p);
            addExit(s, p, middle);
        }
        use(s);
        const QImage drawn = canvas()->grab().toImage();
        const int m = BoardCanvas::kMarginPx, q = kSquarePx;
        const auto same = [&](GridPoint sq, QRect face) {
            face.translate(m + sq.x * q, m + sq.y * q);
            for (int y = face.top(); y <= face.bottom(); ++y)
                for (int x = face.left(); x <= face.right(); ++x)
                    if (drawn.pixel(x, y) != bare.pixel(x, y)) return false;
            return true;
        };
        const QRect figures(1, 22, 30, 8), symbol(6, 6, 20, 20);
        QVERIFY(same(middle, kind == OwnedCell1 ? figures : symbol));
        QVERIFY(same(at(2, 2), symbol));
        for (GridPoint p : sides) {
            QVERIFY(same(p, figures));
            // The band 6 pixels either side of the edge between them holds their two arrows.
            const QRect two = QRect(m + p.x * q, m + p.y * q, q, q) | QRect(m + q, m + q, q, q);
            const QRect band = p.x == 1 ? two.adjusted(0, q - 6, 0, 6 - q) : two.adjusted(q - 6, 0, 6 - q, 0);
            int changed = 0;
            for (int y = band.top(); y <= band.bottom(); ++y)
                for (int x = band.left(); x <= band.right(); ++x) changed += drawn.pixel(x, y) != bare.pixel(x, y);
            QVERIFY2(changed > 40, qPrintable(QString::number(changed)));
        }
        QVERIFY(!same(at(0, 0), QRect(0, 0, q, q)));  // the warp's target is framed
    }

    // The history lists each step by name; choosing one goes back or forth to it.
    void theHistoryGoesToAStep() {
        use(editor::newStage(6, 4, 2, ""));
        const Stage opened = stage();
        auto* dock = w->findChild<QDockWidget*>("historyDock");
        QVERIFY(dock && !dock->isVisible());
        bool listed = false;
        for (QMenu* m : w->menuBar()->findChildren<QMenu*>()) listed |= m->actions().contains(dock->toggleViewAction());
        QVERIFY(listed);
        dock->toggleViewAction()->trigger();
        QVERIFY(dock->isVisible());
        w->setBrush(RestCell);
        drag(at(1, 1), at(2, 1));
        const Stage painted = stage();
        trigger("toolExits");
        drag(at(1, 1), at(2, 1));
        const Stage drawn = stage();
        auto* view = dock->findChild<QUndoView*>("history");
        QAbstractItemModel* rows = view->model();
        // Two edits make three rows, because the first row stands for the stage as it was opened.
        QCOMPARE(rows->rowCount(), 3);
        QCOMPARE(rows->index(1, 0).data().toString(), QString("Paint"));
        QCOMPARE(rows->index(2, 0).data().toString(), QString("Draw Exit"));
        const auto choose = [&](int row) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(rows->index(row, 0)).center());
        };
        // The rows are chosen out of order, so the view goes back two steps, forth two and back
        // one.
        choose(0);
        QCOMPARE(stage(), opened);
        choose(2);
        QCOMPARE(stage(), drawn);
        choose(1);
        QCOMPARE(stage(), painted);
    }

    // A window made with a file opens it before anything is drawn and paints it; the check and
    // the list of recent files come after that first paint.
    void theStageShowsBeforeItsCheck() {
        test::TempDir dir;
        Stage s = ringStage();
        paintSquare(s, at(4, 3), RestCell);  // nothing leads there: a warning
        const QString path = QString::fromStdString(dir / "ring.TWS");
        QVERIFY(!saveStage(s, dir / "ring.TWS"));
        EditorWindow opened(path);
        QCOMPARE(opened.document().stage(), s);
        QCOMPARE(opened.document().path(), path);
        QCOMPARE(opened.windowTitle(), QString("ring.TWS[*] - Tallowin Stage Editor"));
        int listed = -1;
        const FirstPaint spy(opened.canvas(), [&] { listed = opened.problemsPanel()->count(); });
        opened.show();
        QVERIFY(QTest::qWaitForWindowExposed(&opened));
        QTRY_VERIFY(listed >= 0);
        QCOMPARE(listed, 0);
        QTRY_VERIFY(opened.problemsPanel()->count() > 0);
        QCOMPARE(opened.problemsPanel()->count(), int(findProblems(s, {}).size()));
        QCOMPARE(opened.statusBar()->findChild<QLabel*>("counts")->text(),
                 QString("0 error(s), %1 warning(s)").arg(opened.problemsPanel()->count()));
        QCOMPARE(QSettings().value("recentFiles").toStringList(), QStringList{QFileInfo(path).absoluteFilePath()});
        // From then on an edit is checked at once.
        const int before = opened.problemsPanel()->count();
        opened.setBrush(Ground);
        QTest::mouseClick(opened.canvas(), Qt::LeftButton, {}, opened.canvas()->centreOf(at(4, 3)));
        QCOMPARE(opened.problemsPanel()->count(), before - 1);
    }

    // A file that does not open is said, and the window starts a new stage instead.
    void aWindowWhoseFileFailsStartsANewStage() {
        test::TempDir dir;
        test::writeBytes(dir / "bad.TWS", "70,2,1,\"x\"\r\n");
        QString told;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            told = box->text();
            box->close();
        });
        EditorWindow opened(QString::fromStdString(dir / "bad.TWS"));
        QCOMPARE(told, QString::fromStdString("Could not open the stage:\n" + dir / "bad.TWS" +
                                              ", line 1:\nstage width: 70 is outside 1..68"));
        QCOMPARE(opened.document().stage(), editor::newStage(16, 12, 4, ""));
        QVERIFY(opened.document().path().isEmpty());
        QVERIFY(QSettings().value("recentFiles").toStringList().isEmpty());
    }

    // Before its first check, a window still refuses at once to save, play or simulate a stage
    // the game could not load.
    void aBrokenStageIsRefusedBeforeItsCheck_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("said");
        QTest::newRow("save") << "save" << "The stage is not saved: the game could not load it.";
        QTest::newRow("play") << "play" << "The stage is not saved: the game could not load it.";
        QTest::newRow("simulate") << "simulate" << "The game could not load this stage;";
    }
    void aBrokenStageIsRefusedBeforeItsCheck() {
        QFETCH(QString, action);
        QFETCH(QString, said);
        test::TempDir dir;
        QVERIFY(!saveStage(ringStage(), dir / "ring.TWS"));
        const std::string saved = test::readBytes(dir / "ring.TWS");
        EditorWindow opened(QString::fromStdString(dir / "ring.TWS"));
        QStringList told;
        opened.report = [&](const QString& text) { told << text; };
        Stage broken = ringStage();
        broken.cell(3, 2).exitCount = 1;
        broken.cell(3, 2).exits[0] = at(9, 2);  // off the 5x4 stage
        opened.document().change("Break", broken);
        QCOMPARE(opened.problemsPanel()->count(), 0);  // not painted: not checked yet
        if (action == "simulate") opened.startSimulation(rules(10, 5));
        else opened.action(action)->trigger();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].startsWith(said), qPrintable(told[0]));
        QVERIFY(!opened.simulation().running());
        QCOMPARE(test::readBytes(dir / "ring.TWS"), saved);
        QVERIFY(opened.problems()[0].error);
    }

    // A stage file dropped on the window opens, once unsaved changes are settled; other files
    // are not taken.
    void aDroppedStageOpens() {
        QTemporaryDir dir;
        const QString path = dir.filePath("ring.TWS");
        use(ringStage());
        QVERIFY(w->saveTo(path));
        QVERIFY(QFile::copy(path, dir.filePath("ring.txt")));
        use(editor::newStage(6, 4, 2, ""));
        w->setBrush(RestCell);
        // A drag that ends where it began paints one square, which is enough to leave an unsaved
        // change.
        drag(at(1, 1), at(1, 1));
        const Stage changed = stage();
        // Plays both halves of a drop: the window is first asked whether it takes the file, and
        // the drop follows only if it accepted. Returns whether it did.
        const auto dropOn = [&](QWidget* target, const QString& file) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(file)});
            const QPoint p = target->rect().center();
            QDragEnterEvent enter(p, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(target, &enter);
            if (!enter.isAccepted()) return false;
            QDropEvent drop(QPointF(p), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(target, &drop);
            return true;
        };
        // The file holds the same bytes as the stage, so it is refused for its name.
        QVERIFY(!dropOn(canvas(), dir.filePath("ring.txt")));
        answer = QMessageBox::Cancel;
        QVERIFY(dropOn(canvas(), path));
        QCOMPARE(asked, 1);
        // The drop was accepted but the question answered with Cancel, so the unsaved stage must
        // still be there.
        QCOMPARE(stage(), changed);
        answer = QMessageBox::Discard;
        QVERIFY(dropOn(canvas(), path));
        QCOMPARE(asked, 2);
        QCOMPARE(stage(), ringStage());
        QCOMPARE(w->document().path(), path);
        QVERIFY(!w->isWindowModified());
    }

    // Every standard action has keys, the usual ones where the platform gives none; the question
    // about unsaved changes answers to Alt and a letter.
    void everyStandardActionHasKeys() {
        for (const char* name : {"new", "open", "save", "saveAs", "quit", "undo", "redo", "cut", "copy", "paste",
                                 "pasteKinds", "delete", "selectAll", "help"})
            QVERIFY2(!w->action(name)->shortcut().isEmpty(), name);
        // Some platforms define no keys for Save As, and then Ctrl+Shift+S is expected. Where
        // there are platform keys, the action must have exactly those.
        const QList<QKeySequence> platform = QKeySequence::keyBindings(QKeySequence::SaveAs);
        QCOMPARE(w->action("saveAs")->shortcuts(),
                 platform.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)} : platform);
        // ownAsk opens the real message box, which blocks until a button is clicked. The timer
        // fires within its event loop and does the clicking.
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            const auto closed = qScopeGuard([box] { if (box->isVisible()) box->reject(); });
            QCOMPARE(QKeySequence::mnemonic(box->button(QMessageBox::Save)->text()), QKeySequence(Qt::ALT | Qt::Key_S));
            QCOMPARE(QKeySequence::mnemonic(box->button(QMessageBox::Discard)->text()), QKeySequence(Qt::ALT | Qt::Key_D));
            box->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(box));
            box->button(QMessageBox::Discard)->click();
        });
        // The click on Discard must come back as the answer of the question.
        QCOMPARE(ownAsk("Save them?"), QMessageBox::Discard);
    }

    // A refused exit is told beside the square the drag ended on, and stays until the next click.
    void aRefusedExitIsToldAtTheSquare_data() {
        QTest::addColumn<bool>("full");
        QTest::newRow("there already") << false;
        QTest::newRow("ten exits") << true;
    }
    void aRefusedExitIsToldAtTheSquare() {
        QFETCH(bool, full);
        Stage s = ringStage();
        // Fills (1, 0) to the limit: k runs over (0, 1) to (4, 1) and then (0, 2) to (3, 2), nine
        // exits, and with the ring's own there are ten. When full is false the loop does not
        // start.
        for (int k = 0; full && k < 9; ++k) addExit(s, at(1, 0), at(k % 5, 1 + k / 5));
        use(s);
        // A note left from an earlier click would satisfy the check below before this drag had
        // shown its own.
        QToolTip::hideText();
        trigger("toolExits");
        if (full) drag(at(1, 1), at(1, 0), Qt::ShiftModifier);  // the way there added, the way back refused
        else drag(at(0, 0), at(1, 0));
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains(full ? "ten exits" : "already"), qPrintable(QToolTip::text()));
        // With ten exits the way there was still added, which makes one step. With the exit there
        // already, nothing was.
        QCOMPARE(w->document().undoStack().count(), full ? 1 : 0);
        const QPoint near = canvas()->mapToGlobal(canvas()->centreOf(at(1, 0)));
        QWidget* tip = nullptr;
        // Qt shows tooltips in a private label class, so the widget has to be found by its class
        // name among the top-level windows.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->inherits("QTipLabel")) tip = top;
        QVERIFY(tip);
        QVERIFY2((tip->geometry().center() - near).manhattanLength() < 200, "the note is by the square");
    }

    // The stage dialog tells what a smaller size drops, and has room for a title and its caption.
    void shrinkingTellsWhatIsDropped() {
        use(ringStage());
        withStageDialog([&] { trigger("properties"); }, [](StageDialog* d) {
            auto* note = d->findChild<QLabel*>("sizeNote");
            auto* title = d->findChild<QLineEdit*>();
            // Room for about 40 characters of average width in the title box, and below it for the
            // dialog's caption with 150 pixels to spare.
            QVERIFY(title->width() >= 40 * title->fontMetrics().averageCharWidth());
            QVERIFY(d->width() > d->fontMetrics().horizontalAdvance(d->windowTitle()) + 150);
            QVERIFY(!note->isVisible());
            QSpinBox* width = d->findChildren<QSpinBox*>()[0];
            // The three are (2, 0), (2, 1) and (2, 2). The free squares further right are lost as
            // well but are no track, so the note does not count them.
            width->setValue(2);  // column 2 holds three ring squares
            QVERIFY(note->isVisible());
            QVERIFY2(note->text().startsWith("3 track square"), qPrintable(note->text()));
            // Back at the old width nothing is dropped, so the note goes. The dialog is then
            // accepted with the size it opened with.
            width->setValue(5);
            QVERIFY(!note->isVisible());
        });
    }

};

// Supplies main() with the QApplication that the widgets need. The class with Q_OBJECT stands in
// this source file and not in a header, so the generated moc code has to be included after it.
QTEST_MAIN(EditorTest)
#include "editor_test.moc"
