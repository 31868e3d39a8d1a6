#include "ui/host_window.h"

#include <QCloseEvent>
#include <QGroupBox>

#include "ui/layout.h"

namespace tw::ui {

namespace {
constexpr QSize kSizeTwips(5520, 4140);
constexpr int kGapPx = 5;

// A white, sunken box for a value the player reads off.
QLabel* valueBox(QWidget* parent, const char* name, QRect at) {
    QLabel* l = makeLabel(parent, QString(), at, true);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setBack(l, 0xFFFFFF);
    return l;
}

// A translated caption wider than its place pushes its box right by the difference.
void boxAfter(const QLabel* caption, QWidget* box) {
    const int need = caption->x() + caption->sizeHint().width() + kGapPx - box->x();
    if (need > 0) box->move(box->x() + need, box->y());
}

}  // namespace

HostWindow::HostWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("frmHost");
    setWindowTitle(tr("ﾈｯﾄの対戦のﾎｽﾄ"));
    setDialogFrame(this, true);
    setFont(pGothic(9));
    setFixedSize(px(kSizeTwips.width()), px(kSizeTwips.height()));

    QLabel* addressLabel = makeLabel(this, tr("ｱﾄﾞﾚｽ"), twipsRect(120, 180, 1000, 195), false);
    lstAddress_ = new QListWidget(this);
    lstAddress_->setObjectName("lstAddress");
    lstAddress_->setGeometry(twipsRect(1200, 120, 4200, 780));
    QLabel* portLabel = makeLabel(this, tr("ﾎﾟｰﾄ"), twipsRect(120, 1080, 1000, 195), false);
    txtPort_ = valueBox(this, "txtPort", twipsRect(1200, 1020, 1215, 300));
    QLabel* codeLabel = makeLabel(this, tr("参加ｺｰﾄﾞ"), twipsRect(2640, 1080, 1000, 195), false);
    txtCode_ = valueBox(this, "txtCode", twipsRect(3720, 1020, 1680, 300));
    txtCode_->setFont(gothic(12, true));
    for (QLabel* l : {addressLabel, portLabel, codeLabel}) widenToText(l);
    boxAfter(addressLabel, lstAddress_);
    boxAfter(portLabel, txtPort_);
    boxAfter(codeLabel, txtCode_);
    // The code's box keeps the window's right edge.
    txtCode_->resize(std::max(px(1215), width() - px(120) - txtCode_->x()), txtCode_->height());

    auto* seats = new QGroupBox(tr("席"), this);
    seats->setObjectName("Frame1");
    seats->setGeometry(twipsRect(120, 1440, 5280, 1500));
    for (size_t i = 0; i < 4; ++i) {
        const int top = 300 + 285 * int(i);
        txtName_[i] = makeLabel(seats, QString(), twipsRect(240, top, 2895, 255), true);
        txtName_[i]->setObjectName(QString("txtName%1").arg(i));
        txtName_[i]->setTextFormat(Qt::PlainText);
        txtName_[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setBack(txtName_[i], seatPaleColour(int(i)));
        txtState_[i] = makeLabel(seats, QString(), twipsRect(3240, top, 1920, 255), true);
        txtState_[i]->setObjectName(QString("txtState%1").arg(i));
    }
    lblHint_ = makeLabel(this, tr("ﾈｯﾄの席がすべて埋まると始まります"), twipsRect(120, 3060, 5280, 195), false);
    lblHint_->setObjectName("lblHint");
    lblHint_->setWordWrap(true);
    makeLine(this, 3480, kSizeTwips.width());
    cmdStart_ = new QPushButton(tr("今すぐ開始"), this);
    cmdStart_->setObjectName("cmdStart");
    cmdStart_->setGeometry(twipsRect(2760, 3660, 1215, 315));
    cmdStart_->setToolTip(tr("空いている席は CPU が受け持ちます"));
    cmdClose_ = new QPushButton(tr("ｷｬﾝｾﾙ"), this);
    cmdClose_->setObjectName("cmdClose");
    cmdClose_->setGeometry(twipsRect(4185, 3660, 1215, 315));
    for (QPushButton* b : {cmdStart_, cmdClose_}) widenToText(b);
    cmdStart_->move(cmdClose_->x() - kGapPx - cmdStart_->width(), cmdStart_->y());
    connect(cmdStart_, &QPushButton::clicked, this, &HostWindow::startNow);
    connect(cmdClose_, &QPushButton::clicked, this, &HostWindow::reject);
    centreOnScreen(this);
}

QString HostWindow::stateText(const Seat& seat) {
    switch (seat.owner) {
    case net::Owner::Local: return tr("ﾎｽﾄ");
    case net::Owner::Cpu: return QStringLiteral("CPU");
    case net::Owner::Remote: break;
    }
    switch (seat.state) {
    case net::SeatState::Waiting: return tr("参加待ち");
    case net::SeatState::Connected: return tr("接続中");
    case net::SeatState::Dropped: return tr("切断");
    case net::SeatState::Computer: return tr("CPU が代行");
    }
    return {};
}

void HostWindow::present(const QStringList& addresses, quint16 port, const QString& code, const std::vector<Seat>& seats,
                         bool started) {
    if (addresses != addresses_) {  // a list filled anew would lose its selection
        addresses_ = addresses;
        lstAddress_->clear();
        lstAddress_->addItems(addresses);
    }
    txtPort_->setText(QString::number(port));
    txtCode_->setText(code);
    for (size_t i = 0; i < 4; ++i) {
        const bool shown = i < seats.size();
        txtName_[i]->setVisible(shown);
        txtState_[i]->setVisible(shown);
        if (!shown) continue;
        txtName_[i]->setText(seats[i].name);
        txtState_[i]->setText(stateText(seats[i]));
    }
    started_ = started;
    cmdStart_->setEnabled(!started);
    lblHint_->setVisible(!started);
    cmdClose_->setText(started ? tr("閉じる") : tr("ｷｬﾝｾﾙ"));
}

void HostWindow::reject() {
    if (started_) return hide();
    hide();
    emit cancelled();
}

void HostWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    reject();
}

}  // namespace tw::ui
