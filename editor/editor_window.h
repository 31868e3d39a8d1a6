// The stage editor's main window: the board in the middle, the palette, inspector, problems and
// simulation panels around it, the menus and the status bar.
#pragma once

#include <QMainWindow>
#include <QMessageBox>

#include <functional>
#include <vector>

#include "editor/board_canvas.h"
#include "editor/document.h"
#include "editor/problems.h"
#include "editor/simulation_run.h"
#include "editor/stage_edits.h"

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;

namespace tw::editor {

class Inspector;
class SimulationPanel;

class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    // Opens `file`, or with none (or when it cannot be opened) starts a new stage. The stage
    // is checked for problems once it is first painted, or sooner when the list is asked for.
    explicit EditorWindow(const QString& file = {}, QWidget* parent = nullptr);

    Document& document() { return doc_; }
    BoardCanvas* canvas() { return canvas_; }
    Inspector* inspector() { return inspector_; }
    ProblemsPanel* problemsPanel() { return problems_; }
    SimulationRun& simulation() { return sim_; }
    const std::vector<Problem>& problems();
    // The warnings marked intended, kept in STAGE.TWS.lint beside the stage's file.
    const std::vector<IntendedWarning>& marks() const { return doc_.marks(); }
    int16_t brush() const { return brush_; }
    void setBrush(int16_t kind);
    QAction* action(const QString& name) const;

    // File steps without their dialogs. Each reports what failed and returns false.
    bool openFile(const QString& path);
    bool saveTo(const QString& path);
    void newStage(int16_t width, int16_t height, int16_t seats, const std::string& title);
    void startSimulation(const sim::SimOptions& o);

    // Asks whether to save, discard or keep an unsaved change; and shows a failure. Tests replace them.
    std::function<QMessageBox::StandardButton(const QString&)> ask;
    std::function<void(const QString&)> report;
    // Asks before a save writes over a change another program made to the file; true: go on.
    std::function<bool(const QString&)> confirmOverwrite;
    // Asks before a delete drops track squares or cuts roads; true: go on.
    std::function<bool(const QString&)> confirmDelete;

protected:
    void closeEvent(QCloseEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void dragEnterEvent(QDragEnterEvent*) override;
    void dropEvent(QDropEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildActions();
    void buildDocks();
    // Runs f on a copy of the stage and pushes the result as one step.
    void edit(const QString& text, const std::function<void(Stage&)>& f, int mergeKey = -1);
    // The same for an edit that moves squares, and the marks with them.
    void editSquares(const QString& text, const std::function<void(Stage&, std::vector<IntendedWarning>&)>& f);
    void drawExits(const std::vector<GridPoint>& path, bool both, const QString& text);
    void stageChanged();
    // The stage or its marks changed: checked now if the board has been painted, else just
    // after its first paint.
    void checkProblems();
    void showProblems();
    void readMarks();
    // Writes the marks with m added or taken away; on failure says so and changes nothing.
    void markWarning(IntendedWarning m, bool intended);
    void showChosen();
    // The file's name, or "Untitled" for a stage never saved.
    QString documentName() const;
    void updateTitle();
    void applyZoom(double zoom, bool fit);
    // Scrolls the view so that square p is in its middle.
    void centreOn(GridPoint p);
    // True when nothing unsaved is lost: saved, discarded or nothing to save.
    bool settleChanges();
    bool save();
    bool saveAsDialog();
    void openDialog();
    void newDialog();
    void propertiesDialog();
    void simulateDialog();
    void play();
    void showHelp();
    void addRecent(const QString& path);
    void fillRecentMenu();
    void pickWarpTarget();
    void cut();
    void copy();
    void pasteClip(bool kindsOnly);
    // Rows or columns at the selection's last rectangle, or else at the square under the pointer,
    // as many as it spans.
    SquareRect linesTarget(const QString& what);
    // Runs f on every rectangle of the selection.
    void eachRect(const std::function<void(SquareRect)>& f) const;
    // The last rectangle of the selection, for the edits of one rectangle; with several
    // selected, the status bar says that `what` takes the last one only.
    SquareRect lastRect(const QString& what);
    // The stamp takes the kind, and of a money square the sign and amount, of c.
    void takeStamp(const Cell& c);
    // Test play from a copy of the stage with seat 1 on the chosen square.
    void playFromHere();
    void insertLinesAt(Lines which, bool after);
    void deleteLinesAt(Lines which);
    void showSimulation();
    // Offers to mend what an edit left behind; refreshed after every change, gone when mended.
    // Reload: the file was changed on disk by another program; it is opened again.
    enum class Offer { None, GroundExits, IdleMoney, Reload };
    void offer(Offer o);
    void showOffer();

    Document doc_;
    BoardCanvas* canvas_;
    QScrollArea* scroll_;
    Inspector* inspector_;
    ProblemsPanel* problems_;
    QButtonGroup* palette_ = nullptr;
    QLabel* counts_;
    QMenu* recentMenu_ = nullptr;
    QFrame* offerBar_;
    QLabel* offerText_;
    QPushButton* offerButton_;
    Offer offer_ = Offer::None;
    SimulationPanel* simPanel_ = nullptr;
    SimulationRun sim_;
    bool simCurrent_ = false;  // the run's figures belong to the stage shown
    std::vector<Problem> found_;
    bool problemsDue_ = true;  // found_ is not of the stage shown: showProblems() runs next
    bool painted_ = false;     // the board has been painted once; from then on changes are checked at once
    QString recentDue_;        // opened before that paint: listed as recent after it
    IntendedMarks marksFile_;  // the file of marks as last read: the lines of stale marks
    QString marksFault_;  // why the stage's marks could not be read; none are changed then
    int16_t brush_ = PathCell;  // the palette's kind, which the stamp lays too
    int16_t stampSign_ = 0;
    int32_t stampAmount_ = 0;
    int stroke_ = 0;
    double zoom_ = 1;
    bool fit_ = false;
    Clip clip_;
    bool hasClip_ = false;
};

}  // namespace tw::editor
