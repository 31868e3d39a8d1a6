/*
 * Ties the stage document to the board, the panels, the menus and the simulation. Input from these
 * becomes an edit of a copy of the stage, which goes to the document as one undoable step; the
 * document's stageChanged() signal then refreshes the board, the problems, the inspector and the
 * offer bar, also after undo and redo. A replaced document further drops the selection and reads
 * the marks beside the new file. Before the user's commands replace the document or close the
 * window, settleChanges() asks about unsaved work, and saving and simulating first ask problems()
 * for errors.
 */
#include "editor/editor_window.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QScrollBar>
#include <QPushButton>
#include <QScrollArea>
#include <QMimeData>
#include <QSettings>
#include <QUndoView>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <utility>

#include "assets/assets.h"
#include "core/game.h"
#include "core/lint.h"
#include "editor/dialogs.h"
#include "editor/inspector.h"
#include "editor/locations.h"
#include "editor/problem_words.h"
#include "editor/simulation_panel.h"
#include "files/lint_marks.h"
#include "files/stage_file.h"
#include "ui/paths.h"
#include "view/file_dialogs.h"

namespace tw::editor {
namespace {

// A single digit, so that the numbers in fillRecentMenu() work as one-key mnemonics: with ten,
// '&10' would take the 1 again.
constexpr int kMaxRecent = 8;
const char* const kFilter = QT_TRANSLATE_NOOP("EditorWindow", "Tallowin stages (*.TWS *.tws)");  // as lupdate names it

QIcon tileIcon(const QImage& tiles, int kind) {
    return QIcon(QPixmap::fromImage(tiles.copy(0, kind * kSquarePx, kSquarePx, kSquarePx)));
}

// The first of the problems that the game's reader would refuse, if there is one.
const Problem* firstError(const std::vector<Problem>& found) {
    // The pointer returned leads into `found`, so it holds only as long as that vector lives and
    // stays unchanged.
    const auto error = std::find_if(found.begin(), found.end(), [](const Problem& p) { return p.error; });
    return error == found.end() ? nullptr : &*error;
}

// The platform's keys for a standard action, or the usual one where the platform has none.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, QKeySequence fallback) {
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    return keys.isEmpty() ? QList<QKeySequence>{fallback} : keys;
}

}  // namespace

