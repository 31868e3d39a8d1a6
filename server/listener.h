// The host's sockets: a WebSocket server whose connections the Host hears of and talks to.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QWebSocketServer>

#include <map>

#include "server/host.h"

class QWebSocket;

namespace tw::server {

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
    void ping(net::ConnId conn) override;

signals:
    void allClosed();

private:
    void accept();
    QWebSocketServer server_;
    Receiver* host_ = nullptr;
    net::ConnId next_ = 1;
    std::map<net::ConnId, QWebSocket*> sockets_;
};

}  // namespace tw::server
