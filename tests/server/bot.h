// A small client for the tests: it keeps the copy of the game that the host's messages give,
// checks the dice at the end, and, when it has a seat, plays it.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

#include "files/digest.h"
#include "net/game_view.h"
#include "net/secret.h"

namespace tw::test {

struct Bot {
    using json = nlohmann::json;
    std::string name;
    bool watch = false;
    std::string token;  // to take a seat back
    bool staleOnce = false;  // its first move goes first with a passed seq
    bool plays = true;       // else it only keeps its copy
    std::string fixedNonce;  // sent in place of a random one

    int seat = -1;  // from the welcome
    std::string commit, nonce;
    int64_t seq = -1, actedAt = -1;
    json game = json::object();
    std::vector<std::string> refused;
    std::vector<std::string> chats;  // "FROM: TEXT"
    std::map<int, std::string> states;  // each seat's last `seat` state
    std::map<int, std::vector<std::string>> stateLog;  // and all it went through
    int dids = 0;
    json end;

    std::string hello(const std::string& code) const {
        json h = {{"t", "hello"}, {"v", 1}, {"code", code}, {"name", name}, {"want", watch ? "watch" : "seat"}};
        if (!token.empty()) h["token"] = token;
        return h.dump();
    }

    // The messages to answer `text` with.
    std::vector<std::string> handle(const std::string& text) {
        const json m = json::parse(text);
        const std::string t = m.at("t");
        std::vector<std::string> out;
        if (t == "welcome") {
            seat = m["seat"];
            token = m["token"];
            commit = m["commit"];
            if (seat > 0 && nonce.empty()) {
                nonce = fixedNonce.empty() ? toHex(net::secureBytes(16)) : fixedNonce;
                out.push_back(json{{"t", "nonce"}, {"value", nonce}}.dump());
            }
        } else if (t == "snapshot") {
            seq = m["seq"];
            game = m["game"];
            for (const json& s : m["seats"])
                if (s.contains("state")) states[s["seat"]] = s["state"];
        } else if (t == "did") {
            seq = m["seq"];
            net::applyView(game, m["view"]);
            ++dids;
        } else if (t == "seat") {
            states[m["seat"]] = m["state"];
            stateLog[m["seat"]].push_back(m["state"]);
        } else if (t == "refused") {
            refused.push_back(m["why"]);
        } else if (t == "chat") {
            chats.push_back(m["from"].get<std::string>() + ": " + m["text"].get<std::string>());
        } else if (t == "end") {
            end = m;
        }
        if (const std::string move = nextMove(); !move.empty() && seq != actedAt) {
            actedAt = seq;
            if (staleOnce) out.push_back(act(seq - 1, move));
            staleOnce = false;
            out.push_back(act(seq, move));
        }
        return out;
    }

    static std::string act(int64_t seq, const std::string& action) {
        return json{{"t", "act"}, {"seq", seq}, {"action", action}}.dump();
    }

    // What its seat would do now, or "".
    std::string nextMove() const {
        if (!plays || seat <= 0 || !game.contains("seats") || !end.is_null()) return "";
        const json& prompt = game["prompt"];
        const bool mine = game["current"] == seat;
        if (!prompt.is_null()) return mine ? "answer " + prompt["kind"].get<std::string>() : "";
        if (game["phase"] == "waiting")
            return game["go"]["kind"] == "turn" && game["go"]["seat"] == seat ? "go" : "";
        if (!mine || game["movesLeft"] <= 0) return "";
        for (size_t b = 0; b < game["lit"].size(); ++b)
            if (game["lit"][b]) return "step " + std::to_string(b + 1);
        return "";
    }

    // The money of each seat as this copy has it.
    std::vector<int> money() const {
        std::vector<int> out;
        for (const json& s : game["seats"]) out.push_back(s["money"]);
        return out;
    }
};

}  // namespace tw::test
