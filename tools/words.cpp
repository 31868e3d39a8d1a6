/*
 * Turns file errors, stage problems and stage warnings into the English sentences the tool prints.
 * Each inEnglish overload picks a sentence by the kind of its argument and fills it in with the
 * small helpers for points, squares, seats and ranges. File errors take one step more: reason()
 * gives the bare sentence, then inEnglish puts "cannot save" and the file and line in front.
 * Fields are named by fieldName() for errors and problems alike, so both call a field the same.
 * There is no shared state; the functions build new strings from their arguments.
 */
#include "words.h"

#include <cstdio>
#include <cstring>

#include "files/cp932.h"

namespace tw {
namespace {

// Appended piece by piece: g++ 12 at -O3 warns wrongly on "(" + std::to_string(...).
std::string pointText(GridPoint p) {
    std::string out = "(";
    out.append(std::to_string(p.x)).append(", ").append(std::to_string(p.y)).append(")");
    return out;
}

std::string squareName(GridPoint p) { return "square " + pointText(p); }
// Seats are counted from 1, as the game names its players.
std::string seatName(int seat) { return "seat " + std::to_string(seat + 1); }

// The switch gives the bare name, then the square goes in front and the axis behind. A warp target
// with index 0 on square (3, 4), axis X, comes out as "square (3, 4) warp target 0 x".
std::string fieldName(const Field& f) {
    // Index 0 with "money" gives "seat 1 money", as seats are counted from 1. The slot helper
    // below prints its index unchanged, so exits and warp targets are counted from 0.
    const auto seat = [&](const char* what) { return seatName(f.index) + " " + what; };
    const auto slot = [&](const char* what) { return std::string(what) + " " + std::to_string(f.index); };
    std::string name;
    // There is no default label, which lets a compiler warn when a new FieldName has no case.
    // Without a case the name would be empty.
    switch (f.name) {
    case FieldName::BoardWidth: name = "boardWidth"; break;
    case FieldName::BoardHeight: name = "boardHeight"; break;
    case FieldName::StageSeats: name = "stageSeats"; break;
    case FieldName::StageTitle: name = "stageTitle"; break;
    case FieldName::StartPosition: name = "startPositions " + seatName(f.index); break;
    case FieldName::StagePair: name = "stagePairs " + std::to_string(f.index) + " value " + std::to_string(f.part); break;
    case FieldName::Kind: name = "kind"; break;
    case FieldName::Sign: name = "sign"; break;
    case FieldName::Amount: name = "amount"; break;
    case FieldName::ExitCount: name = "exitCount"; break;
    case FieldName::WarpCount: name = "warpCount"; break;
    case FieldName::Exit: name = slot("exit"); break;
    case FieldName::WarpTarget: name = slot("warp target"); break;
    case FieldName::AmountMode: name = "amountMode"; break;
    case FieldName::PaymentMode: name = "paymentMode"; break;
    case FieldName::SettleAmounts: name = "settleAmounts"; break;
    case FieldName::TurnLimit: name = "turnLimit"; break;
    case FieldName::AmountStep: name = "amountStep"; break;
    case FieldName::SeatCount: name = "seatCount"; break;
    case FieldName::MaxAmount: name = "maxAmount"; break;
    case FieldName::MinAmount: name = "minAmount"; break;
    case FieldName::SeatName: name = seat("name"); break;
    case FieldName::Controller: name = seat("controller"); break;
    case FieldName::Money: name = seat("money"); break;
    case FieldName::Pos: name = seat("pos"); break;
    case FieldName::PrevPos: name = seat("prevPos"); break;
    case FieldName::MovesLeft: name = "movesLeft"; break;
    case FieldName::CurrentSeat: name = "currentSeat"; break;
    case FieldName::TurnNumber: name = "turnNumber"; break;
    case FieldName::Phase: name = "phase"; break;
    case FieldName::CaptionBase: name = "captionBase"; break;
    }
    // Works for any field that has a square, so the cases above need not mention it.
    if (f.square) name = squareName(*f.square) + " " + name;
    if (f.axis == Axis::X) name += " x";
    if (f.axis == Axis::Y) name += " y";
    return name;
}

std::string range(long long lo, long long hi) { return std::to_string(lo) + ".." + std::to_string(hi); }

std::string outside(GridPoint p, int16_t width, int16_t height) {
    return pointText(p) + " is outside the " + std::to_string(width) + "x" + std::to_string(height) + " stage";
}

// Bytes are shown as two-digit hex with spaces between, such as "83 5C". The loop variable is
// unsigned because a plain char may be signed, and 0x83 would then print as FFFFFF83.
std::string hexBytes(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%s%02X", out.empty() ? "" : " ", c);
        out += buf;
    }
    return out;
}

// The sentence without file, line or "cannot save", which inEnglish adds. Which members of the
// error are read depends on its kind: a range uses lo and hi, a link uses path, an off-stage point
// uses the board's size. Whoever creates an error must fill in the members its case reads here.
std::string reason(const FileError& e) {
    const std::string field = fieldName(e.field) + ": ";
    // Built for every kind, though it is used where a system call failed. strerror() may reuse its
    // buffer on a later call, so the text is copied into a string at once.
    const std::string system = std::string(": ") + std::strerror(e.errorNumber);
    switch (e.kind) {
    case FileErrorKind::NotRegular: return "not a regular file";
    case FileErrorKind::CannotOpen: return "cannot open the file" + system;
    case FileErrorKind::CannotRead: return "cannot read the file" + system;
    case FileErrorKind::TooLarge:
        // The shift turns bytes into whole MiB: 4194304 >> 20 is 4. A limit that is not a whole
        // number of MiB would be shown rounded down.
        return "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB; no stage or save file is that large";
    // Uses the field's name without the colon that the field string carries, because the name
    // stands in the middle of the sentence.
    case FileErrorKind::FileEnds: return "the file ends where " + fieldName(e.field) + " belongs";
    case FileErrorKind::Unclosed: return field + "broken quote: " + e.value + " has no closing quote on its line";
    case FileErrorKind::TextAfterQuote: return field + "broken quote: " + e.value + " has text after its closing quote";
    case FileErrorKind::EmptyValue: return field + "an empty value where a number belongs";
    case FileErrorKind::TextForNumber: return field + e.value + " is text where a number belongs";
    case FileErrorKind::OutOfRange: return field + e.value + " is outside " + range(e.lo, e.hi);
    case FileErrorKind::DoesNotFit:
        // Both the width and the range are given, so the reader sees why a number of that size is
        // refused.
        return field + e.value + " does not fit in a " + std::to_string(e.bits) + "-bit field (" + range(e.lo, e.hi) + ")";
    case FileErrorKind::OffStage: return field + outside(e.point, e.boardWidth, e.boardHeight);
    case FileErrorKind::TooLong:
        return field + "the text is too long: " + std::to_string(e.bytes) + " bytes of Shift-JIS, at most " +
               std::to_string(kMaxTextBytes);
    case FileErrorKind::NotShiftJis: return field + "the bytes " + hexBytes(e.bad) + " are not Shift-JIS";
    case FileErrorKind::NotAMark:
        return "not a mark of an intended warning: " + e.value + " (a kind, then the square's x and y)";
    case FileErrorKind::LongLine:
        return "the line is too long: " + std::to_string(e.bytes) + " bytes, at most " + std::to_string(kMaxTextBytes);
    case FileErrorKind::LineBreak: return field + "a line break cannot be written in a save file";
    case FileErrorKind::NoShiftJisCode: return field + "\"" + e.bad + "\" has no Shift-JIS code";
    case FileErrorKind::OthersLink:
        return "the link " + e.path + " is another user's, in a sticky folder that all may write";
    case FileErrorKind::LinkLoop: return "too many levels of symbolic links";
    case FileErrorKind::MayNotWrite: return "the file may not be written" + system;
    case FileErrorKind::IsInput: return "the file is " + e.path + ", which is being read";
    case FileErrorKind::Busy: return "another save of this file is under way";
    case FileErrorKind::CannotCreate: return "cannot create a new file in the folder " + e.path + system;
    case FileErrorKind::TempInTheWay:
        // An errorNumber of 0 leaves out the second half, so no system message is shown where
        // there was no system error.
        return e.path + " stands where the temporary file goes" + (e.errorNumber ? " and cannot be removed" + system : "");
    case FileErrorKind::CannotWrite: return "cannot write the file" + system;
    case FileErrorKind::CannotSync: return "cannot write the file to the disk" + system;
    case FileErrorKind::CannotReplace: return "cannot replace the file" + system;
    case FileErrorKind::LinkOutside: return "the link leads out of the stage's folder, to " + e.path;
    case FileErrorKind::DanglingLink: return "the link leads to no file";
    }
    // Reached by a kind that has no case above; the message is then empty.
    return {};
}

// The failures of the system calls that write say what could not be done; the rest of a
// save's errors are preceded by "cannot save: ".
bool saysCannot(FileErrorKind kind) {
    // These four sentences already begin with "cannot", so the prefix would say it twice. A new
    // kind for a failed write belongs in this list if its sentence begins the same way.
    return kind == FileErrorKind::CannotCreate || kind == FileErrorKind::CannotWrite ||
           kind == FileErrorKind::CannotSync || kind == FileErrorKind::CannotReplace;
}

}  // namespace