// The order matters. The board exists before buildActions(), which connects to it; the actions
// exist before buildDocks(), which looks up the heatmap action; and the signals are connected
// before the first stage is opened or made, so that stageChanged() and replaced() fill the views
// for it as for a later one. Saved settings come last, when the docks and tool bar they name
// exist.
EditorWindow::EditorWindow(const QString& file, QWidget* parent) : QMainWindow(parent) {
    setWindowIcon(assets::windowIcon());
    view::mendFileDialogs();
    ask = [this](const QString& question) {
        QMessageBox box(QMessageBox::Question, tr("Unsaved Changes"), question,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
        box.setDefaultButton(QMessageBox::Save);
        box.button(QMessageBox::Save)->setText(tr("&Save"));
        box.button(QMessageBox::Discard)->setText(tr("&Discard"));
        return QMessageBox::StandardButton(box.exec());
    };
    report = [this](const QString& text) { QMessageBox::warning(this, tr("Tallowin Stage Editor"), text); };
    confirmOverwrite = [this](const QString& text) {
        QMessageBox box(QMessageBox::Warning, tr("Changed on Disk"), text, QMessageBox::Save | QMessageBox::Cancel, this);
        // Cancel is the default, so a stray Enter does not overwrite the other program's work.
        box.setDefaultButton(QMessageBox::Cancel);
        box.button(QMessageBox::Save)->setText(tr("&Save Over It"));
        return box.exec() == QMessageBox::Save;
    };
    confirmDelete = [this](const QString& text) {
        QMessageBox box(QMessageBox::Warning, tr("Tallowin Stage Editor"), text, QMessageBox::Ok | QMessageBox::Cancel, this);
        box.button(QMessageBox::Ok)->setText(tr("&Delete"));
        return box.exec() == QMessageBox::Ok;
    };

    canvas_ = new BoardCanvas;
    canvas_->setObjectName("board");
    canvas_->setFocusPolicy(Qt::ClickFocus);  // a field being typed in is done before the board acts
    scroll_ = new QScrollArea;
    scroll_->setWidget(canvas_);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    setCentralWidget(scroll_);
    inspector_ = new Inspector;
    problems_ = new ProblemsPanel;
    // The offer floats over the board's top left corner, so that the board does not move.
    offerBar_ = new QFrame(scroll_->viewport());
    offerBar_->setObjectName("offer");
    offerBar_->setFrameShape(QFrame::StyledPanel);
    offerBar_->setAutoFillBackground(true);
    offerBar_->setBackgroundRole(QPalette::ToolTipBase);
    offerText_ = new QLabel;
    offerText_->setForegroundRole(QPalette::ToolTipText);
    offerButton_ = new QPushButton;
    offerButton_->setObjectName("offerButton");
    auto* dismiss = new QToolButton;
    dismiss->setObjectName("offerDismiss");
    dismiss->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    dismiss->setToolTip(tr("Leave them as they are"));
    auto* offerRow = new QHBoxLayout(offerBar_);
    offerRow->addWidget(offerText_);
    offerRow->addWidget(offerButton_);
    offerRow->addWidget(dismiss);
    offerBar_->move(8, 8);
    offerBar_->hide();
    // The offer needs no closing here: an edit ends in showOffer(), which counts again and hides
    // the bar at none, and a reload ends in replaced(), which drops the offer.
    connect(offerButton_, &QPushButton::clicked, this, [this] {
        if (offer_ == Offer::GroundExits) edit(tr("Clear Exits of Ground"), clearGroundExits);
        else if (offer_ == Offer::IdleMoney) edit(tr("Money Squares to Path Squares"), freeIdleMoneySquares);
        else if (settleChanges()) openFile(doc_.path());  // as Open would
    });
    connect(dismiss, &QToolButton::clicked, this, [this] { offer(Offer::None); });
    counts_ = new QLabel;
    counts_->setObjectName("counts");
    statusBar()->addPermanentWidget(counts_);

    buildActions();
    buildDocks();
    setAcceptDrops(true);

    connect(&doc_, &Document::stageChanged, this, &EditorWindow::stageChanged);
    connect(&doc_, &Document::pathChanged, this, &EditorWindow::updateTitle);
    connect(&doc_, &Document::changedElsewhere, this, [this] { offer(Offer::Reload); });
    connect(&doc_.undoStack(), &QUndoStack::cleanChanged, this, &EditorWindow::updateTitle);
    connect(canvas_, &BoardCanvas::selectionChanged, this, &EditorWindow::showChosen);
    // A selection or a warp pick belongs to the stage that is gone, and so does an offer counted
    // on it.
    connect(&doc_, &Document::replaced, this, [this] {
        canvas_->setPicking(false);
        canvas_->setSelection(SquareRect{});
        offer(Offer::None);
    });
    connect(canvas_, &BoardCanvas::painted, this, [this](GridPoint p, bool start, bool shift) {
        // A new stroke takes a new merge key. Steps with the same key join, so a drag over five
        // squares is undone by one Undo, and the next drag by another.
        if (start) ++stroke_;
        if (canvas_->tool() == Tool::Stamp) {
            // Shift stamps the other sign for this square and leaves the panel's choice alone: 0
            // gives 1, 1 gives 0.
            const int16_t sign = shift ? int16_t(stampSign_ == 0 ? 1 : 0) : stampSign_;
            edit(tr("Stamp"), [&](Stage& s) {
                const SquareRect one{p, 1, 1};
                paintRect(s, one, brush_);
                setSign(s, one, sign);
                setAmount(s, one, stampAmount_);
            }, stroke_);
        } else {
            edit(tr("Paint"), [&](Stage& s) { paintSquare(s, p, brush_); }, stroke_);
        }
        // Ground painted over a square may leave its exits in place, so the test is on the square
        // as it stands after edit().
        if (groundWithExits(doc_.stage().cell(p))) offer(Offer::GroundExits);
    });
    connect(canvas_, &BoardCanvas::rectPainted, this, [this](SquareRect r) {
        edit(tr("Paint Rectangle"), [&](Stage& s) { paintRect(s, r, brush_); });
        // Offered whenever Ground was painted: showOffer() counts and drops it again when no
        // square has exits.
        if (brush_ == Ground) offer(Offer::GroundExits);
    });
    connect(canvas_, &BoardCanvas::filled, this, [this](GridPoint p) {
        edit(tr("Fill"), [&](Stage& s) { fill(s, p, brush_); });
        if (brush_ == Ground) offer(Offer::GroundExits);
    });
    connect(canvas_, &BoardCanvas::kindPicked, this, [this](GridPoint p) {
        if (canvas_->tool() == Tool::Stamp) takeStamp(doc_.stage().cell(p));
        else setBrush(doc_.stage().cell(p).kind);
    });
    connect(canvas_, &BoardCanvas::panned, this, [this](QPoint by) {
        // The bars move against the drag: pulling the board 10 pixels right lowers the value by
        // 10, which shows what lay to the left.
        scroll_->horizontalScrollBar()->setValue(scroll_->horizontalScrollBar()->value() - by.x());
        scroll_->verticalScrollBar()->setValue(scroll_->verticalScrollBar()->value() - by.y());
    });
    connect(canvas_, &BoardCanvas::exitDrawn, this, [this](GridPoint a, GridPoint b, bool both) {
        drawExits({a, b}, both, both ? tr("Draw Exits Both Ways") : tr("Draw Exit"));
    });
    connect(canvas_, &BoardCanvas::pathDrawn, this, [this](const std::vector<GridPoint>& path, bool both) {
        drawExits(path, both, both ? tr("Draw Path Both Ways") : tr("Draw Path"));
    });
    connect(canvas_, &BoardCanvas::warpPicked, this, [this](GridPoint target) {
        canvas_->setPicking(false);
        statusBar()->clearMessage();
        const GridPoint warp = canvas_->chosen();
        // The stage may have changed while the pick was open, by an undo for example, so the
        // chosen square is checked again to be a warp.
        if (doc_.stage().cell(warp).kind == WarpCell)
            edit(tr("Pick Warp Target"), [&](Stage& s) { setWarpTarget(s, warp, target); });
    });
    connect(canvas_, &BoardCanvas::startMoved, this, [this](int seat, GridPoint to) {
        edit(tr("Move Start Square"), [&](Stage& s) { moveStart(s, seat, to); });
    });
    // With the stamp, the panel sets what it lays; else the selected squares, every rectangle.
    connect(inspector_, &Inspector::kindChosen, this, [this](int16_t kind) {
        if (canvas_->tool() == Tool::Stamp) return setBrush(kind);
        edit(tr("Change Kind"), [&](Stage& s) { eachRect([&](SquareRect r) { paintRect(s, r, kind); }); });
    });
    connect(inspector_, &Inspector::signChosen, this, [this](int16_t sign) {
        if (canvas_->tool() == Tool::Stamp) {
            stampSign_ = sign;
            return showChosen();
        }
        edit(tr("Change Sign"), [&](Stage& s) { eachRect([&](SquareRect r) { setSign(s, r, sign); }); });
    });
    connect(inspector_, &Inspector::amountChosen, this, [this](int32_t amount) {
        if (canvas_->tool() == Tool::Stamp) {
            stampAmount_ = amount;
            return showChosen();
        }
        edit(tr("Change Amount"), [&](Stage& s) { eachRect([&](SquareRect r) { setAmount(s, r, amount); }); });
    });
    connect(inspector_, &Inspector::exitRemoved, this, [this](int slot) {
        edit(tr("Remove Exit"), [&](Stage& s) { removeExit(s, canvas_->chosen(), slot); });
    });
    connect(inspector_, &Inspector::warpCleared, this, [this] {
        edit(tr("Clear Warp Target"), [&](Stage& s) { clearWarp(s, canvas_->chosen()); });
    });
    connect(inspector_, &Inspector::pickWarpTarget, this, &EditorWindow::pickWarpTarget);
    connect(problems_, &ProblemsPanel::squareChosen, this, [this](GridPoint p) {
        canvas_->setSelection(SquareRect{p, 1, 1});
        centreOn(p);
    });
    connect(problems_, &ProblemsPanel::titleChosen, this, &EditorWindow::propertiesDialog);
    connect(problems_, &ProblemsPanel::markChosen, this, &EditorWindow::markWarning);
    // reset() leaves the document without marks; they are read from beside the file only now, once
    // the new path is set.
    connect(&doc_, &Document::replaced, this, &EditorWindow::readMarks);
    // The point of the board under the wheel stays under it.
    connect(canvas_, &BoardCanvas::zoomStep, this, [this](int steps, QPoint at) {
        // Taken before the zoom changes, since the canvas then has another size and `at` another
        // meaning.
        const QPoint inView = canvas_->mapTo(scroll_->viewport(), at);
        const QPointF onBoard = QPointF(at) / zoom_;
        // From below 1 a step up lands on 1, so a fitted zoom of 0.6 comes back to the doubling
        // series 1, 2, 4; a step down halves. At 4 a step up would be 8 and is held at 4.
        applyZoom(std::clamp(steps > 0 ? (zoom_ < 1 ? 1.0 : zoom_ * 2) : zoom_ / 2, 0.25, 4.0), false);
        const QPoint now = (onBoard * zoom_).toPoint();
        // With the point 300 across at zoom 1 and 100 into the view, zoom 2 puts it at 600, so the
        // bar goes to 500.
        scroll_->horizontalScrollBar()->setValue(now.x() - inView.x());
        scroll_->verticalScrollBar()->setValue(now.y() - inView.y());
    });
    connect(&sim_, &SimulationRun::updated, this, &EditorWindow::showSimulation);
    connect(&sim_, &SimulationRun::finished, this, [this](bool cancelled, const QString& error) {
        if (!error.isEmpty()) report(error);
        // After a stage change simCurrent_ is false and the panel already tells why the figures
        // are gone, so a late end must not write over that.
        if (simCurrent_) simPanel_->ended(cancelled, sim_.figures().games);
    });

    canvas_->installEventFilter(this);
    // A file that cannot be opened is reported by openFile(), and the window still gets a stage:
    // the rest of the code counts on one being there.
    if (file.isEmpty() || !openFile(file)) newStage(16, 12, 4, "");
    QSettings settings;
    // The size for a first run; restoreGeometry() fails on the empty value then and leaves it.
    resize(1100, 800);
    restoreGeometry(settings.value("window/geometry").toByteArray());
    // Finds docks and tool bars by their object names, so a renamed one loses its saved place.
    restoreState(settings.value("window/state").toByteArray());
    fit_ = settings.value("view/fit", false).toBool();
    applyZoom(settings.value("view/zoom", 1.0).toDouble(), fit_);
    action("grid")->setChecked(settings.value("view/grid", false).toBool());
    fillRecentMenu();
    canvas_->setFocus();  // so that Space pans from the start
}

// Looks among the window's children by object name. An unknown name gives null, and callers such
// as the tool tips in buildActions() use the result unchecked, so a name changed there must be
// changed at each use.
QAction* EditorWindow::action(const QString& name) const { return findChild<QAction*>(name); }

void EditorWindow::buildActions() {
    const auto make = [this](QMenu* menu, const QString& name, const QString& text, const QList<QKeySequence>& keys,
                             auto slot) {
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        a->setShortcuts(keys);
        connect(a, &QAction::triggered, this, slot);
        if (menu) menu->addAction(a);
        return a;
    };
    QMenu* file = menuBar()->addMenu(tr("&File"));
    make(file, "new", tr("&New..."), standardKeys(QKeySequence::New, Qt::CTRL | Qt::Key_N), [this] { newDialog(); });
    make(file, "open", tr("&Open..."), standardKeys(QKeySequence::Open, Qt::CTRL | Qt::Key_O), [this] { openDialog(); });
    recentMenu_ = file->addMenu(tr("Open &Recent"));
    recentMenu_->setToolTipsVisible(true);
    make(file, "save", tr("&Save"), standardKeys(QKeySequence::Save, Qt::CTRL | Qt::Key_S), [this] { save(); });
    make(file, "saveAs", tr("Save &As..."), standardKeys(QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S),
         [this] { saveAsDialog(); });
    file->addSeparator();
    make(file, "quit", tr("&Quit"), standardKeys(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q), [this] { close(); });

    QMenu* editMenu = menuBar()->addMenu(tr("&Edit"));
    // The stack keeps this action's state: greyed when there is nothing to undo, and its text
    // followed by the step's, as in Undo Paint.
    QAction* undo = doc_.undoStack().createUndoAction(this, tr("&Undo"));
    undo->setObjectName("undo");
    undo->setShortcuts(standardKeys(QKeySequence::Undo, Qt::CTRL | Qt::Key_Z));
    QAction* redo = doc_.undoStack().createRedoAction(this, tr("&Redo"));
    redo->setObjectName("redo");
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    editMenu->addAction(undo);
    editMenu->addAction(redo);
    editMenu->addSeparator();
    make(editMenu, "cut", tr("Cu&t"), standardKeys(QKeySequence::Cut, Qt::CTRL | Qt::Key_X), [this] { cut(); });
    make(editMenu, "copy", tr("&Copy"), standardKeys(QKeySequence::Copy, Qt::CTRL | Qt::Key_C), [this] { copy(); });
    make(editMenu, "paste", tr("&Paste"), standardKeys(QKeySequence::Paste, Qt::CTRL | Qt::Key_V),
         [this] { pasteClip(false); });
    make(editMenu, "pasteKinds", tr("Paste &Kinds Only"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
         [this] { pasteClip(true); })
        ->setToolTip(tr("Kinds, signs and amounts; the squares keep their exits and warps"));
    make(editMenu, "delete", tr("&Delete"), standardKeys(QKeySequence::Delete, Qt::Key_Delete), [this] {
        edit(tr("Delete"), [&](Stage& s) { eachRect([&](SquareRect r) { clearRect(s, r); }); });
    });
    make(editMenu, "fillSelection", tr("Fi&ll Selection"), {QKeySequence(Qt::SHIFT | Qt::Key_F)}, [this] {
        edit(tr("Fill Selection"), [&](Stage& s) { eachRect([&](SquareRect r) { paintRect(s, r, brush_); }); });
        if (brush_ == Ground) offer(Offer::GroundExits);
    })->setToolTip(tr("Every selected square takes the palette's kind"));
    make(editMenu, "twoWay", tr("Make Exits &Two-Way"), {QKeySequence(Qt::CTRL | Qt::Key_T)}, [this] {
        const SquareRect r = lastRect(tr("Make Exits Two-Way"));
        edit(tr("Make Exits Two-Way"), [&](Stage& s) { makeTwoWay(s, r); });
    })->setToolTip(tr("Each exit between selected squares gains its way back"));
    make(editMenu, "reverse", tr("&Reverse Exits"), {QKeySequence(Qt::CTRL | Qt::Key_R)}, [this] {
        const SquareRect r = lastRect(tr("Reverse Exits"));
        edit(tr("Reverse Exits"), [&](Stage& s) { reverseExits(s, r); });
    })->setToolTip(tr("Each one-way exit between selected squares turns round"));
    make(editMenu, "selectAll", tr("Select &All"), standardKeys(QKeySequence::SelectAll, Qt::CTRL | Qt::Key_A), [this] {
        canvas_->setSelection(SquareRect{{0, 0}, doc_.stage().boardWidth, doc_.stage().boardHeight});
    });

    QMenu* view = menuBar()->addMenu(tr("&View"));
    for (const auto& [name, text, keys, zoom] :
         {std::tuple{"zoom1", tr("Zoom &1x"), QKeySequence(Qt::CTRL | Qt::Key_1), 1.0},
          std::tuple{"zoom2", tr("Zoom &2x"), QKeySequence(Qt::CTRL | Qt::Key_2), 2.0},
          std::tuple{"zoom4", tr("Zoom &4x"), QKeySequence(Qt::CTRL | Qt::Key_4), 4.0}})
        make(view, name, text, {keys}, [this, z = zoom] { applyZoom(z, false); });
    make(view, "fit", tr("&Fit to Window"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { applyZoom(zoom_, true); });
    QAction* heat = make(view, "heatmap", tr("Show &Heatmap"), {QKeySequence(Qt::CTRL | Qt::Key_H)}, [this] {
        showSimulation();
    });
    heat->setCheckable(true);
    // setChecked() does not emit triggered(), so showSimulation() is not run here, where simPanel_
    // does not exist yet.
    heat->setChecked(true);
    auto* grid = new QAction(tr("Show &Grid"), this);
    grid->setObjectName("grid");
    grid->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    grid->setCheckable(true);
    // Connected to toggled() and not triggered(), so that the setting restored in the constructor
    // reaches the canvas as a click does.
    connect(grid, &QAction::toggled, canvas_, &BoardCanvas::setGrid);
    view->addAction(grid);
    view->addSeparator();

    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    QToolBar* bar = addToolBar(tr("Tools"));
    bar->setObjectName("toolsBar");
    auto* group = new QActionGroup(this);
    for (const auto& [name, text, key, t] :
         {std::tuple{"toolPaint", tr("&Paint"), Qt::Key_P, Tool::Paint},
          std::tuple{"toolRect", tr("Paint &Rectangle"), Qt::Key_U, Tool::Rect},
          std::tuple{"toolFill", tr("&Fill"), Qt::Key_F, Tool::Fill},
          std::tuple{"toolExits", tr("Draw &Exits"), Qt::Key_E, Tool::Exits},
          std::tuple{"toolPath", tr("Draw Pat&h"), Qt::Key_R, Tool::Path},
          std::tuple{"toolSelect", tr("&Select"), Qt::Key_S, Tool::Select},
          std::tuple{"toolPieces", tr("&Move Start Squares"), Qt::Key_M, Tool::Pieces},
          std::tuple{"toolStamp", tr("S&tamp"), Qt::Key_T, Tool::Stamp}}) {
        QAction* a = make(tools, name, text, {QKeySequence(key)}, [this, tool = t] {
            // Read before setTool() changes it. Turning to the stamp with a square chosen takes up
            // that square; choosing the stamp again while stamping keeps what the panel is set to.
            const bool takeUp = tool == Tool::Stamp && canvas_->tool() != Tool::Stamp && canvas_->hasSelection();
            canvas_->setTool(tool);
            // After setTool(): setBrush(), called in takeStamp(), looks at the canvas's tool and
            // leaves a tool that does not paint for Paint.
            if (takeUp) takeStamp(doc_.stage().cell(canvas_->chosen()));
            showChosen();
        });
        a->setCheckable(true);
        a->setChecked(t == Tool::Paint);
        group->addAction(a);
        bar->addAction(a);
    }
    action("toolPieces")->setToolTip(tr("Drag a seat's piece to its new start square"));
    action("toolExits")->setToolTip(tr("Drag from a square to the next; with Shift the exit goes both ways"));
    action("toolPath")->setToolTip(tr("Drag along a run of squares to lay exits from each to the next; with Shift both ways"));
    const auto tip = [this](const char* name, const QString& text) {
        action(name)->setToolTip(text);
        action(name)->setStatusTip(text);
    };
    tip("toolRect", tr("Drag out a rectangle: every square in it takes the palette's kind"));
    tip("toolFill", tr("Click a square: it and the squares of its kind joined to it take the palette's kind"));
    tip("toolStamp", tr("Paint with the kind, sign and amount of the Square panel; with Shift the other sign; "
                        "a right click takes a square's"));
    // The keys 0..9 choose the palette's kind of the same code.
    for (int k = 0; k <= BlankCell; ++k) {
        auto* a = new QAction(this);
        a->setShortcut(QKeySequence(Qt::Key(Qt::Key_0 + k)));
        connect(a, &QAction::triggered, this, [this, k] { setBrush(int16_t(k)); });
        // In no menu, the action must be added to the window itself, or its key would do nothing.
        addAction(a);
    }
    tools->addSeparator();
    make(tools, "pickWarp", tr("Pick &Warp Target"), {QKeySequence(Qt::Key_W)}, [this] { pickWarpTarget(); });
    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    connect(escape, &QAction::triggered, this, [this] {
        canvas_->setPicking(false);
        statusBar()->clearMessage();
    });
    addAction(escape);

    QMenu* stage = menuBar()->addMenu(tr("&Stage"));
    make(stage, "properties", tr("&Properties..."), {QKeySequence(Qt::CTRL | Qt::Key_P)}, [this] { propertiesDialog(); });
    stage->addSeparator();
    const auto lines = [&](const char* name, const QString& text, QKeyCombination key, auto run, const QString& help) {
        make(stage, name, text, {QKeySequence(key)}, run);
        tip(name, help);
    };
    lines("insertRowsAbove", tr("Insert Rows &Above"), Qt::CTRL | Qt::SHIFT | Qt::Key_Up,
          [this] { insertLinesAt(Lines::Rows, false); }, tr("Puts in rows of Ground above the selection, as many as it spans"));
    lines("insertRowsBelow", tr("Insert Rows &Below"), Qt::CTRL | Qt::SHIFT | Qt::Key_Down,
          [this] { insertLinesAt(Lines::Rows, true); }, tr("Puts in rows of Ground below the selection, as many as it spans"));
    lines("insertColumnsLeft", tr("Insert Columns &Left"), Qt::CTRL | Qt::SHIFT | Qt::Key_Left,
          [this] { insertLinesAt(Lines::Columns, false); }, tr("Puts in columns of Ground left of the selection, as many as it spans"));
    lines("insertColumnsRight", tr("Insert Columns &Right"), Qt::CTRL | Qt::SHIFT | Qt::Key_Right,
          [this] { insertLinesAt(Lines::Columns, true); }, tr("Puts in columns of Ground right of the selection, as many as it spans"));
    lines("deleteRows", tr("&Delete Rows"), Qt::CTRL | Qt::SHIFT | Qt::Key_Delete, [this] { deleteLinesAt(Lines::Rows); },
          tr("Takes out the rows of the selection"));
    lines("deleteColumns", tr("Delete &Columns"), Qt::CTRL | Qt::SHIFT | Qt::Key_Backspace,
          [this] { deleteLinesAt(Lines::Columns); }, tr("Takes out the columns of the selection"));
    stage->addSeparator();
    bar->addSeparator();
    bar->addAction(make(stage, "play", tr("P&lay"), {QKeySequence(Qt::Key_F5)}, [this] { play(); }));
    make(stage, "playHere", tr("Play From &Here"), {QKeySequence(Qt::SHIFT | Qt::Key_F5)}, [this] { playFromHere(); })
        ->setToolTip(tr("Test play with seat 1 starting on the chosen square; the stage file is not touched"));
    bar->addAction(make(stage, "simulate", tr("Si&mulate..."), {QKeySequence(Qt::Key_F6)}, [this] { simulateDialog(); }));

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    make(help, "help", tr("&Making Stages"), standardKeys(QKeySequence::HelpContents, Qt::Key_F1), [this] { showHelp(); });
    make(help, "about", tr("&About"), {}, [this] {
        QMessageBox::about(this, tr("About Tallowin Stage Editor"),
                           tr("Tallowin Stage Editor\nMakes and changes the stages of Tallowin."));
    });
    view->addAction(bar->toggleViewAction());
}

void EditorWindow::buildDocks() {
    const auto dock = [this](const QString& name, const QString& title, QWidget* w, Qt::DockWidgetArea area) {
        auto* d = new QDockWidget(title, this);
        d->setObjectName(name);
        d->setWidget(w);
        addDockWidget(area, d);
        // The View menu is known by its heatmap action. Each dock's show-and-hide entry goes
        // there, so a closed dock can be brought back.
        for (QAction* a : menuBar()->actions())
            if (a->menu() && a->menu()->actions().contains(action("heatmap"))) a->menu()->addAction(d->toggleViewAction());
        return d;
    };
    auto* paletteBox = new QWidget;
    auto* grid = new QGridLayout(paletteBox);
    palette_ = new QButtonGroup(this);
    const QImage tiles = assets::tileStrip();
    for (int k = 0; k <= BlankCell; ++k) {
        auto* b = new QToolButton;
        b->setObjectName(QString("kind%1").arg(k));
        b->setCheckable(true);
        b->setIcon(tileIcon(tiles, k));
        b->setIconSize(QSize(kSquarePx, kSquarePx));
        b->setToolTip(tr("%1 (key %2)").arg(Inspector::kindName(k)).arg(k));
        b->setText(Inspector::shortKindName(k));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // The button's id is its kind, which idClicked() hands to setBrush() and setBrush() uses
        // to find the button.
        palette_->addButton(b, k);
        grid->addWidget(b, k / 5, k % 5);
    }
    grid->setRowStretch(2, 1);
    connect(palette_, &QButtonGroup::idClicked, this, [this](int k) { setBrush(int16_t(k)); });
    setBrush(brush_);
    dock("paletteDock", tr("Palette"), paletteBox, Qt::LeftDockWidgetArea);
    dock("inspectorDock", tr("Square"), inspector_, Qt::LeftDockWidgetArea);
    dock("problemsDock", tr("Problems"), problems_, Qt::BottomDockWidgetArea);

    simPanel_ = new SimulationPanel(action("heatmap"));
    connect(simPanel_, &SimulationPanel::cancelClicked, &sim_, &SimulationRun::cancel);
    tabifyDockWidget(findChild<QDockWidget*>("problemsDock"),
                     dock("simulationDock", tr("Simulation"), simPanel_, Qt::BottomDockWidgetArea));
    findChild<QDockWidget*>("problemsDock")->raise();
    auto* history = new QUndoView(&doc_.undoStack());
    history->setObjectName("history");
    history->setEmptyLabel(tr("<as opened>"));
    dock("historyDock", tr("History"), history, Qt::RightDockWidgetArea)->hide();
    resizeDocks({findChild<QDockWidget*>("problemsDock")}, {160}, Qt::Vertical);
}

// A kind chosen by the palette, the number keys, a pick from the board or the stamp's panel ends
// here. setChecked() on the button does not emit idClicked(), so this does not call itself.
void EditorWindow::setBrush(int16_t kind) {
    brush_ = kind;
    canvas_->setBrush(kind);
    if (QAbstractButton* b = palette_->button(kind)) b->setChecked(true);
    if (canvas_->tool() == Tool::Stamp) showChosen();
    if (paints(canvas_->tool())) return;
    // Choosing a kind means to paint with it, so a tool that does not paint gives way to Paint.
    // Checking the action does not trigger it, so the canvas is set by hand.
    if (QAction* paint = action("toolPaint")) {
        paint->setChecked(true);
        canvas_->setTool(Tool::Paint);
    }
}

// f works on a copy, so the document changes only through change(), which compares the two stages:
// when f leaves the copy equal, no step is pushed and no signal is sent.
void EditorWindow::edit(const QString& text, const std::function<void(Stage&)>& f, int mergeKey) {
    Stage s = doc_.stage();
    f(s);
    doc_.change(text, s, mergeKey);
}

// For edits that move squares: f changes the stage and its marks together, and both are undone as
// one step that never merges.
void EditorWindow::editSquares(const QString& text, const std::function<void(Stage&, std::vector<IntendedWarning>&)>& f) {
    Stage s = doc_.stage();
    std::vector<IntendedWarning> marks = doc_.marks();
    f(s, marks);
    doc_.change(text, s, marks);
}

// Exits from each square of `path` to the next, as one step. A refused exit is told beside the
// square where the drag ended: a full square always, one already there when nothing was added.
void EditorWindow::drawExits(const std::vector<GridPoint>& path, bool both, const QString& text) {
    Stage s = doc_.stage();
    QStringList full, there;
    const auto add = [&](GridPoint from, GridPoint to) {
        if (addExit(s, from, to)) return true;
        if (s.cell(from).exitCount >= kSlots)
            full << tr("(%1, %2) has ten exits, as many as a square holds.").arg(from.x).arg(from.y);
        else
            there << tr("(%1, %2) has an exit to (%3, %4) already.").arg(from.x).arg(from.y).arg(to.x).arg(to.y);
        return false;
    };
    bool added = false;
    for (size_t i = 1; i < path.size(); ++i) {
        // `|=` always calls add(), where `||` would stop at the first exit that was added.
        added |= add(path[i - 1], path[i]);
        if (both) added |= add(path[i], path[i - 1]);
    }
    // For a path A, B, C where A to B is there already and B to C is new, one exit is added and
    // nothing is told; if both were there, both are told and no step is pushed.
    if (added) doc_.change(text, s);
    else full << there;
    full.removeDuplicates();
    // A message means that at least two squares were tried, so path.back() exists.
    if (!full.isEmpty())
        QToolTip::showText(canvas_->mapToGlobal(canvas_->centreOf(path.back())), full.join('\n'), canvas_);
}

void EditorWindow::stageChanged() {
    // The figures of a run describe the stage it started from.
    sim_.cancel();
    if (simCurrent_) {
        simCurrent_ = false;
        simPanel_->clear(tr("The stage changed, and the last run's figures are gone: Stage > Simulate plays it again."));
    }
    // The heat is laid out by the old board's width, so it goes before the canvas gets a stage of
    // perhaps another size.
    canvas_->setHeat({});
    canvas_->setStage(&doc_.stage());
    if (fit_) applyZoom(zoom_, true);
    checkProblems();
    showChosen();
    showOffer();
}

void EditorWindow::checkProblems() {
    // Until the first paint the check is only noted as due. Several changes before it, as when the
    // constructor opens a stage and reads its marks, then cost one check.
    problemsDue_ = true;
    if (painted_) showProblems();
}

// The first check waits for the board's first paint, so the stage shows before it runs.
bool EditorWindow::eventFilter(QObject* watched, QEvent* e) {
    // The filter sees the event before the canvas draws. It takes itself off and leaves the work
    // to a zero timer, which runs after this paint is done, so the event itself is passed on
    // untouched.
    if (watched == canvas_ && e->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        canvas_->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            if (problemsDue_) showProblems();
            if (!recentDue_.isEmpty()) addRecent(std::exchange(recentDue_, {}));
        });
    }
    return QMainWindow::eventFilter(watched, e);
}

// For callers that decide by the result: a check still due is run now, even before the first
// paint, so saveTo() and startSimulation() do not judge by an old list.
const std::vector<Problem>& EditorWindow::problems() {
    if (problemsDue_) showProblems();
    return found_;
}

void EditorWindow::showProblems() {
    const std::string marksPath = intendedFileFor(QFile::encodeName(doc_.path()).toStdString());
    problemsDue_ = false;
    found_ = findProblems(doc_.stage(), doc_.marks(), marksFile_, QFileInfo(QFile::decodeName(marksPath.c_str())).fileName());
    problems_->show(found_);
    const auto count = [&](auto which) { return int(std::count_if(found_.begin(), found_.end(), which)); };
    // A stale one is not counted as intended as well. The parts for intended and stale appear only
    // above zero, while errors and warnings are told even at 0.
    const int intended = count([](const Problem& p) { return p.intended && !p.stale; });
    const int stale = count([](const Problem& p) { return p.stale; });
    counts_->setText(tr("%n error(s)", "", count([](const Problem& p) { return p.error; })) + ", " +
                     tr("%n warning(s)", "", count([](const Problem& p) { return !p.error && !p.intended; })) +
                     (intended > 0 ? ", " + tr("%n intended", "", intended) : QString()) +
                     (stale > 0 ? ", " + tr("%n stale mark(s)", "", stale) : QString()));
}

// Reads the marks from beside the document's file into marksFile_, which keeps what the file says,
// and into the document. An untitled stage has none. When reading fails the document gets an empty
// list and marksFault_ keeps the reason; while it is set, markWarning() and saveTo() write no
// marks, so the unreadable file is not written over.
void EditorWindow::readMarks() {
    marksFile_ = {};
    marksFault_.clear();
    if (!doc_.path().isEmpty()) {
        Result<IntendedMarks> read = readIntended(QFile::encodeName(doc_.path()).toStdString());
        if (read) marksFile_ = read.value();
        else marksFault_ = fileErrorText(read.error());
    }
    doc_.setMarks(marksFile_.marks);
    // setMarks() sends no signal, so the list is checked again by hand.
    checkProblems();
    if (!marksFault_.isEmpty())
        report(tr("The warnings marked intended cannot be read, so they are listed as warnings and "
                  "no mark can be changed until the file is mended:\n%1").arg(marksFault_));
}

// Marks are written to their file at once and are no undo step. The document takes them over only
// by reading the file back, so a failed write leaves it as it was.
void EditorWindow::markWarning(IntendedWarning m, bool intended) {
    if (doc_.path().isEmpty()) {
        report(tr("Save the stage first: the warnings marked intended are kept in a file beside it."));
        return;
    }
    if (!marksFault_.isEmpty()) {
        report(tr("No mark is changed until the file of marks is mended:\n%1").arg(marksFault_));
        return;
    }
    std::vector<IntendedWarning> marks = doc_.marks();
    // Erased first in either case, so marking the same warning twice leaves one mark.
    std::erase(marks, m);
    if (intended) marks.push_back(m);
    if (auto failed = saveIntended(marks, QFile::encodeName(doc_.path()).toStdString())) {
        report(tr("Could not save the marks:\n%1").arg(fileErrorText(*failed)));
        return;
    }
    readMarks();  // as written: the marks' lines
}

void EditorWindow::showChosen() {
    if (canvas_->tool() == Tool::Stamp) inspector_->showStamp(brush_, stampSign_, stampAmount_);
    else inspector_->show(doc_.stage(), canvas_->rects());
}

void EditorWindow::takeStamp(const Cell& c) {
    // Sign and amount are taken from an owned kind only; after any other square the panel's values
    // stay for the next one.
    if (isOwnedKind(c.kind)) {
        // Any sign but 0 becomes 1, so that Shift has just two values to turn between.
        stampSign_ = c.sign == 0 ? 0 : 1;
        stampAmount_ = c.amount;
    }
    setBrush(c.kind);
    showChosen();
}

void EditorWindow::eachRect(const std::function<void(SquareRect)>& f) const {
    for (const SquareRect& r : canvas_->rects()) f(r);
}

// For commands that work on one rectangle. With several selected the last one is used, and the
// status bar says so for 6 seconds; the others stay selected.
SquareRect EditorWindow::lastRect(const QString& what) {
    const auto n = int(canvas_->rects().size());
    if (n > 1)
        statusBar()->showMessage(tr("%1: the last of the %n selected rectangles only.", "", n).arg(what), 6000);
    return canvas_->selection();
}

void EditorWindow::offer(Offer o) {
    offer_ = o;
    showOffer();
}

// Counts what is on offer over the whole board and hides the bar at zero. It runs after every
// stage change, so the number follows edits and undo; once it reaches zero the offer is forgotten,
// and an undo does not bring it back.
void EditorWindow::showOffer() {
    const Stage& s = doc_.stage();
    const SquareRect all{{0, 0}, s.boardWidth, s.boardHeight};
    int n = 0;
    if (offer_ == Offer::GroundExits) {
        n = countSquares(s, all, groundWithExits);
        offerText_->setText(tr("%n Ground square(s) keep their exits, though Ground is off the track.", "", n));
        offerButton_->setText(tr("&Clear Their Exits"));
    } else if (offer_ == Offer::IdleMoney) {
        n = countSquares(s, all, [&](const Cell& c) { return idleMoneySquare(s, c); });
        offerText_->setText(tr("%n money square(s) belong to seats not in play.", "", n));
        offerButton_->setText(tr("&Make Them Path Squares"));
    } else if (offer_ == Offer::Reload) {
        // A file that is gone by now counts as unchanged, so the offer to reload it falls away.
        n = doc_.changedOnDisk() ? 1 : 0;
        offerText_->setText(tr("%1 was changed on disk by another program or window.").arg(QFileInfo(doc_.path()).fileName()));
        offerButton_->setText(tr("&Reload"));
    }
    if (n == 0) offer_ = Offer::None;
    offerBar_->setVisible(offer_ != Offer::None);
    // The bar lies in no layout, so it must take its size from the new text and be raised above
    // the canvas by hand.
    offerBar_->adjustSize();
    offerBar_->raise();
}

QString EditorWindow::documentName() const {
    return doc_.path().isEmpty() ? tr("Untitled") : QFileInfo(doc_.path()).fileName();
}

void EditorWindow::updateTitle() {
    // Qt shows a mark in place of [*] while the window is set as modified, and drops the
    // placeholder otherwise.
    setWindowTitle(tr("%1[*] - Tallowin Stage Editor").arg(documentName()));
    setWindowModified(doc_.modified());
}

// The window's changes of zoom come through here. A fitted zoom is stored in zoom_ as well, so the
// next wheel step goes on from what is seen, and a plain zoom ends the fitting.
void EditorWindow::applyZoom(double zoom, bool fit) {
    fit_ = fit;
    zoom_ = fit ? canvas_->fitZoom(scroll_->viewport()->size()) : zoom;
    canvas_->setZoom(zoom_);
}

void EditorWindow::centreOn(GridPoint p) {
    const QPoint c = canvas_->centreOf(p);
    scroll_->horizontalScrollBar()->setValue(c.x() - scroll_->viewport()->width() / 2);
    scroll_->verticalScrollBar()->setValue(c.y() - scroll_->viewport()->height() / 2);
}

void EditorWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (fit_) applyZoom(zoom_, true);
}

