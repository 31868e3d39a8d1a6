/*
 * Shows the values of the selected squares or of a stamp, and reports the user's changes as
 * signals without editing a stage itself. Both show and showStamp collect kind, sign and amount in
 * Shared values and leave it to showValues to fill the fields. The constructor ties the controls
 * to the signals. While showing_ is up, the amount field reports nothing, so that filling in the
 * panel does not count as an edit. After a change, the owner has to call show or showStamp again
 * to bring the panel up to date.
 */
#include "editor/inspector.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <optional>

namespace tw::editor {
namespace {

// The amounts a stage file holds; a number typed past either end is taken as that end.
class AmountValidator : public QIntValidator {
public:
    explicit AmountValidator(QObject* parent)
        : QIntValidator(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), parent) {}
    // Qt calls this when editing ends on text that validate does not accept. "3000000000" becomes
    // "2147483647"; text that is no 64-bit number, such as an empty field, stays as it is and is
    // not reported.
    void fixup(QString& text) const override {
        bool ok = false;
        const qlonglong n = text.toLongLong(&ok);
        if (ok) text = QString::number(std::clamp<qlonglong>(n, bottom(), top()));
    }
};

}  // namespace

QString Inspector::kindName(int kind) {
    switch (kind) {
    case Ground: return tr("Ground");
    case PathCell: return tr("Path");
    case WarpCell: return tr("Warp");
    case RestCell: return tr("Rest");
    case EventCell: return tr("Event");
    case BlankCell: return tr("Blank");
    default:
        // An owned kind is its player's number, so the kind itself goes into the label.
        if (isOwnedKind(int16_t(kind))) return tr("Money, player %1").arg(kind);
        return tr("Unknown (%1)").arg(kind);
    }
}

QString Inspector::shortKindName(int kind) {
    if (isOwnedKind(int16_t(kind))) return tr("P%1").arg(kind);
    return kindName(kind);
}

Inspector::Inspector(QWidget* parent) : QWidget(parent) {
    square_ = new QLabel;
    square_->setObjectName("square");
    kind_ = new QComboBox;
    // The kind is kept as item data, by which showValues finds the entry and the handler below
    // reads it back.
    for (int k = 0; k <= BlankCell; ++k) kind_->addItem(kindName(k), k);
    sign_ = new QComboBox;
    // The data of these two entries equal their indexes, and showValues relies on that when it
    // passes a sign straight to setCurrentIndex. Keep plus first.
    sign_->addItem(tr("Plus: the lander takes"), 0);
    sign_->addItem(tr("Minus: the lander pays"), 1);
    amount_ = new QLineEdit;
    amount_->setValidator(new AmountValidator(amount_));
    amount_->setToolTip(tr("0 or below: no amount yet; the game draws one"));
    exits_ = new QListWidget;
    exits_->setObjectName("exits");
    removeExit_ = new QPushButton(tr("Remove Exit"));
    // Its texts differ in length: they wrap, and never widen the panel.
    warp_ = new QLabel;
    warp_->setWordWrap(true);
    warp_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    pickWarp_ = new QPushButton(tr("Pick Target"));
    pickWarp_->setToolTip(tr("Then click the square the warp leads to"));
    clearWarp_ = new QPushButton(tr("No Target"));

    auto* form = new QFormLayout;
    form->addRow(tr("Square:"), square_);
    form->addRow(tr("Kind:"), kind_);
    form->addRow(tr("Sign:"), sign_);
    form->addRow(tr("Amount:"), amount_);
    form->addRow(tr("Warp to:"), warp_);
    auto* warpRow = new QHBoxLayout;
    warpRow->addWidget(pickWarp_);
    warpRow->addWidget(clearWarp_);
    warpRow->addStretch(1);
    form->addRow(QString(), warpRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("Exits:")));
    layout->addWidget(exits_, 1);
    layout->addWidget(removeExit_);

    // activated comes from the user's choice and not from setCurrentIndex, so the two boxes need
    // no test of showing_.
    connect(kind_, &QComboBox::activated, this, [this](int i) { emit kindChosen(int16_t(kind_->itemData(i).toInt())); });
    connect(sign_, &QComboBox::activated, this, [this](int i) { emit signChosen(int16_t(sign_->itemData(i).toInt())); });
    // editingFinished also comes when the field loses the focus, which can happen when showValues
    // disables it. Without the test that would be sent as an edit.
    connect(amount_, &QLineEdit::editingFinished, this, [this] {
        if (!showing_) emit amountChosen(amount_->text().toInt());
    });
    connect(removeExit_, &QPushButton::clicked, this, [this] {
        // Slots count from 1, as the list's own labels do, and rows from 0. With no row chosen
        // nothing is sent.
        if (exits_->currentRow() >= 0) emit exitRemoved(exits_->currentRow() + 1);
    });
    connect(pickWarp_, &QPushButton::clicked, this, &Inspector::pickWarpTarget);
    connect(clearWarp_, &QPushButton::clicked, this, &Inspector::warpCleared);
}

