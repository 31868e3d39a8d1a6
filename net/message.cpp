/*
 * Turns clients' JSON frames into typed messages, and writes the frames that clients and host
 * send. parseClient checks the size, parses through readJson, picks the reader by "t" and takes
 * the fields through Fields, which counts them; accepted then refuses a message with a field left
 * over. A frame that is too long gives Oversize, every other fault Why::Bad. The encoders build
 * ordered objects, so that keys go out in the order they were added, and all end in dump.
 */
#include "net/message.h"

#include <limits>

#include "files/cp932.h"
#include "net/base64.h"
#include "net/limits.h"
#include "net/secret.h"

namespace tw::net {
namespace {

using nlohmann::json;
using Out = nlohmann::ordered_json;

// Bytes that are not valid UTF-8 are replaced with U+FFFD; the default handler would throw. An
// indent of -1 puts the message on one line.
std::string dump(const Out& message) { return message.dump(-1, ' ', false, json::error_handler_t::replace); }

// Reads the fields of one message object; any field it was not asked for makes the message bad.
class Fields {
public:
    // Only a reference is kept, so the object must outlive this reader.
    explicit Fields(const json& object) : object_(object) {}

    // Each hit counts as one used field, so look a key up only once: a second find would make
    // allUsed refuse a good message, or let an unknown field through. To read a field already
    // found, pass its pointer to text or number.
    const json* find(const char* key) {
        auto it = object_.find(key);
        if (it == object_.end()) return nullptr;
        ++used_;
        return &*it;
    }
    bool text(const json* v, std::string& out) {
        if (!v || !v->is_string()) return false;
        out = v->get<std::string>();
        return true;
    }
    bool text(const char* key, std::string& out) { return text(find(key), out); }
    // A whole number in lo..hi.
    bool number(const json* v, int64_t lo, int64_t hi, int64_t& out) {
        if (!v || !v->is_number_integer()) return false;
        // An unsigned value above the int64_t maximum would turn negative in the get below and
        // could land inside the range, so it is refused first.
        if (v->is_number_unsigned() && v->get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
            return false;
        // Written even when the range check fails; callers may use it only after true.
        out = v->get<int64_t>();
        return out >= lo && out <= hi;
    }
    bool number(const char* key, int64_t lo, int64_t hi, int64_t& out) { return number(find(key), lo, hi, out); }
    // {"t":"bye"} has one field and one used; {"t":"bye","x":1} has two and is refused.
    bool allUsed() const { return used_ == object_.size(); }

private:
    const json& object_;
    size_t used_ = 1;  // "t"
};

// "seat" is read before "token" because the token's check looks at h.seat: a hello may name a seat
// or bring a token, not both, and a watcher may do neither.
std::optional<Hello> readHello(Fields& f) {
    Hello h;
    int64_t v = 0;
    std::string want;
    if (!f.number("v", kVersion, kVersion, v) || !f.text("code", h.code) || !f.text("name", h.name) ||
        !f.text("want", want))
        return std::nullopt;
    h.v = int(v);
    if (want != "seat" && want != "watch") return std::nullopt;
    h.watch = want == "watch";
    if (const json* seat = f.find("seat")) {
        int64_t k = 0;
        if (h.watch || !f.number(seat, 1, kMaxSeats, k)) return std::nullopt;
        h.seat = int(k);
    }
    if (const json* token = f.find("token")) {
        if (h.watch || h.seat != 0 || !f.text(token, h.token) || !isHex(h.token, 2 * kTokenBytes))
            return std::nullopt;
    }
    // Only a code that is too long is bad here; a shorter one is passed on. The name is merely
    // tested for conversion, and h.name stays UTF-8.
    if (h.code.size() > kCodeLength || !seatNameBytes(h.name)) return std::nullopt;
    for (char& c : h.code)  // typed by hand: either case reads, as no two of its letters differ so
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return h;
}

// The count in f is complete by now, as the reader called in the argument has run before this body
// does.
template <class Message>
Parsed accepted(std::optional<Message> m, const Fields& f) {
    if (!m || !f.allUsed()) return Why::Bad;
    return *m;
}

}  // namespace

std::string_view whyText(Why why) {
    switch (why) {
        case Why::Code: return "code";
        case Why::Full: return "full";
        case Why::Turn: return "turn";
        case Why::Stale: return "stale";
        case Why::Bad: return "bad";
        case Why::Rate: return "rate";
    }
    return "bad";
}

// Matches whole texts, since Hosting::act puts the seat's number in front and hands the result to
// parseAction. Steps run from "step 1" to "step 10"; "step 0", "step 01" and "step 11" fail.
bool isSeatAction(std::string_view action) {
    if (action == "go" || action == "close" || action == "answer money" || action == "answer rest" ||
        action == "answer event")
        return true;
    if (!action.starts_with("step ")) return false;
    const std::string_view box = action.substr(5);
    return box == "10" || (box.size() == 1 && box[0] >= '1' && box[0] <= '9');
}

std::optional<std::string> seatNameBytes(std::string_view utf8) {
    if (utf8.empty()) return std::nullopt;
    for (unsigned char c : utf8)
        if (c < 0x20 || c == 0x7F) return std::nullopt;
    // The limit counts converted bytes, not UTF-8 ones: a halfwidth katakana letter takes three
    // bytes in UTF-8 but one in CP932.
    Conversion c = utf8ToCp932(utf8);
    if (!c.ok() || c.text.size() > kMaxTextBytes) return std::nullopt;
    return std::move(c.text);
}

// Does not throw: bad syntax and too much nesting both come back as a discarded value.
json readJson(std::string_view frame) {
    bool deep = false;
    json value = json::parse(
        frame.begin(), frame.end(),
        [&](int depth, json::parse_event_t event, json&) {  // depth 0 is the outermost value
            // With kMaxDepth 4, containers at depths 0 to 3 pass and a fifth level sets the flag.
            // Returning false instead would only drop the inner value and let the rest pass as a
            // good message.
            if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
                depth >= kMaxDepth)
                deep = true;
            return true;
        },
        false);
    return deep ? json(json::value_t::discarded) : value;
}

Parsed parseClient(std::string_view frame) {
    // Tested before parsing, so that no time goes into an overlong frame.
    if (frame.size() > kMaxClientBytes) return Oversize{};
    const json message = readJson(frame);
    if (message.is_discarded() || !message.is_object()) return Why::Bad;
    auto t = message.find("t");
    if (t == message.end() || !t->is_string()) return Why::Bad;
    const std::string& type = t->get_ref<const std::string&>();
    Fields f(message);
    if (type == "hello") return accepted(readHello(f), f);
    if (type == "act") {
        Act a;
        const bool ok = f.number("seq", 0, std::numeric_limits<int64_t>::max(), a.seq) &&
                        f.text("action", a.action) && isSeatAction(a.action);
        return accepted(ok ? std::optional(a) : std::nullopt, f);
    }
    if (type == "chat") {
        Chat c;
        const bool ok = f.text("text", c.text) && !c.text.empty() && c.text.size() <= kMaxChatBytes;
        return accepted(ok ? std::optional(c) : std::nullopt, f);
    }
    if (type == "bye") return accepted(std::optional(Bye{}), f);
    if (type == "nonce") {
        Nonce n;
        const bool ok = f.text("value", n.value) && isHex(n.value, 2 * kNonceBytes);
        return accepted(ok ? std::optional(n) : std::nullopt, f);
    }
    return Why::Bad;
}

std::string encodeClient(const ClientMessage& message) {
    struct Visit {
        Out operator()(const Hello& h) const {
            Out o{{"t", "hello"}, {"v", h.v}, {"code", h.code}, {"name", h.name}, {"want", h.watch ? "watch" : "seat"}};
            // Seat 0 means no choice and is left out, as readHello accepts only 1 to kMaxSeats; an
            // empty token is left out too.
            if (h.seat) o["seat"] = h.seat;
            if (!h.token.empty()) o["token"] = h.token;
            return o;
        }
        Out operator()(const Act& a) const { return {{"t", "act"}, {"seq", a.seq}, {"action", a.action}}; }
        Out operator()(const Chat& c) const { return {{"t", "chat"}, {"text", c.text}}; }
        Out operator()(const Bye&) const { return {{"t", "bye"}}; }
        Out operator()(const Nonce& n) const { return {{"t", "nonce"}, {"value", n.value}}; }
    };
    return dump(std::visit(Visit{}, message));
}

std::string_view ownerText(Owner owner) {
    switch (owner) {
        case Owner::Local: return "local";
        case Owner::Cpu: return "cpu";
        case Owner::Remote: return "remote";
    }
    return "local";
}

std::string_view stateText(SeatState state) {
    switch (state) {
        case SeatState::Waiting: return "waiting";
        case SeatState::Connected: return "connected";
        case SeatState::Dropped: return "dropped";
        case SeatState::Computer: return "computer";
    }
    return "waiting";
}

namespace {

// A seat's fields, after those already in `o`.
Out seatObject(const SeatLine& s, Out o = Out::object()) {
    o["seat"] = s.seat;
    o["name"] = s.name;
    o["owner"] = ownerText(s.owner);
    if (s.owner == Owner::Remote) o["state"] = stateText(s.state);
    return o;
}

}  // namespace

std::string encodeWelcome(int seat, std::string_view token, std::string_view commit) {
    return dump({{"t", "welcome"}, {"seat", seat}, {"token", token}, {"commit", commit}});
}

std::string encodeSnapshot(int64_t seq, const std::vector<SeatLine>& seats, const json& game) {
    Out lines = Out::array();
    for (const SeatLine& s : seats) lines.push_back(seatObject(s));
    return dump({{"t", "snapshot"}, {"seq", seq}, {"seats", lines}, {"game", game}});
}

std::string encodeDid(int64_t seq, int seat, std::string_view action, const json& view) {
    return dump({{"t", "did"}, {"seq", seq}, {"seat", seat}, {"action", action}, {"view", view}});
}

std::string encodeRefused(Why why) { return dump({{"t", "refused"}, {"why", whyText(why)}}); }

std::string encodeSeat(const SeatLine& seat) {
    // "t" is already in the object passed in, so it goes out ahead of the seat's fields.
    return dump(seatObject(seat, {{"t", "seat"}}));
}

std::string encodeChat(std::string_view from, std::string_view text) {
    return dump({{"t", "chat"}, {"from", from}, {"text", text}});
}

std::string encodeEnd(uint64_t seed, std::string_view salt, const std::vector<std::string>& nonces,
                      std::string_view record) {
    // The seed goes as decimal text, the form commitText hashes; as a JSON number, a reader that
    // holds numbers as doubles would lose digits above 2^53. The record goes in base64 because
    // dump would replace any bytes that are not UTF-8.
    return dump({{"t", "end"},
                 {"seed", std::to_string(seed)},
                 {"salt", salt},
                 {"nonces", nonces},
                 {"record", base64Encode(record)}});
}

}  // namespace tw::net