void EditorWindow::newStage(int16_t width, int16_t height, int16_t seats, const std::string& title) {
    // The empty path marks the stage as never saved. The namespace is needed, as this method hides
    // the free function of the same name.
    doc_.reset(editor::newStage(width, height, seats, title), QString());
}

// On failure the document stays as it was and false is returned, which tells the constructor to
// make a new stage. On success the views and marks have already been renewed by the document's
// signals.
bool EditorWindow::openFile(const QString& path) {
    if (auto error = doc_.open(path)) {
        report(tr("Could not open the stage:\n%1").arg(fileErrorText(*error)));
        return false;
    }
    addRecent(path);
    return true;
}

// A stage the game's reader would refuse is not written: the file would not open again, in
// the game or here. The panel names what to mend.
bool EditorWindow::saveTo(const QString& path) {
    if (const Problem* error = firstError(problems())) {
        report((error->title ? tr("The stage is not saved: a stage file cannot hold its title. Mend it in "
                                  "Stage > Properties.\n\n%1")
                             : tr("The stage is not saved: the game could not load it. Mend the errors in the "
                                  "Problems panel first.\n\n%1"))
                   .arg(error->text));
        return false;
    }
    // A copy: path() returns a reference, and saveAs() changes what it refers to.
    const QString before = doc_.path();
    // Only a save over the document's own file asks this, and QFileInfo compares the files, so
    // another spelling of the same path counts too.
    if (!before.isEmpty() && QFileInfo(path) == QFileInfo(before) && doc_.changedOnDisk() &&
        !confirmOverwrite(tr("%1 was changed on disk after it was opened here, by another program or window. "
                             "Save over that change?").arg(QFileInfo(path).fileName())))
        return false;
    if (auto failed = doc_.saveAs(path)) {
        report(tr("Could not save the stage:\n%1").arg(fileErrorText(*failed)));
        return false;
    }
    // The marks go with the stage to its new file, with the old file's comments, over any that
    // lay beside that file, and to where edits moved them since they were written.
    const std::string stagePath = QFile::encodeName(path).toStdString();
    // Marks are written in two cases: edits moved them, or the stage goes to another file and
    // there is something to write or to replace. An empty list is written too when a marks file
    // lies beside the new name, or that file's old marks would be taken for this stage's. With
    // marksFault_ set nothing is written.
    if (marksFault_.isEmpty() &&
        (doc_.marksMoved() ||
         (path != before &&
          (!doc_.marks().empty() || QFileInfo::exists(QFile::decodeName(intendedFileFor(stagePath).c_str())))))) {
        // A failure here does not fail the save: the stage itself is written.
        if (auto failed = saveIntended(doc_.marks(), stagePath, QFile::encodeName(before).toStdString()))
            report(tr("The stage is saved, but the warnings marked intended are not:\n%1").arg(fileErrorText(*failed)));
        else readMarks();
    }
    addRecent(path);
    statusBar()->showMessage(tr("Saved %1").arg(QFileInfo(path).fileName()), 4000);
    return true;
}