void Inspector::show(const Stage& s, const std::vector<SquareRect>& rects) {
    showing_ = true;
    setEnabled(!rects.empty());
    Shared<int16_t> kind, sign;
    Shared<int32_t> amount;
    for (const SquareRect& r : rects)
        for (int y = r.topLeft.y; y < r.topLeft.y + r.height; ++y) {
            for (int x = r.topLeft.x; x < r.topLeft.x + r.width; ++x) {
                const Cell& c = s.cell(x, y);
                kind.add(c.kind);
                // Other kinds add nothing to sign and amount, so a mix of path and money squares
                // still shows the amount that its money squares share.
                if (!isOwnedKind(c.kind)) continue;
                // Every sign but 0 counts as minus, so that two different non-zero signs do not
                // show as mixed.
                sign.add(c.sign == 0 ? 0 : 1);
                amount.add(c.amount);
            }
        }
    // No rectangles give an empty one, which the texts below take as "none chosen". With several,
    // only their number is told.
    const SquareRect r = rects.empty() ? SquareRect{} : rects.back();
    const GridPoint p = r.topLeft;
    const bool one = rects.size() == 1 && r.width == 1 && r.height == 1;
    if (r.empty()) square_->setText(tr("none chosen"));
    else if (rects.size() > 1) square_->setText(tr("%n rectangle(s)", "", int(rects.size())));
    else if (one) square_->setText(tr("(%1, %2)").arg(p.x).arg(p.y));
    else square_->setText(tr("(%1, %2) to (%3, %4)").arg(p.x).arg(p.y).arg(p.x + r.width - 1).arg(p.y + r.height - 1));
    showValues(kind, sign, amount);
    // Exits and warps are told square by square.
    const Cell c = one ? s.cell(p) : Cell{};
    // Read before clear, which loses it. After an exit is removed, the choice stays on the same
    // row or moves to the new last one: row 2 of three becomes row 1 of two. An empty list gives
    // -1, no row.
    const int row = exits_->currentRow();
    exits_->clear();
    // The count comes from the stage, so it is held to the slots there are; a negative one lists
    // nothing.
    for (int k = 0; k < std::min<int>(c.exitCount, kSlots); ++k)
        exits_->addItem(tr("%1: to (%2, %3)").arg(k + 1).arg(c.exits[size_t(k)].x).arg(c.exits[size_t(k)].y));
    exits_->setCurrentRow(std::min(row, exits_->count() - 1));
    removeExit_->setEnabled(exits_->count() > 0);
    const bool warp = c.kind == WarpCell;
    pickWarp_->setEnabled(warp);
    clearWarp_->setEnabled(warp && c.warpCount > 0);
    // The order matters: the target is read only once the square is known to be a single warp that
    // works, and the last two texts tell why one does not.
    if (r.empty()) warp_->clear();
    else if (!one) warp_->setText(tr("(one square at a time)"));
    else if (!warp) warp_->setText(tr("(not a warp square)"));
    else if (warpWorks(c)) warp_->setText(tr("(%1, %2)").arg(c.warpTargets[0].x).arg(c.warpTargets[0].y));
    else if (c.warpCount == 0) warp_->setText(tr("none: the warp does nothing"));
    else warp_->setText(tr("%1 targets: the warp does nothing").arg(c.warpCount));
    showing_ = false;
}

void Inspector::showValues(const Shared<int16_t>& kind, const Shared<int16_t>& sign, const Shared<int32_t>& amount) {
    // get is empty both for no squares and for differing ones; differs tells them apart for the
    // placeholder. A kind missing from the box gives -1 from findData and shows no entry.
    kind_->setCurrentIndex(kind.get() ? kind_->findData(int(*kind.get())) : -1);
    kind_->setPlaceholderText(kind.differs ? tr("mixed") : QString());
    // Tests value and not get, so that money squares with differing signs can still be set
    // together.
    const bool money = sign.value.has_value();
    sign_->setEnabled(money);
    amount_->setEnabled(money);
    sign_->setCurrentIndex(sign.get().value_or(-1));
    sign_->setPlaceholderText(sign.differs ? tr("mixed") : QString());
    amount_->setText(amount.get() ? QString::number(*amount.get()) : QString());
    amount_->setPlaceholderText(amount.differs ? tr("mixed") : QString());
}

void Inspector::showStamp(int16_t kind, int16_t sign, int32_t amount) {
    showing_ = true;
    setEnabled(true);
    square_->setText(tr("the stamp"));
    // One value added to each cannot differ, so a stamp never shows "mixed". Without an owned
    // kind, signs and amounts stay empty and showValues disables both fields.
    Shared<int16_t> kinds, signs;
    Shared<int32_t> amounts;
    kinds.add(kind);
    if (isOwnedKind(kind)) {
        signs.add(sign == 0 ? 0 : 1);
        amounts.add(amount);
    }
    showValues(kinds, signs, amounts);
    exits_->clear();
    removeExit_->setEnabled(false);
    pickWarp_->setEnabled(false);
    clearWarp_->setEnabled(false);
    warp_->setText(tr("(one square at a time)"));
    showing_ = false;
}

}  // namespace tw::editor
