// Streams of connections, frames and time through a hosting that plays a real game on a small
// stage, and any bytes through the message reader. One step a line: "o" + conn + address opens,
// "m" + conn + frame sends, "c" closes, "h" hears a pong, "t" + n lets n % 80 quarter seconds
// pass (the game's timers fire, the hosting ticks each second), "s" starts now, "p" + action is the
// host's person acting ("p1 go", "p0 die"); any other line is a frame from connection 1. In a
// frame "@K" stands for seat K's token, which no fuzzer could guess, and "$" for the host's seq.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

#include "net/message.h"
#include "tests/support/hosted_game.h"

namespace {

using namespace tw;
using namespace tw::net;

void require(bool ok, int line = __builtin_LINE()) {
    if (ok) return;
    std::fprintf(stderr, "net_fuzz.cpp:%d: a rule broken\n", line);
    std::abort();
}

// What is read writes back to the same message.
void readBack(std::string_view frame) {
    const Parsed parsed = parseClient(frame);
    std::visit([&](const auto& m) {
        using M = std::decay_t<decltype(m)>;
        if constexpr (!std::is_same_v<M, Why> && !std::is_same_v<M, Oversize>) require(parseClient(encodeClient(m)) == parsed);
    }, parsed);
}

HostSetup fuzzSetup() {
    HostSetup setup = test::ringSetup({Owner::Remote, Owner::Remote, Owner::Local, Owner::Cpu}, "ABC234");
    setup.graceS = 2;
    return setup;
}

struct Host {
    test::HostedGame hosted{fuzzSetup()};
    Hosting& hosting = hosted.hosting;
    std::map<ConnId, size_t> read;     // how much of what went to each connection is checked
    std::map<ConnId, int64_t> seqSeen;  // the last seq each connection was told
    std::map<int, std::string> tokens;  // each seat's, from its welcome

    // What the host sends is JSON, a token only in a welcome, and a did's seq one past the last
    // its connection saw. The game keeps its rules.
    void check() {
        for (auto& [conn, texts] : hosted.sent) {
            for (size_t& i = read[conn]; i < texts.size(); ++i) {
                const std::string& text = texts[i];
                const nlohmann::json m = nlohmann::json::parse(text, nullptr, false);
                require(m.is_object() && m["t"].is_string());
                if (m["t"] == "did") {
                    const int64_t seq = m["seq"];
                    require(!seqSeen.count(conn) || seq == seqSeen[conn] + 1);
                    seqSeen[conn] = seq;
                } else if (m["t"] == "snapshot") {
                    require(m["seq"] >= seqSeen[conn]);
                    seqSeen[conn] = m["seq"];
                }
                require(m["t"] == "welcome" || !m.contains("token"));
                if (m["t"] == "welcome" && m["seat"] != 0) tokens[m["seat"]] = m["token"];
            }
        }
        if (const Game* g = hosting.game()) require(!g->brokenInvariant());
    }

    void forget(ConnId conn) {
        hosted.sent.erase(conn);
        read.erase(conn);
        seqSeen.erase(conn);
    }

    size_t sentCount() const {
        size_t n = 0;
        for (const auto& [conn, texts] : hosted.sent) n += texts.size();
        return n;
    }

    void step(std::string_view line) {
        const char op = line[0];
        const ConnId conn = line.size() > 1 ? ConnId(line[1] & 7) + 1 : 1;
        const Instant now = hosted.now;
        switch (op) {
        case 'o': {
            forget(conn);  // a new connection, whatever the id held before
            static constexpr std::string_view kAddresses[] = {"127.0.0.1", "192.0.2.1", "192.0.2.2"};
            hosting.opened(conn, std::string(kAddresses[line.size() > 2 ? unsigned(line[2]) % 3 : 0]), now);
            return check();
        }
        case 'c':
            forget(conn);
            hosting.closed(conn, now);
            return check();
        case 'h': hosting.heard(conn, now); return;
        case 't':
            hosted.advance(250 * (line.size() > 1 ? int64_t(uint8_t(line[1]) % 80) : 1), 400);
            return check();
        case 's': hosting.startNow(now); return check();
        case 'p': {
            // The person at the host acts through the game, as the windows would.
            auto parsed = parseAction(line.substr(1), Origin::Local);
            if (const Action* a = std::get_if<Action>(&parsed); a && hosted.game && !hosting.ended()) hosted.game->apply(*a);
            return check();
        }
        default: break;
        }
        std::string frame(op == 'm' ? line.substr(std::min<size_t>(2, line.size())) : line);
        for (size_t at = frame.find('@'); at != std::string::npos && at + 1 < frame.size(); at = frame.find('@', at + 1)) {
            const int k = frame[at + 1] - '0';
            if (k >= 1 && k <= int(hosting.seats().size())) frame.replace(at, 2, tokens[k]);
        }
        for (size_t at = frame.find('$'); at != std::string::npos; at = frame.find('$', at)) frame.replace(at, 1, std::to_string(hosting.seq()));
        readBack(frame);
        const ConnId from = op == 'm' ? conn : 1;
        const nlohmann::json game = hosting.gameJson();
        const int64_t seq = hosting.seq();
        const size_t before = sentCount(), heard = hosted.sent[from].size();
        hosting.received(from, frame, now);
        // A refusal is all the sender hears, and nothing else changes.
        const std::vector<std::string>& to = hosted.sent[from];
        if (to.size() > heard && to.back().starts_with(R"({"t":"refused")")) {
            require(sentCount() == before + 1);
            require(hosting.seq() == seq && hosting.gameJson() == game);
        }
        check();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readBack(bytes);
    Host host;
    for (size_t start = 0, steps = 0; start < bytes.size() && steps < 500; ++steps) {
        const size_t end = std::min(bytes.find('\n', start), bytes.size());
        if (end > start) host.step(bytes.substr(start, end - start));
        start = end + 1;
    }
    return 0;
}
