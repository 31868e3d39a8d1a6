// Streams of connections, frames and clock ticks through the seat table, and any bytes through
// the message reader. One step a line: "o" + conn + address opens, "m" + conn + frame sends,
// "c" closes, "h" hears a pong, "t" + n waits n quarter seconds and ticks, "w" + seat is the
// seat the game waits on, "s" + seat stands the computer in, "n" closes the nonces; any other
// line is a frame from connection 1. In a frame "@K" stands for seat K's token, which no fuzzer
// could guess. The host applies every second action it is given.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/message.h"
#include "net/seat_table.h"

namespace {

using namespace tw::net;

void require(bool ok) {
    if (!ok) std::abort();
}

// What is read writes back to the same message.
void readBack(std::string_view frame) {
    const Parsed parsed = parseClient(frame);
    std::visit([&](const auto& m) {
        using M = std::decay_t<decltype(m)>;
        if constexpr (!std::is_same_v<M, Why> && !std::is_same_v<M, Oversize>) require(parseClient(encodeClient(m)) == parsed);
    }, parsed);
}

struct Host {
    SeatTable table{{{Owner::Remote, ""}, {Owner::Remote, ""}, {Owner::Remote, ""}, {Owner::Local, "あかね"}}, "ABC234", "c0ffee"};
    Instant now = Instant{} + seconds(100);
    int waiting = 0;
    bool applyNext = true;

    // What the table sends is JSON, a token only in a welcome, and an action only for the seat waited on.
    void check(const Events& events) {
        for (const Event& e : events) {
            if (e.kind == Event::Send) {
                const nlohmann::json message = nlohmann::json::parse(e.text, nullptr, false);
                require(message.is_object() && message["t"].is_string());
                for (const Seat& s : table.seats())
                    require(s.token.empty() || e.text.find(s.token) == std::string::npos || message["t"] == "welcome");
            }
            if (e.kind == Event::Apply) {
                require(e.seat == waiting && isSeatAction(e.text));
                if ((applyNext = !applyNext)) check(table.announce(e.seat, e.text, nlohmann::json::object()));
            }
        }
        require(table.watchers() <= kMaxWatchers);
    }

    void step(std::string_view line) {
        const char op = line[0];
        const ConnId conn = line.size() > 1 ? ConnId(line[1] & 7) + 1 : 1;
        const int seat = line.size() > 1 ? (line[1] & 7) % 5 : 0;
        switch (op) {
            case 'o': {
                static constexpr std::string_view kAddresses[] = {"127.0.0.1", "192.0.2.1", "192.0.2.2"};
                check(table.open(conn, kAddresses[line.size() > 2 ? unsigned(line[2]) % 3 : 0], now));
                return;
            }
            case 'c': check(table.closed(conn, now)); return;
            case 'h': table.heard(conn, now); return;
            case 't':
                now += std::chrono::milliseconds(250) * (line.size() > 1 ? unsigned(line[1]) : 1);
                check(table.tick(now));
                return;
            case 'w':
                waiting = seat;
                table.waitFor(seat, now);
                return;
            case 's':
                if (seat >= 1) check(table.standIn(seat));
                return;
            case 'n': table.closeNonces(); return;
            default: break;
        }
        std::string frame(op == 'm' ? line.substr(std::min<size_t>(2, line.size())) : line);
        for (size_t at = frame.find('@'); at != std::string::npos && at + 1 < frame.size(); at = frame.find('@', at + 1)) {
            const int k = frame[at + 1] - '0';
            if (k >= 1 && k <= int(table.seats().size())) frame.replace(at, 2, table.seats()[size_t(k - 1)].token);
        }
        readBack(frame);
        const std::vector<Seat> seats = table.seats();
        const int64_t seq = table.seq();
        const Events events = table.receive(op == 'm' ? conn : 1, frame, now);
        // A refusal changes no seat and no seq.
        if (events.size() == 1 && events[0].kind == Event::Send && events[0].text.starts_with(R"({"t":"refused")"))
            require(table.seats() == seats && table.seq() == seq);
        check(events);
        require(table.seq() >= seq);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readBack(bytes);
    Host host;
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = std::min(bytes.find('\n', start), bytes.size());
        if (end > start) host.step(bytes.substr(start, end - start));
        start = end + 1;
    }
    return 0;
}
