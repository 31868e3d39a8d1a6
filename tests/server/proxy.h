// A TCP proxy on 127.0.0.1 between a client and the host, for faults of the link: it delays,
// splits what it passes into small writes, drops every link at once, cuts them just before a
// chosen message of the host's, or stalls them.
#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tw::test {

// The host's frames are not masked: the next whole one at the front of `bytes`, as its size and,
// for a text frame, its text.
inline std::optional<std::pair<qsizetype, QByteArray>> hostFrame(const QByteArray& bytes) {
    if (bytes.size() < 2) return std::nullopt;
    const auto byte = [&](qsizetype i) { return quint64(quint8(bytes[i])); };
    qsizetype head = 2;
    quint64 length = byte(1) & 0x7f;
    if (length >= 126) {
        const int extra = length == 126 ? 2 : 8;
        if (bytes.size() < 2 + extra) return std::nullopt;
        length = 0;
        for (int i = 0; i < extra; ++i) length = length << 8 | byte(2 + i);
        head += extra;
    }
    if (quint64(bytes.size() - head) < length) return std::nullopt;
    const bool text = (byte(0) & 0x0f) == 1;
    return std::pair{head + qsizetype(length), text ? bytes.mid(head, qsizetype(length)) : QByteArray()};
}

class Proxy : public QObject {
public:
    int delayMs = 0;     // each piece waits this long
    int pieceBytes = 0;  // 0: passed whole
    // Asked of each text message of the host's: true drops every link before it reaches the client.
    std::function<bool(const QByteArray&)> cutBefore;
    QByteArray fromTarget;  // every byte the target sent, as one who reads the link sees it

    explicit Proxy(quint16 target) : target_(target) {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* in = server_.nextPendingConnection()) {
                auto link = std::make_shared<Link>(Link{in, new QTcpSocket(this)});
                in->setParent(this);
                links_.push_back(link);
                link->out->connectToHost(QHostAddress::LocalHost, target_);
                connect(in, &QTcpSocket::readyRead, this, [this, link] { toHost(*link); });
                connect(link->out, &QTcpSocket::connected, this, [this, link] { toHost(*link); });
                connect(link->out, &QTcpSocket::readyRead, this, [this, link] { toClient(*link); });
            }
        });
    }
    quint16 port() const { return server_.serverPort(); }

    // Both ends of every link are cut, as a cable pulled out.
    void drop() {
        for (const auto& link : links_) {
            link->in->abort();
            link->out->abort();
        }
        links_.clear();
    }

    // The links open now stay open but pass nothing more either way, as a cable pulled out
    // that neither end has noticed; links made later pass as before.
    void stall() {
        for (const auto& link : links_) link->stalled = true;
    }

private:
    struct Link {
        QTcpSocket* in;
        QTcpSocket* out;
        bool stalled = false;
        QByteArray fromHost{};  // the host's bytes not yet passed: a frame not yet whole
        bool upgraded = false;  // the host's HTTP answer to the handshake has passed
    };

    void toHost(Link& link) {
        if (link.out->state() != QAbstractSocket::ConnectedState) return;  // read once it connects
        const QByteArray bytes = link.in->readAll();
        if (!link.stalled) pass(bytes, link.out);
    }

    // Passed a whole frame at a time, so that a message can be held back before the client has
    // any of it.
    void toClient(Link& link) {
        const QByteArray bytes = link.out->readAll();
        fromTarget += bytes;
        link.fromHost += bytes;
        if (link.stalled) return link.fromHost.clear();
        qsizetype whole = 0;
        if (!link.upgraded) {
            const qsizetype end = link.fromHost.indexOf("\r\n\r\n");
            if (end < 0) return;
            link.upgraded = true;
            whole = end + 4;
        }
        while (auto frame = hostFrame(link.fromHost.mid(whole))) {
            if (cutBefore && !frame->second.isEmpty() && cutBefore(frame->second)) {
                pass(link.fromHost.left(whole), link.in);
                QTimer::singleShot(delayMs, this, [this] { drop(); });  // after what went before it
                link.stalled = true;
                link.fromHost.clear();
                return;
            }
            whole += frame->first;
        }
        pass(link.fromHost.left(whole), link.in);
        link.fromHost.remove(0, whole);
    }

    void pass(const QByteArray& bytes, QTcpSocket* to) {
        if (bytes.isEmpty()) return;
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
    std::vector<std::shared_ptr<Link>> links_;
};

}  // namespace tw::test