// False means not saved, by a refusal, a fault or a cancelled dialog; settleChanges() and play()
// stop on it.
bool EditorWindow::save() { return doc_.path().isEmpty() ? saveAsDialog() : saveTo(doc_.path()); }

bool EditorWindow::saveAsDialog() {
    QSettings settings;
    QString path = QFileDialog::getSaveFileName(this, tr("Save Stage As"),
                                                doc_.path().isEmpty() ? settings.value("lastDir").toString() : doc_.path(),
                                                tr(kFilter));
    if (path.isEmpty()) return false;
    // A name without an ending gets one: lake becomes lake.TWS, while lake.old keeps its own.
    if (QFileInfo(path).suffix().isEmpty()) path += ".TWS";
    settings.setValue("lastDir", QFileInfo(path).absolutePath());
    return saveTo(path);
}

// Asks before the document is given up; true means go on. A Save that fails or is cancelled
// returns false as Cancel does, so the caller stops and the changes stay in the window.
bool EditorWindow::settleChanges() {
    if (!doc_.modified()) return true;
    switch (ask(tr("%1 has changes that are not saved. Save them?").arg(documentName()))) {
    case QMessageBox::Save: return save();
    case QMessageBox::Discard: return true;
    default: return false;
    }
}

void EditorWindow::openDialog() {
    if (!settleChanges()) return;
    QSettings settings;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Stage"), settings.value("lastDir").toString(), tr(kFilter));
    if (path.isEmpty()) return;
    settings.setValue("lastDir", QFileInfo(path).absolutePath());
    openFile(path);
}

