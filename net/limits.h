// The protocol's limits and timings, in one place. docs/protocol.md lists them for client writers.
#pragma once

#include <chrono>
#include <cstddef>
#include <string_view>

namespace tw::net {

// Time is passed in, never read here: a steady-clock value.
using Clock = std::chrono::steady_clock;
using Instant = Clock::time_point;
using std::chrono::seconds;

inline constexpr size_t kMaxClientBytes = 4096;  // a longer frame closes the connection
inline constexpr int kMaxDepth = 4;              // the message object itself is depth 1
inline constexpr size_t kMaxChatBytes = 1024;    // UTF-8 bytes of one chat text

inline constexpr int kMessagesPerSecond = 10;  // per connection, every frame counted
inline constexpr int kMessageBurst = 20;
inline constexpr int kChatsPerSecond = 1;
inline constexpr int kChatBurst = 3;

inline constexpr int kWrongCodes = 3;                   // within kWrongCodeWindow, from one address,
inline constexpr seconds kWrongCodeWindow{60};          // and then that address waits
inline constexpr seconds kWrongCodeWait{60};            // kWrongCodeWait before its next hello counts

inline constexpr int kMaxSeats = 4;
inline constexpr int kMaxWatchers = 8;
inline constexpr int kMaxStrangers = 4;  // connections that have not said hello

inline constexpr seconds kHelloWithin{5};
inline constexpr seconds kPingEvery{5};
inline constexpr seconds kSilentDrop{15};
inline constexpr seconds kDefaultGrace{60};

inline constexpr int kVersion = 1;

// The join code: no 0, O, 1 or I, which read alike. 32 letters, so a random byte's low five
// bits pick one without bias.
inline constexpr size_t kCodeLength = 6;
inline constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
static_assert(kCodeAlphabet.size() == 32);

inline constexpr size_t kTokenBytes = 16;  // 128 bits, sent as 32 hex digits
inline constexpr size_t kSaltBytes = 16;
inline constexpr size_t kNonceBytes = 16;

}  // namespace tw::net
