// A table of four seats (local, two remote, computer) and helpers to read what it sends.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "net/seat_table.h"

namespace tw::net {

inline constexpr const char* kCode = "ABC234";
inline const Instant kStart = Instant{} + seconds(1000);

inline nlohmann::json parsed(const std::string& text) { return nlohmann::json::parse(text); }

inline void PrintTo(SeatState s, std::ostream* os) { *os << stateText(s); }
inline void PrintTo(const Event& e, std::ostream* os) {
    *os << "{kind " << int(e.kind) << ", conn " << e.conn << ", seat " << e.seat << ", " << stateText(e.state) << ", '"
        << e.text << "', from '" << e.from << "'}";
}

// The texts sent to `conn`.
inline std::vector<std::string> sentTo(const Events& events, ConnId conn) {
    std::vector<std::string> texts;
    for (const Event& e : events)
        if (e.kind == Event::Send && e.conn == conn) texts.push_back(e.text);
    return texts;
}

// The reason of the refusal sent to `conn`, "" if none.
inline std::string refusal(const Events& events, ConnId conn) {
    for (const std::string& t : sentTo(events, conn))
        if (parsed(t)["t"] == "refused") return parsed(t)["why"];
    return "";
}

// The last event, or an empty one if there is none.
inline Event lastOf(const Events& events) { return events.empty() ? Event{} : events.back(); }

inline bool closes(const Events& events, ConnId conn) {
    for (const Event& e : events)
        if (e.kind == Event::Close && e.conn == conn) return true;
    return false;
}

// Dropped with no close frame.
inline bool cuts(const Events& events, ConnId conn) {
    for (const Event& e : events)
        if (e.kind == Event::Cut && e.conn == conn) return true;
    return false;
}

inline std::string helloFrame(const std::string& name, const std::string& extra = "", const std::string& code = kCode) {
    return R"({"t":"hello","v":1,"code":")" + code + R"(","name":")" + name + R"(","want":"seat")" + extra + "}";
}
inline std::string watchFrame(const std::string& name) {
    return R"({"t":"hello","v":1,"code":")" + std::string(kCode) + R"(","name":")" + name + R"(","want":"watch"})";
}
inline std::string actFrame(int64_t seq, const std::string& action) {
    return R"({"t":"act","seq":)" + std::to_string(seq) + R"(,"action":")" + action + "\"}";
}

class TableTest : public testing::Test {
protected:
    SeatTable table{{{Owner::Local, "あかね"}, {Owner::Remote, ""}, {Owner::Remote, ""}, {Owner::Cpu, "CPU"}}, kCode, "c0ffee"};
    Instant now = kStart;

    // Opens `conn` from `address` and sends `frame`.
    Events say(ConnId conn, const std::string& frame, const std::string& address = "192.0.2.1") {
        Events events = table.open(conn, address, now);
        Events more = table.receive(conn, frame, now);
        events.insert(events.end(), more.begin(), more.end());
        return events;
    }
    // Takes a seat; its token.
    std::string join(ConnId conn, const std::string& name, const std::string& extra = "") {
        const Events events = say(conn, helloFrame(name, extra));
        const std::vector<std::string> texts = sentTo(events, conn);
        EXPECT_FALSE(texts.empty());
        const nlohmann::json welcome = parsed(texts.at(0));
        EXPECT_EQ(welcome["t"], "welcome") << texts.at(0);
        return welcome.value("token", "");
    }
};

}  // namespace tw::net
