// The messages between the host and its clients: one JSON object per WebSocket text frame.
// Client messages are read here with every limit of the protocol; host messages are written.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tw::net {

// Why the host refused a message; a refused message changes nothing.
enum class Why : uint8_t { Code, Full, Turn, Stale, Bad, Rate };
std::string_view whyText(Why why);

struct Hello {
    int v = 0;
    std::string code;        // in upper case, however it was typed
    std::string name;        // UTF-8, as sent
    bool watch = false;      // "want": "watch", else "seat"
    int seat = 0;            // the seat asked for, 1..kMaxSeats; 0 for the first free one
    std::string token;       // to take a seat back; empty for none
    friend bool operator==(const Hello&, const Hello&) = default;
};
struct Act {
    int64_t seq = 0;
    std::string action;  // "go", "step B" (B 1..10), "answer money|rest|event" or "close"
    friend bool operator==(const Act&, const Act&) = default;
};
struct Chat {
    std::string text;
    friend bool operator==(const Chat&, const Chat&) = default;
};
struct Bye {
    friend bool operator==(const Bye&, const Bye&) = default;
};
struct Nonce {
    std::string value;  // kNonceBytes in lowercase hex
    friend bool operator==(const Nonce&, const Nonce&) = default;
};
using ClientMessage = std::variant<Hello, Act, Chat, Bye, Nonce>;

// A frame longer than kMaxClientBytes: the host closes the connection rather than refuse it.
struct Oversize {
    friend bool operator==(const Oversize&, const Oversize&) = default;
};
using Parsed = std::variant<Hello, Act, Chat, Bye, Nonce, Why, Oversize>;

// The JSON value of a frame nested at most kMaxDepth deep; a discarded value for anything else.
nlohmann::json readJson(std::string_view frame);

Parsed parseClient(std::string_view frame);
std::string encodeClient(const ClientMessage& message);

// Whether `action` is one a remote seat may send; its meaning is the game's to judge.
bool isSeatAction(std::string_view action);

// A name a seat may take: not empty, no control characters, in Shift-JIS no longer than a save
// file holds (kMaxTextBytes). Its Shift-JIS bytes, which tell names apart; nothing if refused.
std::optional<std::string> seatNameBytes(std::string_view utf8);

// What a seat is, as the snapshot and `seat` messages name it.
enum class Owner : uint8_t { Local, Cpu, Remote };
enum class SeatState : uint8_t { Waiting, Connected, Dropped, Computer };
std::string_view ownerText(Owner owner);
std::string_view stateText(SeatState state);

struct SeatLine {
    int seat = 0;
    std::string name;  // UTF-8
    Owner owner = Owner::Local;
    SeatState state = SeatState::Waiting;  // read only for a remote seat
};

// Host messages. `game` and `view` are the caller's JSON objects, passed through whole.
std::string encodeWelcome(int seat, std::string_view token, std::string_view commit);
std::string encodeSnapshot(int64_t seq, const std::vector<SeatLine>& seats, const nlohmann::json& game);
std::string encodeDid(int64_t seq, int seat, std::string_view action, const nlohmann::json& view);
std::string encodeRefused(Why why);
std::string encodeSeat(const SeatLine& seat);
std::string encodeChat(std::string_view from, std::string_view text);
std::string encodeEnd(uint64_t seed, std::string_view salt, const std::vector<std::string>& nonces,
                      std::string_view record);  // the record's bytes, sent as base64

}  // namespace tw::net
