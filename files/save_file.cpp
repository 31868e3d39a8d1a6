/*
 * Turns a game session into the bytes of a save file and back. The stage part comes first, through
 * the functions shared with stage files, then the rules, four seats and the state of play. Values
 * carry no names in the file, so writeGame and readGameValues must keep the same order. The stage
 * must also be read first, because the seats' squares are checked against its board.
 */
#include "save_file.h"

#include <cctype>
#include <cstdint>

#include "field_reader.h"
#include "line_writer.h"
#include "replace_file.h"

namespace tw {
namespace {

bool writeGame(LineWriter& w, const GameSession& s) {
    const RuleSettings& u = s.rules;
    w.number(static_cast<int16_t>(u.amountMode));
    // The braced list takes a single element type, so the 32-bit maxAmount and minAmount are
    // written separately below.
    for (long long v : {u.paymentMode, u.settleAmounts, u.turnLimit, u.amountStep, u.seatCount}) w.number(v);
    w.number(u.maxAmount);
    w.number(u.minAmount);
    w.endLine();
    for (int seat = 0; seat < 4; ++seat) {
        const Player& p = s.players[static_cast<size_t>(seat)];
        if (!w.text(p.name, {FieldName::SeatName, {}, seat})) return false;
        w.number(static_cast<int16_t>(p.controller));
        w.number(p.money);
        w.number(p.pos.x);
        w.number(p.pos.y);
        w.number(p.prevPos.x);
        w.number(p.prevPos.y);
        w.endLine();
    }
    w.number(s.movesLeft);
    w.number(s.currentSeat);
    w.number(s.turnNumber);
    w.number(static_cast<int16_t>(s.phase));
    if (!w.text(s.captionBase, {FieldName::CaptionBase})) return false;
    w.endLine();
    return true;
}

bool readGameValues(FieldReader& r, GameSession& s) {
    RuleSettings& u = s.rules;
    // The chain stops at the first failure, which keeps that value's error. seatCount is held to 1
    // to 4 because it bounds the seat checks below.
    if (!r.int16(u.amountMode, {FieldName::AmountMode}) || !r.int16(u.paymentMode, {FieldName::PaymentMode}) ||
        !r.int16(u.settleAmounts, {FieldName::SettleAmounts}) || !r.int16(u.turnLimit, {FieldName::TurnLimit}) ||
        !r.int16(u.amountStep, {FieldName::AmountStep}) || !r.int16(u.seatCount, {FieldName::SeatCount}, 1, 4) ||
        !r.int32(u.maxAmount, {FieldName::MaxAmount}) || !r.int32(u.minAmount, {FieldName::MinAmount}))
        return false;
    for (int seat = 0; seat < 4; ++seat) {
        Player& p = s.players[static_cast<size_t>(seat)];
        auto field = [seat](FieldName name) { return Field{name, {}, seat}; };
        if (!r.text(p.name, field(FieldName::SeatName)) || !r.int16(p.controller, field(FieldName::Controller)) ||
            !r.int32(p.money, field(FieldName::Money)) || !r.point(p.pos, field(FieldName::Pos)))
            return false;
        // Seats beyond seatCount are read but not checked: in a game for two, seats 2 and 3 may
        // stand off the board. The check comes before prevPos is read, which would overwrite the
        // line kept for pos.
        if (seat < u.seatCount && !r.onStage(p.pos, s, field(FieldName::Pos))) return false;
        if (!r.point(p.prevPos, field(FieldName::PrevPos))) return false;
        if (seat < u.seatCount && !r.onStage(p.prevPos, s, field(FieldName::PrevPos))) return false;
    }
    if (!r.int16(s.movesLeft, {FieldName::MovesLeft}, 0, 6)) return false;
    // With two seats, 3 moves left allow currentSeat 0 to 1, and 0 moves left allow -1 to 1.
    int lowestSeat = s.movesLeft > 0 ? 0 : -1;  // -1: saved before the first GO
    return r.int16(s.currentSeat, {FieldName::CurrentSeat}, lowestSeat, u.seatCount - 1) &&
           r.int16(s.turnNumber, {FieldName::TurnNumber}) && r.int16(s.phase, {FieldName::Phase}) &&
           r.text(s.captionBase, {FieldName::CaptionBase});
}

}  // namespace

Result<std::string> formatSave(const GameSession& s) {
    LineWriter w;
    if (!writeStageValues(w, s) || !writeGame(w, s)) return w.error();
    return std::move(w.bytes());
}

std::optional<FileError> saveGame(const GameSession& s, const std::string& path) {
    // A text that cannot be written reaches saveBytes as an error, and the old file is not
    // touched.
    return saveBytes(formatSave(s), path);
}

Result<GameSession> parseSave(std::string_view bytes, const std::string& file) {
    FieldReader r(bytes, file);
    GameSession s;
    if (!readStageValues(r, s) || !readGameValues(r, s)) return r.error();
    return s;
}

Result<GameSession> readSave(const std::string& path) {
    Result<std::string> bytes = readFileBytes(path);
    if (!bytes) return bytes.error();
    return parseSave(bytes.value(), path);
}

bool isSaveFileName(std::string_view path) {
    if (path.size() < 4) return false;
    std::string ext(path.substr(path.size() - 4));
    // The cast keeps bytes above 0x7F from reaching toupper as negative values, which it does not
    // accept.
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext == ".TWV";
}

}  // namespace tw
