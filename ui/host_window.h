// The host's window: where players at other machines join (every address it listens on, the
// port, the join code), each seat's name and state, and a button that starts at once with the
// computer in the seats nobody took. Before the start its ｷｬﾝｾﾙ or close box stops hosting;
// during the game it only shows, and closing it hides it.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <array>
#include <vector>

#include "net/message.h"

namespace tw::ui {

class HostWindow : public QDialog {
    Q_OBJECT
public:
    explicit HostWindow(QWidget* parent);

    struct Seat {
        QString name;  // as the player gave it, never translated
        net::Owner owner = net::Owner::Local;
        net::SeatState state = net::SeatState::Waiting;  // a remote seat's
    };
    // The presenter. `seats` are the game's, in seat order.
    void present(const QStringList& addresses, quint16 port, const QString& code, const std::vector<Seat>& seats,
                 bool started);
    // A seat's state in words: who plays it, and for a remote seat how its link is.
    static QString stateText(const Seat& seat);

signals:
    void startNow();
    void cancelled();  // before the start

public slots:
    void reject() override;  // Esc: as the close box

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QListWidget* lstAddress_;
    QStringList addresses_;
    QLabel* txtPort_;
    QLabel* txtCode_;
    std::array<QLabel*, 4> txtName_{};
    std::array<QLabel*, 4> txtState_{};
    QLabel* lblHint_;
    QPushButton* cmdStart_;
    QPushButton* cmdClose_;
    bool started_ = false;
};

}  // namespace tw::ui
