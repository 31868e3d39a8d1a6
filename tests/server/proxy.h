// A TCP proxy on 127.0.0.1 between a client and the host, for faults of the link: it delays,
// splits what it passes into small writes, and drops every link at once.
#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <deque>

namespace tw::test {

class Proxy : public QObject {
public:
    int delayMs = 0;   // each piece waits this long
    int pieceBytes = 0;  // 0: passed whole
    QByteArray fromTarget;  // every byte the target sent, as one who reads the link sees it

    explicit Proxy(quint16 target) : target_(target) {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* in = server_.nextPendingConnection()) {
                auto* out = new QTcpSocket(this);
                in->setParent(this);
                links_.push_back({in, out});
                out->connectToHost(QHostAddress::LocalHost, target_);
                connect(in, &QTcpSocket::readyRead, this, [this, in, out] { pass(in, out); });
                connect(out, &QTcpSocket::readyRead, this, [this, in, out] { pass(out, in); });
                connect(out, &QTcpSocket::connected, this, [this, in, out] { pass(in, out); });
            }
        });
    }
    quint16 port() const { return server_.serverPort(); }

    // Both ends of every link are cut, as a cable pulled out.
    void drop() {
        for (auto [in, out] : links_) {
            in->abort();
            out->abort();
        }
        links_.clear();
    }

private:
    void pass(QTcpSocket* from, QTcpSocket* to) {
        if (to->state() != QAbstractSocket::ConnectedState) return;  // read once it connects
        const QByteArray bytes = from->readAll();
        if (from->peerPort() == target_) fromTarget += bytes;
        const qsizetype size = pieceBytes > 0 ? pieceBytes : bytes.size();
        to->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QTimer::singleShot(delayMs, to, [to, bytes, size] {
            for (qsizetype at = 0; at < bytes.size(); at += size) {
                to->write(bytes.mid(at, size));
                to->flush();
            }
        });
    }

    QTcpServer server_;
    quint16 target_;
    struct Link {
        QTcpSocket* in;
        QTcpSocket* out;
    };
    std::vector<Link> links_;
};

}  // namespace tw::test