void EditorWindow::newDialog() {
    if (!settleChanges()) return;
    Stage defaults = editor::newStage(16, 12, 4, "");
    StageDialog d(tr("New Stage"), defaults, this);
    if (d.exec() == QDialog::Accepted) newStage(d.boardWidth(), d.boardHeight(), d.seats(), d.title());
}

void EditorWindow::propertiesDialog() {
    StageDialog d(tr("Stage Properties"), doc_.stage(), this);
    if (d.exec() != QDialog::Accepted) return;
    const int16_t seats = doc_.stage().stageSeats;
    editSquares(tr("Change Stage Properties"), [&](Stage& s, std::vector<IntendedWarning>& marks) {
        setHeader(s, marks, d.boardWidth(), d.boardHeight(), d.seats(), d.title());
    });
    // Going from 4 seats to 2 leaves the money squares of seats 3 and 4 without an owner in play.
    if (d.seats() < seats) offer(Offer::IdleMoney);
}

void EditorWindow::addRecent(const QString& path) {
    if (!painted_) {  // writing the settings waits for the first paint too
        // Only the last path is kept; eventFilter() hands it back after the paint.
        recentDue_ = path;
        return;
    }
    QSettings settings;
    QStringList recent = settings.value("recentFiles").toStringList();
    // Absolute, so a file opened by a relative path and by a full one is one entry. Removed before
    // it is put in front, a file opened again moves up and is not listed twice.
    const QString full = QFileInfo(path).absoluteFilePath();
    recent.removeAll(full);
    recent.prepend(full);
    while (recent.size() > kMaxRecent) recent.removeLast();
    settings.setValue("recentFiles", recent);
    fillRecentMenu();
}

