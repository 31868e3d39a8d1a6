// The selected squares' values: kind, sign and amount, shown empty where they differ and set for
// every selected square at once; of one square, also the exits in use and the warp target.
// With the stamp, the values it lays instead.
#pragma once

#include <QWidget>

#include <optional>
#include <vector>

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

    // Shows the squares of the rectangles of s; none: nothing is chosen, and nothing can be changed.
    void show(const Stage& s, const std::vector<SquareRect>& rects);
    // Shows the kind, sign and amount of the stamp; a change is the stamp's, not a square's.
    void showStamp(int16_t kind, int16_t sign, int32_t amount);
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
    // The value that all of some squares have, if they have one.
    template <typename T>
    struct Shared {
        std::optional<T> value;
        bool differs = false;
        void add(T v) {
            if (value && *value != v) differs = true;
            value = v;
        }
        std::optional<T> get() const { return differs ? std::nullopt : value; }
    };
    // Fills kind, sign and amount: the shared value, or "mixed" where the squares differ. Sign and
    // amount are for money squares only.
    void showValues(const Shared<int16_t>& kind, const Shared<int16_t>& sign, const Shared<int32_t>& amount);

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
