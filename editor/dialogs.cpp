#include "editor/dialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "files/cp932.h"

namespace tw::editor {
namespace {

QSpinBox* spin(int lo, int hi, int value) {
    auto* box = new QSpinBox;
    box->setRange(lo, hi);
    box->setValue(value);
    return box;
}

QDialogButtonBox* okCancel(QDialog* d) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return buttons;
}

}  // namespace

StageDialog::StageDialog(const QString& caption, const Stage& s, QWidget* parent) : QDialog(parent) {
    setWindowTitle(caption);
    title_ = new QLineEdit(QString::fromStdString(s.stageTitle));
    width_ = spin(1, kMaxBoardSide, s.boardWidth);
    height_ = spin(1, kMaxBoardSide, s.boardHeight);
    seats_ = spin(1, 4, s.stageSeats);
    // A title longer than a stage file holds stays in the box, to be shortened, and OK waits.
    titleNote_ = new QLabel;
    titleNote_->setObjectName("titleNote");
    titleNote_->setStyleSheet("color: #c00000");
    QDialogButtonBox* buttons = okCancel(this);
    const auto checkTitle = [this, buttons] {
        const size_t bytes = fileTextBytes(title_->text().toStdString());
        const bool fits = bytes <= kMaxTextBytes;
        titleNote_->setText(fits ? QString()
                                 : tr("Too long: %1 bytes in Shift-JIS, at most %2.")
                                       .arg(bytes)
                                       .arg(kMaxTextBytes));
        titleNote_->setVisible(!fits);
        buttons->button(QDialogButtonBox::Ok)->setEnabled(fits);
    };
    connect(title_, &QLineEdit::textChanged, this, checkTitle);
    auto* form = new QFormLayout(this);
    form->addRow(tr("&Title:"), title_);
    form->addRow(titleNote_);
    form->addRow(tr("&Width:"), width_);
    form->addRow(tr("&Height:"), height_);
    form->addRow(tr("&Players:"), seats_);
    form->addRow(buttons);
    checkTitle();
}

int16_t StageDialog::boardWidth() const { return int16_t(width_->value()); }
int16_t StageDialog::boardHeight() const { return int16_t(height_->value()); }
int16_t StageDialog::seats() const { return int16_t(seats_->value()); }
std::string StageDialog::title() const { return title_->text().toStdString(); }

SimulateDialog::SimulateDialog(int games, int rounds, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Simulate"));
    games_ = spin(1, 1000000, games);
    rounds_ = spin(1, 999, rounds);
    auto* form = new QFormLayout(this);
    form->addRow(tr("&Games:"), games_);
    form->addRow(tr("&Rounds per game:"), rounds_);
    form->addRow(okCancel(this));
}

int SimulateDialog::games() const { return games_->value(); }
int SimulateDialog::rounds() const { return rounds_->value(); }

}  // namespace tw::editor
