#include "editor/dialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "editor/stage_edits.h"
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

StageDialog::StageDialog(const QString& caption, const Stage& s, QWidget* parent) : QDialog(parent), stage_(s) {
    setWindowTitle(caption);
    title_ = new QLineEdit(QString::fromStdString(s.stageTitle));
    title_->setMinimumWidth(title_->fontMetrics().averageCharWidth() * 40);  // and room for the caption above
    width_ = spin(1, kMaxBoardSide, s.boardWidth);
    height_ = spin(1, kMaxBoardSide, s.boardHeight);
    seats_ = spin(1, 4, s.stageSeats);
    // A title a stage file cannot hold stays in the box, to be mended, and OK waits.
    titleNote_ = new QLabel;
    titleNote_->setObjectName("titleNote");
    titleNote_->setWordWrap(true);
    sizeNote_ = new QLabel;
    sizeNote_->setObjectName("sizeNote");
    sizeNote_->setWordWrap(true);
    sizeNote_->setStyleSheet("color: #c00000");
    QDialogButtonBox* buttons = okCancel(this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(title_, &QLineEdit::textChanged, this, &StageDialog::check);
    for (QSpinBox* box : {width_, height_}) connect(box, &QSpinBox::valueChanged, this, &StageDialog::check);
    auto* form = new QFormLayout(this);
    form->addRow(tr("&Title:"), title_);
    form->addRow(titleNote_);
    form->addRow(tr("&Width:"), width_);
    form->addRow(tr("&Height:"), height_);
    form->addRow(sizeNote_);
    form->addRow(tr("&Players:"), seats_);
    form->addRow(buttons);
    form->setSizeConstraint(QLayout::SetFixedSize);  // the notes come and go
    check();
    if (const auto fault = faultOf(title_->text())) {
        title_->setFocus();
        if (fault->at >= 0) title_->setSelection(fault->at, fault->length);
    }
}

std::optional<StageDialog::TitleFault> StageDialog::faultOf(const QString& title) {
    for (int i = 0; i < title.size(); ++i)
        if (title[i] == '\n' || title[i] == '\r')
            return TitleFault{tr("A stage file holds a title of one line: this one has a line break."), i, 1};
    const std::string utf8 = title.toStdString();
    const Conversion c = utf8ToCp932(utf8);
    if (!c.ok()) {
        const int at = int(QString::fromUtf8(utf8.data(), qsizetype(c.failedAt)).size());
        const int length = title[at].isHighSurrogate() ? 2 : 1;
        return TitleFault{tr("A stage file cannot hold \"%1\": Shift-JIS has no code for it.")
                              .arg(title.mid(at, length)),
                          at, length};
    }
    if (c.text.size() > kMaxTextBytes)
        return TitleFault{tr("Too long: %1 bytes in Shift-JIS, at most %2.").arg(c.text.size()).arg(kMaxTextBytes)};
    return std::nullopt;
}

void StageDialog::check() {
    const std::optional<TitleFault> fault = faultOf(title_->text());
    const std::string typed = title_->text().toStdString();
    if (fault)
        titleNote_->setText(fault->reason);
    else if (title() != typed)
        titleNote_->setText(tr("A stage file holds it as: %1").arg(QString::fromStdString(title())));
    titleNote_->setStyleSheet(fault ? "color: #c00000" : "");
    titleNote_->setVisible(fault || title() != typed);
    ok_->setEnabled(!fault);

    // The columns beyond the new width, then the rows beyond the new height left of them.
    const int16_t w = boardWidth(), h = boardHeight();
    const int dropped = trackSquares(stage_, SquareRect{{w, 0}, int16_t(stage_.boardWidth - w), stage_.boardHeight}) +
                        trackSquares(stage_, SquareRect{{0, h}, std::min(w, stage_.boardWidth), int16_t(stage_.boardHeight - h)});
    sizeNote_->setText(tr("%n track square(s) lie beyond the new size and will be dropped.", "", dropped));
    sizeNote_->setVisible(dropped > 0);
}

int16_t StageDialog::boardWidth() const { return int16_t(width_->value()); }
int16_t StageDialog::boardHeight() const { return int16_t(height_->value()); }
int16_t StageDialog::seats() const { return int16_t(seats_->value()); }

// What a stage file reads back: Shift-JIS has one code for characters that look alike (U+2212
// and U+FF0D, say), and its 0x5C is both the yen sign and the backslash.
std::string StageDialog::title() const {
    const std::string typed = title_->text().toStdString();
    const Conversion c = utf8ToCp932(typed);
    return c.ok() ? cp932ToUtf8(c.text).text : typed;
}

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