void EditorWindow::fillRecentMenu() {
    recentMenu_->clear();
    const QStringList recent = QSettings().value("recentFiles").toStringList();
    const QString home = QDir::homePath();
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        // The folder tells apart files of the same name; the home folder is ~.
        QString folder = QFileInfo(path).absolutePath();
        // With the home folder /home/me, /home/me/stages becomes ~/stages, while /home/me2 stays
        // whole, because the slash is part of the test.
        if (folder == home || folder.startsWith(home + '/')) folder = '~' + folder.mid(home.size());
        folder = recentMenu_->fontMetrics().elidedText(QDir::toNativeSeparators(folder), Qt::ElideMiddle, 360);
        const QString name = QFileInfo(path).fileName();
        // A doubled & shows as one; a single one in a file name would be taken for the mnemonic.
        // The two texts are put in by one arg() call, so a %3 in a file name is not filled in.
        QAction* a = recentMenu_->addAction(
            QString("&%1 %2  (%3)").arg(i + 1).arg(QString(name).replace('&', "&&"), folder.replace('&', "&&")));
        a->setToolTip(path);
        connect(a, &QAction::triggered, this, [this, path] {
            if (settleChanges()) openFile(path);
        });
    }
    recentMenu_->setEnabled(!recent.isEmpty());
}

