// The host's sockets: a WebSocket server whose connections the Host hears of and talks to.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QWebSocketServer>

#include <map>
#include <vector>

#include "server/host.h"

class QWebSocket;

namespace tw::server {

// The addresses players reach a host at that listens on `bound`: for every address, each IPv4
// address of this machine but loopback's; else `bound` itself.
std::vector<QHostAddress> listeningAddresses(const QHostAddress& bound);

class Listener : public QObject, public Transport {
    Q_OBJECT
public:
    Listener();
    ~Listener() override;
    // False when the address or port cannot be had.
    bool listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return server_.serverPort(); }
    void setHost(Receiver* host) { host_ = host; }
    // Sends what is queued and closes every connection.
    void closeAll();
    bool idle() const { return sockets_.empty(); }

    void send(net::ConnId conn, const std::string& text) override;
    void close(net::ConnId conn) override;
    void cut(net::ConnId conn) override;
    void ping(net::ConnId conn) override;

signals:
    void allClosed();

private:
    void accept();
    void end(net::ConnId conn, bool closeFrame);
    QWebSocketServer server_;
    Receiver* host_ = nullptr;
    net::ConnId next_ = 1;
    std::map<net::ConnId, QWebSocket*> sockets_;
};

}  // namespace tw::server
