/*
 * Two modal forms, one for a stage's title, size and seats, the other for the options of a
 * simulation run. Each builds its widgets, connects them to its own check() and then runs that
 * once, so the notes and the OK button match the contents from the start. While a fault stands OK
 * is disabled, and the getters read the widgets directly when asked. Simulation options also
 * travel through QSettings: keep() writes them, kept() reads them back for a later dialog, and
 * fill() puts such a set into the widgets.
 */
#include "editor/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

#include "core/random_source.h"
#include "editor/inspector.h"
#include "files/cp932.h"

namespace tw::editor {
namespace {

// The range goes in before the value: a new QSpinBox spans 0 to 99 and setValue() clamps, so a
// width of 120 set first would end as 99.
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

// Signals are connected only once the fields, notes and OK button exist, because check() touches
// nearly all of them. Filling the boxes earlier therefore sets off nothing, and the explicit
// check() near the end gives the first state.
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
    // A stage can arrive with a title that already fails. The offending character is then
    // selected, so that typing replaces it; a fault without a position only moves the focus.
    if (const auto fault = faultOf(title_->text())) {
        title_->setFocus();
        if (fault->at >= 0) title_->setSelection(fault->at, fault->length);
    }
}

// Finds the first fault, or none. The order matters: the length is measured on the converted text,
// which is complete only once the conversion has succeeded.
std::optional<StageDialog::TitleFault> StageDialog::faultOf(const QString& title) {
    for (int i = 0; i < title.size(); ++i)
        if (title[i] == '\n' || title[i] == '\r')
            return TitleFault{tr("A stage file holds a title of one line: this one has a line break."), i, 1};
    const std::string utf8 = title.toStdString();
    const Conversion c = utf8ToCp932(utf8);
    if (!c.ok()) {
        // The converter reports a byte offset in UTF-8, while QLineEdit counts UTF-16 units.
        // Decoding the part before the failure gives the index: with one kana ahead of the bad
        // character, failedAt is 3 and the prefix decodes to 1 unit, so at is 1.
        const int at = int(QString::fromUtf8(utf8.data(), qsizetype(c.failedAt)).size());
        // A character beyond U+FFFF takes two units in a QString; both are quoted and selected,
        // never half a pair.
        const int length = title[at].isHighSurrogate() ? 2 : 1;
        return TitleFault{tr("A stage file cannot hold \"%1\": Shift-JIS has no code for it.")
                              .arg(title.mid(at, length)),
                          at, length};
    }
    // The limit counts encoded bytes, not characters: a full-width kana takes two, so a Japanese
    // title reaches it in about half as many characters as an ASCII one.
    if (c.text.size() > kMaxTextBytes)
        return TitleFault{tr("Too long: %1 bytes in Shift-JIS, at most %2.").arg(c.text.size()).arg(kMaxTextBytes)};
    return std::nullopt;
}

// Runs at every change of the title, width or height. A fault takes the title note first and
// blocks OK; a title that merely reads back differently is shown as it will be, and OK stays
// enabled.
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

    // Counts the squares cut off at the right and bottom, leaving out bare ground. Going from 10
    // by 8 to 9 by 8 looks at column x = 9 alone, since x starts at 0. The loss is only announced
    // and does not hold back OK.
    int dropped = 0;
    for (int16_t y = 0; y < stage_.boardHeight; ++y)
        for (int16_t x = 0; x < stage_.boardWidth; ++x)
            if ((x >= width_->value() || y >= height_->value()) && stage_.cell(x, y).kind != Ground) ++dropped;
    sizeNote_->setText(tr("%n track square(s) lie beyond the new size and will be dropped.", "", dropped));
    sizeNote_->setVisible(dropped > 0);
}

int16_t StageDialog::boardWidth() const { return int16_t(width_->value()); }
int16_t StageDialog::boardHeight() const { return int16_t(height_->value()); }
int16_t StageDialog::seats() const { return int16_t(seats_->value()); }

// What a stage file reads back: Shift-JIS has one code for characters that look alike (U+2212
// and U+FF0D, say), and its 0x5C is both the yen sign and the backslash.
std::string StageDialog::title() const {
    // Text that cannot be converted comes back as typed, so the comparison in check() sees no
    // difference and leaves the note to the fault.
    const std::string typed = title_->text().toStdString();
    const Conversion c = utf8ToCp932(typed);
    return c.ok() ? cp932ToUtf8(c.text).text : typed;
}

