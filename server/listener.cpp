#include "server/listener.h"

#include <QNetworkInterface>
#include <QWebSocket>

#include "net/limits.h"

namespace tw::server {

std::vector<QHostAddress> listeningAddresses(const QHostAddress& bound) {
    if (bound != QHostAddress::Any && bound != QHostAddress::AnyIPv4 && bound != QHostAddress::AnyIPv6) return {bound};
    std::vector<QHostAddress> out;
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (!a.isLoopback() && a.protocol() == QAbstractSocket::IPv4Protocol) out.push_back(a);
    return out;
}

Listener::Listener() : server_(QStringLiteral("tallowin-server"), QWebSocketServer::NonSecureMode) {
    server_.setHandshakeTimeout(std::chrono::milliseconds(net::kHelloWithin));
    connect(&server_, &QWebSocketServer::newConnection, this, &Listener::accept);
}

// The sockets go first, told nothing: one that closed as the table went would erase itself
// from a table already gone.
Listener::~Listener() {
    for (QWebSocket* socket : findChildren<QWebSocket*>(Qt::FindDirectChildrenOnly)) {
        socket->disconnect(this);
        delete socket;
    }
}

bool Listener::listen(const QHostAddress& address, quint16 port) { return server_.listen(address, port); }

void Listener::accept() {
    while (QWebSocket* socket = server_.nextPendingConnection()) {
        const net::ConnId id = next_++;
        // A longer frame or message closes the connection (close code 1009).
        socket->setMaxAllowedIncomingFrameSize(net::kMaxClientBytes);
        socket->setMaxAllowedIncomingMessageSize(net::kMaxClientBytes);
        socket->setParent(this);
        sockets_[id] = socket;
        connect(socket, &QWebSocket::textMessageReceived, this, [this, id](const QString& text) {
            if (host_) host_->received(id, text.toStdString());
        });
        // No message is binary: whatever it holds, it is counted and refused as a frame that is no JSON.
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, id](const QByteArray&) {
            if (host_) host_->received(id, std::string());
        });
        connect(socket, &QWebSocket::pong, this, [this, id] {
            if (host_) host_->heard(id);
        });
        connect(socket, &QWebSocket::disconnected, this, [this, id, socket] {
            socket->deleteLater();
            if (sockets_.erase(id) && host_) host_->closed(id);
            if (sockets_.empty()) emit allClosed();
        });
        if (host_) host_->opened(id, socket->peerAddress().toString().toStdString());
    }
}

void Listener::send(net::ConnId conn, const std::string& text) {
    if (auto it = sockets_.find(conn); it != sockets_.end()) it->second->sendTextMessage(QString::fromStdString(text));
}

void Listener::close(net::ConnId conn) { end(conn, true); }
void Listener::cut(net::ConnId conn) { end(conn, false); }

// The table has forgotten the connection already: its disconnection tells the host nothing.
void Listener::end(net::ConnId conn, bool closeFrame) {
    auto it = sockets_.find(conn);
    if (it == sockets_.end()) return;
    QWebSocket* socket = it->second;
    sockets_.erase(it);
    if (closeFrame) {
        socket->flush();
        socket->close();
    } else {
        socket->abort();
    }
    if (sockets_.empty()) emit allClosed();
}

void Listener::ping(net::ConnId conn) {
    if (auto it = sockets_.find(conn); it != sockets_.end()) it->second->ping();
}

void Listener::closeAll() {
    while (!sockets_.empty()) close(sockets_.begin()->first);
}

}  // namespace tw::server
