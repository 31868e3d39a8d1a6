// The chosen square's values: kind, sign, amount, the exits in use and the warp target.
#pragma once

#include <QWidget>

#include <optional>

#include "core/session.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace tw::editor {

class Inspector : public QWidget {
    Q_OBJECT
public:
    explicit Inspector(QWidget* parent = nullptr);

    // Shows square p of s; none: nothing is chosen, and nothing can be changed.
    void show(const Stage& s, std::optional<GridPoint> p);
    static QString kindName(int kind);
    static QString shortKindName(int kind);  // for the palette

    QComboBox* kindBox() const { return kind_; }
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
    QSpinBox* amount_;
    QListWidget* exits_;
    QPushButton* removeExit_;
    QLabel* warp_;
    QPushButton* pickWarp_;
    QPushButton* clearWarp_;
    bool showing_ = false;  // no edits while the fields are filled in
};

}  // namespace tw::editor