// The values given to spin() here are placeholders: fill(o) sets the real ones at the end, once
// every widget it writes to exists.
SimulateDialog::SimulateDialog(const sim::SimOptions& o, int seats, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Simulate"));
    games_ = spin(1, 1000000, 1);
    seed_ = new QLineEdit;
    seed_->setPlaceholderText(tr("from the clock"));
    // Twenty digits are as many as the largest 64-bit number has, but 99999999999999999999 still
    // passes this pattern, so check() tests the value itself.
    seed_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,20}"), seed_));
    rounds_ = spin(1, std::numeric_limits<int16_t>::max(), 1);
    money_ = spin(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 0);
    amounts_ = new QComboBox;
    amounts_->addItems({tr("Random"), tr("Fixed")});
    settle_ = new QCheckBox(tr("A drawn amount stays on its square"));
    max_ = spin(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 0);
    min_ = spin(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 0);
    step_ = spin(std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(), 0);
    step_->setToolTip(tr("Drawn amounts are whole steps; 0 draws as 1"));
    for (auto [box, name] : {std::pair<QWidget*, const char*>{games_, "games"}, {seed_, "seed"}, {rounds_, "rounds"},
                             {money_, "money"}, {amounts_, "amounts"}, {settle_, "settle"}, {max_, "highest"},
                             {min_, "lowest"}, {step_, "step"}})
        box->setObjectName(name);
    note_ = new QLabel;
    note_->setObjectName("rulesNote");
    note_->setStyleSheet("color: #c00000");

    auto* run = new QFormLayout;
    run->addRow(tr("&Games:"), games_);
    run->addRow(tr("S&eed:"), seed_);
    run->addRow(tr("&Rounds per game:"), rounds_);
    run->addRow(tr("Start &money:"), money_);
    auto* amounts = new QGroupBox(tr("Amounts"));
    auto* amountForm = new QFormLayout(amounts);
    amountForm->addRow(tr("&Mode:"), amounts_);
    amountForm->addRow(settle_);
    amountForm->addRow(tr("&Highest:"), max_);
    amountForm->addRow(tr("&Lowest:"), min_);
    amountForm->addRow(tr("S&tep:"), step_);
    auto* cpus = new QGroupBox(tr("CPU Strength"));
    auto* cpuForm = new QFormLayout(cpus);
    for (int i = 0; i < std::clamp(seats, 1, 4); ++i) {
        auto* box = new QComboBox;
        box->setObjectName(QString("strength%1").arg(i + 1));
        // The order of the items is a rule: fill() and options() convert between Strength and the
        // item's index by a plain cast, so each strength must stand at the index equal to its
        // value.
        for (Strength st : {Strength::Random, Strength::Normal, Strength::Strong}) box->addItem(strengthName(st));
        cpuForm->addRow(Inspector::shortKindName(i + 1) + ':', box);
        strengths_.push_back(box);
    }
    QDialogButtonBox* buttons = okCancel(this);
    buttons->addButton(QDialogButtonBox::RestoreDefaults);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    // This button neither accepts nor rejects, so the dialog stays open. The number of games and
    // the seed text survive the reset: games is copied into the defaults beforehand, and the seed
    // is put back afterwards because fill() overwrites it.
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this, [this] {
        const QString seed = seed_->text();
        sim::SimOptions defaults;
        defaults.games = games_->value();
        fill(defaults);
        seed_->setText(seed);
    });
    for (QSpinBox* box : {max_, min_}) connect(box, &QSpinBox::valueChanged, this, &SimulateDialog::check);
    connect(seed_, &QLineEdit::textChanged, this, &SimulateDialog::check);

    auto* columns = new QHBoxLayout;
    columns->addWidget(amounts);
    columns->addWidget(cpus, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(run);
    layout->addLayout(columns);
    layout->addWidget(note_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // the note comes and goes
    fill(o);
    // The seed of the options passed in is not offered again; an empty box makes options() take a
    // new one from the clock.
    seed_->clear();
}

void SimulateDialog::fill(const sim::SimOptions& o) {
    // The smaller value is chosen in 64 bits before narrowing, so 5000000000 games become the
    // box's maximum of 1000000 instead of wrapping to some other int.
    games_->setValue(int(std::min<int64_t>(o.games, games_->maximum())));
    seed_->setText(QString::number(o.seed));
    rounds_->setValue(o.turns);
    money_->setValue(o.money);
    amounts_->setCurrentIndex(o.fixed ? 1 : 0);
    settle_->setChecked(o.settle);
    max_->setValue(o.maxAmount);
    min_->setValue(o.minAmount);
    step_->setValue(o.step);
    // A list shorter than the seats repeats its last entry: Normal, Strong for four seats gives
    // Normal, Strong, Strong, Strong. An empty list sets every box to its first item.
    for (size_t i = 0; i < strengths_.size(); ++i)
        strengths_[i]->setCurrentIndex(
            o.strengths.empty() ? 0 : int(o.strengths[std::min(i, o.strengths.size() - 1)]));
    // Setters signal only when a value changes, so the note is brought up to date here in any
    // case.
    check();
}

// A seed too big for the random source, or amounts the wizard refuses, keep OK waiting.
void SimulateDialog::check() {
    // An empty seed skips the parse and counts as good. Otherwise toULongLong() clears the flag on
    // overflow, as for 18446744073709551616. The seed's message comes before the one on amounts,
    // and equal lowest and highest amounts pass.
    bool seedOk = true;
    if (!seed_->text().isEmpty()) seed_->text().toULongLong(&seedOk);
    const QString note = !seedOk ? tr("The seed is at most 18446744073709551615.")
                         : min_->value() > max_->value() ? tr("The lowest amount is above the highest.")
                                                         : QString();
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
    ok_->setEnabled(note.isEmpty());
}

sim::SimOptions SimulateDialog::options() const {
    sim::SimOptions o;
    o.games = games_->value();
    // With the box empty the clock is asked at each call, so two calls may give different seeds;
    // take the options once and pass that copy on.
    o.seed = seed_->text().isEmpty() ? RandomSource::clockSeed() : seed_->text().toULongLong();
    o.turns = int16_t(rounds_->value());
    o.money = money_->value();
    o.fixed = amounts_->currentIndex() == 1;
    o.settle = settle_->isChecked();
    o.maxAmount = max_->value();
    o.minAmount = min_->value();
    o.step = int16_t(step_->value());
    for (QComboBox* box : strengths_) o.strengths.push_back(Strength(box->currentIndex()));
    return o;
}

// Reads what keep() wrote under the same keys. A key not yet stored falls back to the SimOptions
// default, except games, which starts at 100. The seed is not among them.
sim::SimOptions SimulateDialog::kept() {
    QSettings settings;
    settings.beginGroup("simulate");
    const sim::SimOptions d;
    sim::SimOptions o;
    o.games = settings.value("games", 100).toLongLong();
    o.turns = int16_t(settings.value("rounds", d.turns).toInt());
    o.money = settings.value("money", d.money).toInt();
    o.fixed = settings.value("fixed", d.fixed).toBool();
    o.settle = settings.value("settle", d.settle).toBool();
    o.maxAmount = settings.value("max", d.maxAmount).toInt();
    o.minAmount = settings.value("min", d.minAmount).toInt();
    o.step = int16_t(settings.value("step", d.step).toInt());
    // Stored numbers are forced into 0 to 2 before the cast, so a 7 in the settings becomes 2 and
    // still names an item of the strength boxes.
    for (const QVariant& v : settings.value("cpu").toList()) o.strengths.push_back(Strength(std::clamp(v.toInt(), 0, 2)));
    return o;
}

// The key names must stay in step with kept(): a key renamed on one side alone would silently read
// as its default.
void SimulateDialog::keep(const sim::SimOptions& o) {
    QSettings settings;
    settings.beginGroup("simulate");
    settings.setValue("games", qlonglong(o.games));
    settings.setValue("rounds", o.turns);
    settings.setValue("money", o.money);
    settings.setValue("fixed", o.fixed);
    settings.setValue("settle", o.settle);
    settings.setValue("max", o.maxAmount);
    settings.setValue("min", o.minAmount);
    settings.setValue("step", o.step);
    QVariantList cpu;
    for (Strength st : o.strengths) cpu << int(st);
    settings.setValue("cpu", cpu);
}

QString SimulateDialog::describe(const sim::SimOptions& o) {
    const QString run = tr("%n round(s), seed %1", "", o.turns).arg(o.seed);
    const QString amounts = (o.fixed ? tr("fixed amounts from %1 to %2 in steps of %3")
                                     : tr("random amounts from %1 to %2 in steps of %3"))
                                .arg(o.minAmount)
                                .arg(o.maxAmount)
                                .arg(o.step) +
                            (o.settle ? tr(", which stay") : QString());
    // Both texts go in with one arg() call, which does not search the inserted text for place
    // markers; the money then fills the remaining %3.
    return tr("%1; %2; start money %3").arg(run, amounts).arg(o.money);
}

// Random shares the final return, so a value outside the enumeration also gets a name. Leaving out
// a default label lets compilers warn when a strength is added.
QString SimulateDialog::strengthName(Strength s) {
    switch (s) {
    case Strength::Normal: return tr("CPU normal");
    case Strength::Strong: return tr("CPU strong");
    case Strength::Random: break;
    }
    return tr("CPU random");
}

}  // namespace tw::editor
