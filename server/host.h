// The server's hosted game: the hosting (net/hosting.h) with the Game it plays, paced by
// QTimers, and the transport that carries its messages.
#pragma once

#include <QObject>
#include <QTimer>

#include <array>
#include <memory>
#include <string>

#include "core/game.h"
#include "net/hosting.h"

namespace tw::server {

// Carries the host's messages to the connections.
class Transport {
public:
    virtual ~Transport() = default;
    virtual void send(net::ConnId conn, const std::string& text) = 0;
    virtual void close(net::ConnId conn) = 0;
    virtual void cut(net::ConnId conn) { close(conn); }  // with no close frame
    virtual void ping(net::ConnId conn) = 0;
};

// Hears what the sockets saw: the server's Host, or the one the game's windows drive.
class Receiver {
public:
    virtual ~Receiver() = default;
    virtual void opened(net::ConnId conn, const std::string& address) = 0;
    virtual void received(net::ConnId conn, const std::string& frame) = 0;
    virtual void heard(net::ConnId conn) = 0;
    virtual void closed(net::ConnId conn) = 0;
};

using HostSetup = net::HostSetup;

class Host : public QObject, public Receiver, private BaseFrontend, private net::HostDriver {
    Q_OBJECT
public:
    Host(HostSetup setup, Transport& transport);
    ~Host() override;

    // What the transport saw.
    void opened(net::ConnId conn, const std::string& address) override { hosting_.opened(conn, address, now()); }
    void received(net::ConnId conn, const std::string& frame) override { hosting_.received(conn, frame, now()); }
    void heard(net::ConnId conn) override { hosting_.heard(conn, now()); }
    void closed(net::ConnId conn) override { hosting_.closed(conn, now()); }

    const Game* game() const { return hosting_.game(); }
    // The snapshot's `game`: {} before the game starts.
    nlohmann::json gameJson() const { return hosting_.gameJson(); }
    const std::string& code() const { return hosting_.code(); }
    const std::string& record() const { return hosting_.record(); }
    bool ended() const { return hosting_.ended(); }
    // Why the record file could not be made, if it could not.
    const std::optional<FileError>& recordError() const { return hosting_.recordError(); }

signals:
    void finished();  // `end` has gone out

private:
    void sync();  // the QTimers, after every operation on the game
    static net::Instant now() { return net::Clock::now(); }

    // The game's frontend.
    void acted(const Action& a) override { hosting_.acted(a, now()); }
    void showResults() override { hosting_.resultsShown(); }

    // The hosting's driver.
    void send(net::ConnId conn, const std::string& text) override { transport_.send(conn, text); }
    void close(net::ConnId conn) override { transport_.close(conn); }
    void cut(net::ConnId conn) override { transport_.cut(conn); }
    void ping(net::ConnId conn) override { transport_.ping(conn); }
    Game& startGame(const RecordStart& start) override;
    Refusal apply(const Action& a) override;
    void endSent() override { emit finished(); }

    Transport& transport_;
    int paceMs_;
    std::unique_ptr<Game> game_;
    net::Hosting hosting_;
    QTimer second_, nudge_;
    struct Pacer {
        QTimer timer;
        uint32_t seenStarts = 0;
    };
    std::array<Pacer, kTimerSlots.size()> pacers_;
};

}  // namespace tw::server
