/*
 * Builds the JSON of a game's visible state and lays later changes over an earlier copy. playJson
 * is the base that gameJson and viewJson extend with amounts: gameJson sends every changed square,
 * viewJson only those from the end of the list. applyView replaces whole keys but merges the
 * amounts, and has to keep them in the order amountsJson gives.
 */
#include "net/game_view.h"

#include <map>

#include "files/stage_file.h"
#include "net/base64.h"

namespace tw::net {
namespace {

using nlohmann::json;

json point(GridPoint p) { return json::array({p.x, p.y}); }

std::string_view goText(GoKind k) {
    switch (k) {
    case GoKind::Turn: return "turn";
    case GoKind::Finish: return "finish";
    case GoKind::Resume: return "resume";
    }
    return "turn";
}

// With none of the three prompts pending this is null, not a missing key, so that applyView
// overwrites an earlier prompt.
json promptJson(const Pending& pending) {
    if (const auto* m = std::get_if<MoneyPrompt>(&pending))
        return {{"kind", "money"}, {"lander", m->lander + 1}, {"owner", m->owner + 1}, {"amount", m->amount},
                {"plus", m->plus}, {"ownSquare", m->ownSquare}};
    if (const auto* r = std::get_if<RestPrompt>(&pending)) return {{"kind", "rest"}, {"seat", r->seat + 1}};
    if (const auto* e = std::get_if<EventPrompt>(&pending)) return {{"kind", "event"}, {"event", e->kind}, {"seat", e->seat}};
    return nullptr;
}

// [x, y, amount] for each square, once, in board order.
json amountsJson(const Game& g, const std::vector<size_t>& cells) {
    const GameSession& s = g.session();
    // The map drops repeated cells and sorts by index. Amounts are read from the board as it is
    // now, so a square that changed twice shows its last value.
    std::map<size_t, int32_t> latest;
    for (size_t i : cells) latest[i] = s.board.at(i).amount;
    json out = json::array();
    // A row holds boardWidth + 1 cells: with a width of 10, cell 25 is x 3, y 2.
    const size_t row = size_t(s.boardWidth) + 1;
    for (const auto& [i, amount] : latest) out.push_back({int(i % row), int(i / row), amount});
    return out;
}

}  // namespace

json playJson(const Game& g) {
    const GameSession& s = g.session();
    const GameState& st = g.state();
    json seats = json::array();
    for (int i = 0; i < seatsInPlay(s); ++i) {
        const Player& p = s.players[size_t(i)];
        const Piece& piece = st.pieces[size_t(i)];
        seats.push_back({{"name", p.name}, {"money", p.money}, {"pos", point(p.pos)}, {"resting", p.resting},
                         {"cpu", p.controller == Controller::Cpu}, {"piece", point(piece.square)},
                         {"shown", piece.visible}});
    }
    // Seats and the die are held from 0 and go out counted from 1.
    return {{"seats", seats},
            {"round", st.round},
            {"current", s.currentSeat + 1},
            {"phase", s.phase == Phase::Moving ? "moving" : "waiting"},
            {"movesLeft", s.movesLeft},
            {"go", {{"kind", goText(st.goKind)}, {"seat", st.goSeat + 1}, {"enabled", st.goEnabled}}},
            {"die", st.die + 1},
            {"lit", st.lit},
            {"prompt", promptJson(st.pending)}};
}

std::optional<json> gameJson(const Game& g, const Stage& started) {
    Result<std::string> stage = formatStage(started);
    if (!stage) return std::nullopt;
    json game = playJson(g);
    game["stage"] = base64Encode(stage.value());
    game["amounts"] = amountsJson(g, g.changedAmounts());
    game["fixed"] = g.session().rules.amountMode == AmountMode::Fixed;  // how the board writes 0
    return game;
}

json viewJson(const Game& g, const Action& a, size_t changedBefore) {
    json view = playJson(g);
    const std::vector<size_t>& all = g.changedAmounts();
    // The min keeps the start inside the list if changedBefore is past its end; the view then
    // carries no amounts. With 5 entries and changedBefore 3, entries 3 and 4 go out.
    view["amounts"] = amountsJson(g, std::vector<size_t>(all.begin() + long(std::min(changedBefore, all.size())), all.end()));
    // Read from the game as it stands, so the action must already have been applied.
    if (a.verb == Verb::Step) view["step"] = point(g.current().pos);
    return view;
}

void applyView(json& game, const json& view) {
    for (const auto& [key, value] : view.items()) {
        // A step belongs to one view; kept, it would make the copy differ from gameJson, which has
        // no such key.
        if (key == "step") continue;
        if (key != "amounts") {
            game[key] = value;
            continue;
        }
        json& amounts = game["amounts"];
        for (const json& changed : value) {
            auto same = std::find_if(amounts.begin(), amounts.end(),
                                     [&](const json& a) { return a[0] == changed[0] && a[1] == changed[1]; });
            if (same != amounts.end()) *same = changed;
            else amounts.push_back(changed);
        }
        // By y, then x: the order of rising cell index that the map in amountsJson gives.
        std::sort(amounts.begin(), amounts.end(), [](const json& a, const json& b) {
            return std::pair(a[1].get<int>(), a[0].get<int>()) < std::pair(b[1].get<int>(), b[0].get<int>());
        });
    }
}

}  // namespace tw::net
