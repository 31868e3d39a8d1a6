// The selected squares' values: kind, sign and amount, shown empty where they differ and set for
// every selected square at once; of one square, also the exits in use and the warp target.
#pragma once

#include <QWidget>


#include "core/session.h"
#include "editor/stage_edits.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tw::editor {

class Inspector : public QWidget {
    Q_OBJECT
public:
    explicit Inspector(QWidget* parent = nullptr);

    // Shows the squares r of s; empty: nothing is chosen, and nothing can be changed.
    void show(const Stage& s, SquareRect r);
    static QString kindName(int kind);
    static QString shortKindName(int kind);  // for the palette

    QComboBox* kindBox() const { return kind_; }
    QComboBox* signBox() const { return sign_; }
    QLineEdit* amountBox() const { return amount_; }
    QListWidget* exitList() const { return exits_; }

signals:
    void kindChosen(int16_t kind);
    void signChosen(int16_t sign);
    void amountChosen(int32_t amount);
    void exitRemoved(int slot);
    void pickWarpTarget();
    void warpCleared();

private:
    QLabel* square_;
    QComboBox* kind_;
    QComboBox* sign_;
    QLineEdit* amount_;
    QListWidget* exits_;
    QPushButton* removeExit_;
    QLabel* warp_;
    QPushButton* pickWarp_;
    QPushButton* clearWarp_;
    bool showing_ = false;  // no edits while the fields are filled in
};

}  // namespace tw::editor