std::string inEnglish(const FileError& e) {
    std::string text = reason(e);
    if (e.saving && !saysCannot(e.kind)) text = "cannot save: " + text;
    if (e.file.empty()) return text;
    if (e.line > 0) return e.file + ":" + std::to_string(e.line) + ": " + text;
    return e.file + ": " + text;
}

// A problem carries no file or line here, so the sentence starts with the field. A boardWidth of
// 200 with limits 1 and 100 would read "boardWidth: 200 is outside 1..100".
std::string inEnglish(const StageProblem& p) {
    const std::string field = fieldName(p.field) + ": ";
    switch (p.kind) {
    case StageProblemKind::OutOfRange: return field + std::to_string(p.value) + " is outside " + range(p.lo, p.hi);
    case StageProblemKind::OffStage: return field + outside(p.point, p.boardWidth, p.boardHeight);
    }
    return {};
}

std::string inEnglish(const StageWarning& w) {
    const std::string square = squareName(w.square);
    switch (w.kind) {
    case WarningKind::Unreached:
        // count includes the named square itself, so 1 means that it stands alone. A count of 3 is
        // told as the square "and 2 squares touching it"; this is why the singular below is chosen
        // at 2.
        if (w.count == 1) return square + " is on the track but no piece of a seat in play ever reaches it";
        return square + " and " + std::to_string(w.count - 1) + (w.count == 2 ? " square" : " squares") +
               " touching it are on the track but no piece of a seat in play ever reaches them";
    // The braces give list a scope of its own; without them the later case labels would jump past
    // its initialization, which C++ does not allow.
    case WarningKind::DeadEnd: {
        std::string list;
        for (size_t k = 0; k < w.cameFrom.size(); ++k) {
            // The comparison picks the separator before the last point: three points read "A, B or
            // C", two read "A or B", and one gets none.
            if (k > 0) list += k + 1 == w.cameFrom.size() ? " or " : ", ";
            list += pointText(w.cameFrom[k]);
        }
        if (w.startsHere) list += " (a piece starts here as if it came from (0, 0))";
        return square + " offers no allowed step to a piece that came from " + list + ", so a walk ends there early";
    }
    case WarningKind::DeadWarp:
        return "warp " + square + " sends pieces to " + pointText(w.to) +
               ", where a piece that came from the warp has no allowed step";
    case WarningKind::OneWayStep:
    // Both kinds share one sentence and differ in its opening words alone.
    case WarningKind::OneWayWarp:
        return std::string(w.kind == WarningKind::OneWayWarp ? "the warp from " : "the step from ") + square + " to " +
               pointText(w.to) + " is a one-way join: a piece that takes it stays within " + std::to_string(w.squares) +
               " squares and can no longer reach " + pointText(w.lost);
    case WarningKind::NoMoneySquares:
        // The kind number of a seat's money squares is its index plus 1, the same number the seat
        // is shown by: index 2 gives "seat 3" and "kind 3".
        return seatName(w.seat) + " owns no money square (kind " + std::to_string(w.seat + 1) + ")";
    case WarningKind::Lopsided:
        return seatName(w.seat) + " owns " + std::to_string(w.plus) + " plus and " + std::to_string(w.minus) +
               " minus squares, lopsided by more than " + std::to_string(w.allowed);
    case WarningKind::GroundExits:
        return square + " is Ground, off the track, but keeps " + std::to_string(w.count) + (w.count == 1 ? " exit" : " exits");
    case WarningKind::IdleMoney:
        return seatName(w.seat) + " is not in play but owns " + std::to_string(w.count) +
               (w.count == 1 ? " money square" : " money squares") + " (kind " + std::to_string(w.seat + 1) + ")";
    case WarningKind::FarExit:
        return square + " has an exit to " + pointText(w.to) + ", which is not one of the four squares beside it";
    }
    return {};
}

}  // namespace tw
