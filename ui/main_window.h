// The main window frmMain: the status strip (names and money, steps left, the die, GO) over the
// board area. It shows the model and reports GO, Enter, Esc and die clicks.
#pragma once

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include <array>

#include "core/controls.h"
#include "view/board_area.h"

namespace tw::ui {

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

    void showModel(const MainWindowModel& m, int seatsShown);
    // At game start: centred on the screen at the design size, then 7380 twips wide.
    void placeForNewGame();

    view::BoardArea* field() { return field_; }
    DieBox* die() { return die_; }
    QPushButton* goButton() { return cmdOK_; }

    static constexpr int kMinWidthTwips = 7380;
    static constexpr QSize kDesignTwips{8850, 6060};

signals:
    void goPressed();
    void escReleased();
    void restoreChosen();  // 状態の復帰(&L)...
    void saveChosen();     // 状態の保存(&S)...

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void applyResizeRule();

    QWidget* inner_;
    QFrame* backOk_;
    QPushButton* cmdOK_;
    QLabel* txtMove_;
    DieBox* die_;
    std::array<QLabel*, 4> txtName_{};
    std::array<QLabel*, 4> txtMoney_{};
    view::BoardArea* field_;
};

}  // namespace tw::ui
