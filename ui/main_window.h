// The main window frmMain: the status strip (names and money, steps left, the die, GO) over the
// board area. It shows the model and reports GO, Enter, Esc and die clicks.
#pragma once

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <memory>
#include <optional>

#include "core/game.h"
#include "net/message.h"
#include "ui/help.h"
#include "view/board_area.h"

namespace tw::ui {

// Keyboard play: the keys 1 to 9 and 0 take target box 1 to 10; 0 for any other key.
int targetBoxForKey(int key);

// picDice: a white, sunken box whose inner 32 x 32 pixels show one die face.
class DieBox : public QFrame {
    Q_OBJECT
public:
    explicit DieBox(QWidget* parent);
    void showFace(int face);
    int face() const { return face_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QImage strip_;
    int face_ = 0;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();

    // The presenter: the caption, GO and its frame, the steps left, the die, each seat's name
    // and money, and the board's pieces and boxes, from the game's state.
    void present(const GameSession& s, const GameState& st);
    // At game start: centred on the screen at the design size, then 7380 twips wide.
    void placeForNewGame();
    // A network seat's state, noted at the right end of its name label (seat 0..3); none hides
    // the note, as for a seat played at the host.
    void showSeatState(int seat, std::optional<net::SeatState> state);

    view::BoardArea* field() { return field_; }
    HelpViewer* help() { return help_.get(); }  // once opened
    DieBox* die() { return die_; }
    QPushButton* goButton() { return cmdOK_; }

    static constexpr int kMinWidthTwips = 7380;
    static constexpr QSize kDesignTwips{8850, 6060};

    // The help contents, from the menu or F1.
    void showHelp();

signals:
    void goPressed();
    void escReleased();
    void boxKeyPressed(int box);  // 1..10
    void restoreChosen();         // 状態の復帰(&L)...
    void saveChosen();            // 状態の保存(&S)...
    void settingsChosen();
    void quitConfirmed();  // the quit question was answered OK: the program ends

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void applyResizeRule();
    void fitName(int seat);
    void makeMenus();

    QWidget* inner_;
    QFrame* backOk_;
    QPushButton* cmdOK_;
    QLabel* txtMove_;
    DieBox* die_;
    std::array<QLabel*, 4> txtName_{};
    std::array<QLabel*, 4> txtMoney_{};
    std::array<QLabel*, 4> seatNote_{};  // inside txtName_, hidden but for network seats
    view::BoardArea* field_;
    std::unique_ptr<HelpViewer> help_;
    QMessageBox* quitQuestion_ = nullptr;  // while it is open
    bool quitting_ = false;                // the quit question was answered OK
    bool escPressedHere_ = false;          // the last Esc was pressed in this window
};

}  // namespace tw::ui