// Starts the pick only on a warp square. The canvas then sends warpPicked(), whose handler sets
// the target; Escape ends it without one.
void EditorWindow::pickWarpTarget() {
    if (!canvas_->hasSelection() || doc_.stage().cell(canvas_->chosen()).kind != WarpCell) {
        statusBar()->showMessage(tr("Choose a warp square first."), 4000);
        return;
    }
    canvas_->setPicking(true);
    statusBar()->showMessage(tr("Click the square the warp leads to (Esc: cancel)."));
}

void EditorWindow::cut() {
    if (!canvas_->hasSelection()) return;
    // Copied before clearRect() empties the squares. The clip lives in this window and not on the
    // system clipboard, and replacing the stage does not drop it, so it can be pasted into another
    // stage.
    clip_ = copyRect(doc_.stage(), lastRect(tr("Cut")));
    clip_.cut = true;
    hasClip_ = true;
    edit(tr("Cut"), [&](Stage& s) { clearRect(s, clip_.from); });
}

void EditorWindow::copy() {
    if (!canvas_->hasSelection()) return;
    clip_ = copyRect(doc_.stage(), lastRect(tr("Copy")));
    hasClip_ = true;
}

// At the chosen square; with none, at the first square in view.
void EditorWindow::pasteClip(bool kindsOnly) {
    if (!hasClip_) return;
    // On a board smaller than the view, the view's corner lies beside the board and squareAt()
    // finds nothing, so the paste goes to (0, 0).
    const GridPoint at = canvas_->hasSelection()
                             ? canvas_->chosen()
                             : canvas_->squareAt(canvas_->mapFrom(scroll_->viewport(), QPoint(0, 0))).value_or(GridPoint{});
    // Filled by the lambda, which edit() and editSquares() run before they return.
    SquareRect placed;
    if (kindsOnly) edit(tr("Paste Kinds Only"), [&](Stage& s) { placed = pasteKinds(s, clip_, at); });
    else editSquares(tr("Paste"), [&](Stage& s, std::vector<IntendedWarning>& marks) { placed = paste(s, marks, clip_, at); });
    canvas_->setSelection(placed);
}

SquareRect EditorWindow::linesTarget(const QString& what) {
    if (canvas_->hasSelection()) return lastRect(what);
    if (const auto p = canvas_->squareAt(canvas_->mapFromGlobal(QCursor::pos()))) return SquareRect{*p, 1, 1};
    return {};
}

// The new lines are selected, so they can be painted next.
void EditorWindow::insertLinesAt(Lines which, bool after) {
    SquareRect r = linesTarget(which == Lines::Rows ? tr("Insert Rows") : tr("Insert Columns"));
    if (r.empty()) {
        statusBar()->showMessage(tr("Choose a square first."), 4000);
        return;
    }
    const bool rows = which == Lines::Rows;
    const int16_t count = rows ? r.height : r.width;
    // A reference into r, so moving `at` also moves the rectangle that is selected at the end.
    // With rows 3 and 4 selected, Below gives at 5: the new rows are 5 and 6, and r covers them.
    // Above leaves at 3, and the old rows move down to 5 and 6.
    int16_t& at = rows ? r.topLeft.y : r.topLeft.x;
    if (after) at = static_cast<int16_t>(at + count);
    Stage s = doc_.stage();
    std::vector<IntendedWarning> marks = doc_.marks();
    // insertLines() works on the copies, so a refusal leaves the document untouched.
    if (!insertLines(s, marks, which, at, count)) {
        report(rows ? tr("No room for %n more row(s): a stage has at most %1 rows, and this one has %2.", "", count)
                          .arg(kMaxBoardSide)
                          .arg(s.boardHeight)
                    : tr("No room for %n more column(s): a stage has at most %1 columns, and this one has %2.", "", count)
                          .arg(kMaxBoardSide)
                          .arg(s.boardWidth));
        return;
    }
    doc_.change(rows ? tr("Insert Rows") : tr("Insert Columns"), s, marks);
    canvas_->setSelection(r);
}

void EditorWindow::deleteLinesAt(Lines which) {
    const SquareRect r = linesTarget(which == Lines::Rows ? tr("Delete Rows") : tr("Delete Columns"));
    if (r.empty()) {
        statusBar()->showMessage(tr("Choose a square first."), 4000);
        return;
    }
    const bool rows = which == Lines::Rows;
    Stage s = doc_.stage();
    // The deletion takes whole lines, so the count covers the full width or height, not just the
    // selection; it is made before deleteLines() changes s.
    const SquareRect gone = rows ? SquareRect{{0, r.topLeft.y}, s.boardWidth, r.height}
                                 : SquareRect{{r.topLeft.x, 0}, r.width, s.boardHeight};
    const int dropped = trackSquares(s, gone);
    std::vector<IntendedWarning> marks = doc_.marks();
    const std::optional<int> cut = deleteLines(s, marks, which, rows ? r.topLeft.y : r.topLeft.x, rows ? r.height : r.width);
    if (!cut) {
        report(rows ? tr("A stage keeps at least one row, and the selection has them all.")
                    : tr("A stage keeps at least one column, and the selection has them all."));
        return;
    }
    QStringList told;
    if (dropped > 0)
        told << (rows ? tr("%n track square(s) lie in the rows to be deleted and will be dropped.", "", dropped)
                      : tr("%n track square(s) lie in the columns to be deleted and will be dropped.", "", dropped));
    if (*cut > 0)
        told << tr("%n exit(s) or warp target(s) lead into them from squares that stay and cannot be joined across "
                   "the gap: those roads will be cut.", "", *cut);
    // Only losses are asked about. s and marks are copies, so a refusal needs no undoing.
    if (!told.isEmpty() && !confirmDelete(told.join(' '))) return;
    doc_.change(rows ? tr("Delete Rows") : tr("Delete Columns"), s, marks);
    // The lines that took their place are selected, or else the last one.
    SquareRect next = r;
    int16_t& start = rows ? next.topLeft.y : next.topLeft.x;
    int16_t& count = rows ? next.height : next.width;
    // The size after the deletion. Deleting rows 3 and 4 of 10 leaves 8 and selects 3 and 4 again;
    // deleting 8 and 9 gives start 7 and count 1, the last row.
    const int16_t size = rows ? s.boardHeight : s.boardWidth;
    start = std::min<int16_t>(start, static_cast<int16_t>(size - 1));
    count = std::min<int16_t>(count, static_cast<int16_t>(size - start));
    canvas_->setSelection(next);
}

