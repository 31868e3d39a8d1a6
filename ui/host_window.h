// Hosting a game from the game's windows. HostWindow shows where players at other machines join
// (every address it listens on, the port, the join code), each seat's name and state, and a
// button that starts at once with the computer in the seats nobody took; before the start its
// ｷｬﾝｾﾙ or close box stops hosting, during the game closing it only hides it. WindowHost drives
// the shared hosting (net/hosting.h) with the sockets, its clock and the GameWindows' game.
#pragma once

#include <QDialog>
#include <QHostAddress>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <memory>
#include <vector>

#include "net/hosting.h"
#include "net/message.h"
#include "server/host.h"

namespace tw::server {
class Listener;
}

namespace tw::ui {

class GameWindows;
class ChatWindow;

class HostWindow : public QDialog {
    Q_OBJECT
public:
    explicit HostWindow(QWidget* parent);

    // The presenter. `seats` are the game's, in seat order; their names are shown as given.
    void present(const QStringList& addresses, quint16 port, const QString& code,
                 const std::vector<net::SeatLine>& seats, bool started);
    // A seat's state in words: who plays it, and for a remote seat how its link is.
    static QString stateText(const net::SeatLine& seat);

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

// A game hosted from the windows: the sockets, the hosting's clock and pace, the host window and
// the chat. The game is the windows' own, started when the hosting starts it.
class WindowHost : public QObject, private server::Receiver, private net::HostDriver {
    Q_OBJECT
public:
    // The file menu of `main` gains the host window and the chat while this lives.
    WindowHost(GameWindows& windows, net::HostSetup setup, QMainWindow& main);
    ~WindowHost() override;
    // Listens at `port`, or at any free port when that one is taken; false when none can be had.
    bool listen(const QHostAddress& address, quint16 port);
    const net::Hosting& hosting() const { return *hosting_; }
    HostWindow& window() { return *window_; }
    ChatWindow& chatWindow() { return *chat_; }
    // What the windows' game did.
    void acted(const Action& a);
    void resultsShown() { hosting_->resultsShown(); }
    // After every operation of the windows: the pace's nudge and the host window.
    void synced();

signals:
    void cancelled();  // the host window's ｷｬﾝｾﾙ before the start: nothing listens any more

private:
    void opened(net::ConnId conn, const std::string& address) override;
    void received(net::ConnId conn, const std::string& frame) override;
    void heard(net::ConnId conn) override;
    void closed(net::ConnId conn) override;
    void send(net::ConnId conn, const std::string& text) override;
    void close(net::ConnId conn) override;
    void cut(net::ConnId conn) override;
    void ping(net::ConnId conn) override;
    Game& startGame(const RecordStart& start) override;
    Refusal apply(const Action& a) override;
    void seatChanged(const net::SeatLine& seat) override;
    void chat(const std::string& from, const std::string& text) override;
    void present();
    QString hostName() const;

    GameWindows& windows_;
    int paceMs_;
    std::unique_ptr<server::Listener> listener_;
    std::unique_ptr<net::Hosting> hosting_;
    HostWindow* window_;
    ChatWindow* chat_;
    QStringList addresses_;
    QTimer second_, nudge_;
    std::vector<QAction*> items_;
};

}  // namespace tw::ui
