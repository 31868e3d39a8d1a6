// A client of a hosted game: it draws what the host announces in the game's own main window and
// prompts, sends its seat's moves on its own turn, and runs no rules. What the host sends is
// checked before it reaches the windows.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWebSocket>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/session.h"
#include "core/state.h"
#include "ui/main_window.h"

namespace tw::ui {

class MoneyDialog;
class RestDialog;
class EventDialog;

// What the wizard's join page gathers.
struct JoinRequest {
    QString host;
    quint16 port = 0;
    QString code;
    QString name;
    int seat = 0;  // 1..4; 0 for the first free one
    bool watch = false;
};

// A game as the host announced it, for the windows' presenters.
struct ClientView {
    GameSession session;
    GameState state;
};
// The snapshot's `game` (with the views laid over it) as the windows draw it; nothing when a
// field is missing, of the wrong type or out of its range.
std::optional<ClientView> readClientView(const nlohmann::json& game);
// The record action a press of the board's square makes for `seat` (1..4), if any.
std::optional<std::string> boardStep(const ClientView& v, int seat, GridPoint square);

// チャット: the lines said, and a box to say one.
class ChatWindow : public QDialog {
    Q_OBJECT
public:
    explicit ChatWindow(QWidget* parent);
    void add(const QString& from, const QString& text);

signals:
    void said(const QString& text);

private:
    QPlainTextEdit* lines_;
    QLineEdit* box_;
};

// A link that drops before the end is tried again every 2 s for 3 minutes, with the seat's
// token: longer than the host's usual grace, since the token brings the seat back even after the
// computer took it over. A link the host closes itself (a close frame with the normal
// code) is not tried again: for a seat, another connection has taken its token.
class NetClient : public QObject {
    Q_OBJECT
public:
    static constexpr int kRejoinEveryMs = 2000;
    static constexpr int kRejoinForMs = 180'000;

    NetClient();
    ~NetClient() override;

    void join(const JoinRequest& request);
    MainWindow& mainWindow() { return main_; }
    ChatWindow& chat() { return *chat_; }
    int seat() const { return seat_; }
    const std::optional<ClientView>& view() const { return view_; }
    // What the end's check found: empty until the end.
    const QString& verdict() const { return verdict_; }
    // Sends one of the record's actions for this seat, as the windows do.
    void send(const std::string& action);

signals:
    void welcomed();
    void gameShown();  // the host's game is in the main window, first after the join
    // The link or the join failed before a game was shown: why, in the game's language.
    void failed(const QString& why);
    void statusChanged(const QString& text);
    void ended();

private:
    enum class Link { Joining, Open, Rejoining, Closed };

    void sayHello();
    void lost();
    void tick();  // once a second while a link is open
    void cut();   // aborts the link from this side
    void stop(const QString& why);
    void receive(const QString& frame);
    void handle(const nlohmann::json& m);
    void show();
    void showSeat(const nlohmann::json& line);  // a snapshot's seat, or a `seat` message
    void checkEnd(const nlohmann::json& m);
    void say(const QString& text);
    bool myTurn() const;

    QWebSocket socket_;
    QUrl url_;
    JoinRequest request_;
    Link link_ = Link::Joining;
    bool welcomedHere_ = false;  // this connection's welcome came
    bool synced_ = false;        // and its snapshot
    bool cutHere_ = false, hostClosed_ = false;
    QTimer tick_, retry_;
    QElapsedTimer heard_, pinged_, rejoinSince_;
    QAction* giveUp_ = nullptr;
    MainWindow main_;
    MoneyDialog* money_;
    RestDialog* rest_;
    EventDialog* event_;
    ChatWindow* chat_;
    int seat_ = -1;  // -1 until welcomed; 0 watching
    int64_t seq_ = 0;
    int64_t sentAt_ = -1;  // the seq this seat's last move went with
    std::string token_;  // the seat's key back, in memory only
    std::string commit_, nonce_;
    nlohmann::json game_;
    std::optional<ClientView> view_;
    QString verdict_;
};

}  // namespace tw::ui