// Play needs the stage on disk as the game will read it: a change is saved first.
void EditorWindow::play() {
    // An untitled stage has no file even when unmodified. A save refused or cancelled stops the
    // play.
    if ((doc_.modified() || doc_.path().isEmpty()) && !save()) return;
    const QString game = gameProgram();
    // Detached, the game goes on when the editor closes; -- ends the options, so a file name
    // starting with - is taken as a file.
    if (!QProcess::startDetached(game, {"--", doc_.path()}))
        report(tr("Could not start the game (%1).").arg(game));
}

// The game plays a copy in a folder of its own, which a shell removes once the game has ended,
// whether or not the editor is still open. Unsaved changes play too; nothing is saved.
void EditorWindow::playFromHere() {
    if (!canvas_->hasSelection()) {
        statusBar()->showMessage(tr("Choose a square first."), 4000);
        return;
    }
    if (doc_.stage().cell(canvas_->chosen()).kind == Ground) {
        statusBar()->showMessage(tr("Ground is off the track: choose a square of the track for seat 1."), 6000);
        return;
    }
    Stage s = doc_.stage();
    moveStart(s, 0, canvas_->chosen());
    // Kept in a variable of its own because firstError() returns a pointer into it.
    const std::vector<Problem> found = findProblems(s, doc_.marks());
    if (const Problem* error = firstError(found)) {
        report(tr("The game could not load the stage with seat 1 starting there:\n\n%1").arg(error->text));
        return;
    }
    const QString game = gameProgram();
    // Deletes its folder when it goes out of scope, so each early return below leaves nothing
    // behind.
    QTemporaryDir dir(QDir::tempPath() + "/tallowin-play-XXXXXX");
    if (!dir.isValid()) {
        report(tr("Could not make a folder for the test play:\n%1").arg(dir.errorString()));
        return;
    }
    const QString copy = dir.filePath(doc_.path().isEmpty() ? "untitled.TWS" : QFileInfo(doc_.path()).fileName());
    if (auto failed = saveStage(s, QFile::encodeName(copy).toStdString())) {
        report(tr("Could not write the stage for the test play:\n%1").arg(fileErrorText(*failed)));
        return;
    }
    // startDetached() tells only whether the shell started, so the game is tested first. The paths
    // go to the shell as $0, $1 and $2 and not into the command text, so spaces and quotes in them
    // need no escaping.
    if (!QFileInfo(game).isExecutable() ||
        !QProcess::startDetached("/bin/sh", {"-c", "\"$0\" -- \"$1\"; rm -rf -- \"$2\"", game, copy, dir.path()})) {
        report(tr("Could not start the game (%1).").arg(game));
        return;
    }
    // From here the shell removes the folder; had it not started, nothing else would.
    dir.setAutoRemove(false);
}

void EditorWindow::simulateDialog() {
    if (sim_.running()) return;
    SimulateDialog d(SimulateDialog::kept(), doc_.stage().stageSeats, this);
    if (d.exec() != QDialog::Accepted) return;
    const sim::SimOptions o = d.options();
    // Kept as soon as the dialog is accepted, so the next one offers these options even if the run
    // cannot start.
    SimulateDialog::keep(o);
    startSimulation(o);
}

void EditorWindow::startSimulation(const sim::SimOptions& o) {
    if (sim_.running()) return;
    if (firstError(problems())) {
        report(tr("The game could not load this stage; mend the errors in the Problems panel first."));
        return;
    }
    simPanel_->started(o);
    auto* simDock = findChild<QDockWidget*>("simulationDock");
    simDock->show();
    simDock->raise();
    // Room for the figures, the chart and its legend.
    resizeDocks({simDock}, {std::max(simDock->height(), 340)}, Qt::Vertical);
    sim_.start(doc_.stage(), o);
    // The figures to come are those of the stage as it is now; the next stageChanged() takes this
    // back.
    simCurrent_ = true;
}

// Called for each update of a run and when the heatmap is switched. Figures of a stage since
// changed are not shown.
void EditorWindow::showSimulation() {
    const SimFigures f = sim_.figures();
    if (f.games == 0 || !simCurrent_) return;
    HeatFigures heat;
    // Left empty when switched off, which takes the colours off the board as stageChanged() does,
    // while the figures stay in the panel.
    if (action("heatmap")->isChecked()) heat = {f.games, doc_.stage().boardWidth, f.sums.endings, f.sums.moved};
    simPanel_->showFigures(f, sim_.options(), heat);
    canvas_->setHeat(std::move(heat));
}

// The help page in the editor's language, at its section on the editor.
void EditorWindow::showHelp() {
    // The file's name goes through tr(), so each translation names its own page.
    const QString name = tr("Tallowin_en.hlp", "the help page in this language: Tallowin.hlp is Japanese");
    const QString file = dataFile("help/" + name);
    if (file.isEmpty()) {
        report(tr("The help file %1 was not found.").arg(name));
        return;
    }
    // The window is made once. Closing only hides it, as it is not set to be deleted on close, so
    // it is found here by name and used again.
    auto* help = findChild<QDialog*>("helpWindow");
    if (!help) {
        help = new QDialog(this);
        help->setObjectName("helpWindow");
        help->setWindowTitle(tr("Making Stages - Tallowin Help"));
        help->resize(640, 560);
        auto* browser = new QTextBrowser;
        browser->setObjectName("helpBrowser");
        browser->setOpenExternalLinks(true);
        (new QVBoxLayout(help))->addWidget(browser);
    }
    auto* browser = help->findChild<QTextBrowser*>("helpBrowser");
    QUrl url = QUrl::fromLocalFile(file);
    url.setFragment("editor");
    // The type is stated because the file's name does not end in .html; the fragment opens the
    // page at its anchor.
    browser->setSource(url, QTextDocument::HtmlResource);
    help->show();
    help->raise();
}

namespace {

// The stage file a drag carries: one local file named as stages are.
QString droppedStage(const QMimeData* data) {
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls[0].isLocalFile()) return {};
    const QString path = urls[0].toLocalFile();
    return path.endsWith(".tws", Qt::CaseInsensitive) ? path : QString();
}

}  // namespace

void EditorWindow::dragEnterEvent(QDragEnterEvent* e) {
    // A drag not accepted here never leads to dropEvent().
    if (!droppedStage(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* e) {
    const QString path = droppedStage(e->mimeData());
    if (path.isEmpty()) return;
    e->acceptProposedAction();
    if (settleChanges()) openFile(path);
}

// Comes for Quit as well as for the window's own button. When the question is cancelled or the
// save fails, the window stays open and neither the run nor the settings are touched.
void EditorWindow::closeEvent(QCloseEvent* e) {
    if (!settleChanges()) {
        e->ignore();
        return;
    }
    sim_.cancel();
    QSettings settings;
    settings.setValue("window/geometry", saveGeometry());
    settings.setValue("window/state", saveState());
    settings.setValue("view/zoom", zoom_);
    settings.setValue("view/fit", fit_);
    settings.setValue("view/grid", canvas_->grid());
    e->accept();
}

}  // namespace tw::editor
