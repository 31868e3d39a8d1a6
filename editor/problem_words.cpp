/*
 * Puts file errors, stage problems and stage warnings into translated sentences. The three
 * functions at the end are the way in, and each passes its record to a static method of
 * ProblemWords, which picks a sentence by the record's kind. Errors and problems share field,
 * range and outside, so the same fault reads alike whether it was met in a file or in a stage.
 * Nothing is stored between calls, but the texts are looked up on each call, so they follow the
 * translators installed at that moment.
 */
#include "editor/problem_words.h"

#include <QCoreApplication>
#include <QStringList>

#include "files/cp932.h"

namespace tw::editor {
namespace {

// A class rather than free functions, because Q_DECLARE_TR_FUNCTIONS gives tr its context.
// Translations are filed under that name, so renaming it there loses them until the translation
// files follow.
class ProblemWords {
    Q_DECLARE_TR_FUNCTIONS(ProblemWords)

public:
    static QString point(GridPoint p) { return tr("(%1, %2)").arg(p.x).arg(p.y); }

    // Builds the phrase from the inside out: the name, then its square, then the axis. Exit with
    // index 2, square (4, 7) and axis X becomes "exit 2", then "exit 2 of square (4, 7)", then
    // "exit 2 of square (4, 7) (x)".
    static QString field(const Field& f) {
        // Seats count from 0 in the record and from 1 in the text. Exits and warp targets below
        // use the index unshifted.
        const int player = f.index + 1;
        QString name;
        // There is no default, so a compiler that checks enum switches can point out a new
        // FieldName without words. Until it has some, its name is empty.
        switch (f.name) {
        case FieldName::BoardWidth: name = tr("stage width"); break;
        case FieldName::BoardHeight: name = tr("stage height"); break;
        case FieldName::StageSeats: name = tr("number of players"); break;
        case FieldName::StageTitle: name = tr("stage title"); break;
        case FieldName::StartPosition: name = tr("start square of player %1").arg(player); break;
        // The first arg fills %1, the pair, though %2 stands before it in the sentence: index 0
        // and part 2 give "value 2 of pair 1".
        case FieldName::StagePair: name = tr("value %2 of pair %1").arg(f.index + 1).arg(f.part); break;
        case FieldName::Kind: name = tr("kind"); break;
        case FieldName::Sign: name = tr("sign"); break;
        case FieldName::Amount: name = tr("amount"); break;
        case FieldName::ExitCount: name = tr("number of exits"); break;
        case FieldName::WarpCount: name = tr("number of warp targets"); break;
        case FieldName::Exit: name = tr("exit %1").arg(f.index); break;
        case FieldName::WarpTarget: name = tr("warp target %1").arg(f.index); break;
        case FieldName::AmountMode: name = tr("amount mode"); break;
        case FieldName::PaymentMode: name = tr("payment mode"); break;
        case FieldName::SettleAmounts: name = tr("settled amounts"); break;
        case FieldName::TurnLimit: name = tr("round limit"); break;
        case FieldName::AmountStep: name = tr("amount step"); break;
        case FieldName::SeatCount: name = tr("players in the game"); break;
        case FieldName::MaxAmount: name = tr("highest amount"); break;
        case FieldName::MinAmount: name = tr("lowest amount"); break;
        case FieldName::SeatName: name = tr("name of player %1").arg(player); break;
        case FieldName::Controller: name = tr("controller of player %1").arg(player); break;
        case FieldName::Money: name = tr("money of player %1").arg(player); break;
        case FieldName::Pos: name = tr("square of player %1").arg(player); break;
        case FieldName::PrevPos: name = tr("previous square of player %1").arg(player); break;
        case FieldName::MovesLeft: name = tr("steps left"); break;
        case FieldName::CurrentSeat: name = tr("player to move"); break;
        case FieldName::TurnNumber: name = tr("round"); break;
        case FieldName::Phase: name = tr("phase"); break;
        case FieldName::CaptionBase: name = tr("window title"); break;
        }
        if (f.square) name = tr("%1 of square %2").arg(name, point(*f.square));
        if (f.axis == Axis::X) name = tr("%1 (x)").arg(name);
        if (f.axis == Axis::Y) name = tr("%1 (y)").arg(name);
        return name;
    }

    static QString outside(const QString& field, GridPoint p, int width, int height) {
        // The first call fills %1 and %2 together, and the next two fill the lowest places left:
        // "exit 1 of square (3, 0): (3, -1) is outside the 20x15 stage".
        return tr("%1: %2 is outside the %3x%4 stage").arg(field, point(p)).arg(width).arg(height);
    }

    // The value is text because reason passes it as the file had it. All four places are filled in
    // a single call, so a value that itself holds "%3" is shown as it is and not filled in.
    static QString range(const QString& field, const QString& value, long long lo, long long hi) {
        return tr("%1: %2 is outside %3..%4").arg(field, value, QString::number(lo), QString::number(hi));
    }

    // Tells the cause alone; fileError puts the file and line before it.
    static QString reason(const FileError& e) {
        const QString field = ProblemWords::field(e.field);
        const QString value = QString::fromStdString(e.value);
        // Uses the number kept in the error and not the current errno, which later calls may have
        // changed.
        const QString system = qt_error_string(e.errorNumber);
        switch (e.kind) {
        case FileErrorKind::NotRegular: return tr("not a regular file");
        case FileErrorKind::CannotOpen: return tr("cannot open the file: %1").arg(system);
        case FileErrorKind::CannotRead: return tr("cannot read the file: %1").arg(system);
        // Shifting by 20 turns bytes into whole MiB, rounded down: 16777216 gives 16.
        case FileErrorKind::TooLarge: return tr("larger than %1 MiB; no stage file is that large").arg(kMaxFileBytes >> 20);
        case FileErrorKind::FileEnds: return tr("the file ends where the %1 belongs").arg(field);
        case FileErrorKind::Unclosed: return tr("%1: broken quote: %2 has no closing quote on its line").arg(field, value);
        case FileErrorKind::TextAfterQuote:
            return tr("%1: broken quote: %2 has text after its closing quote").arg(field, value);
        case FileErrorKind::EmptyValue: return tr("%1: an empty value where a number belongs").arg(field);
        case FileErrorKind::TextForNumber: return tr("%1: %2 is text where a number belongs").arg(field, value);
        case FileErrorKind::OutOfRange: return range(field, value, e.lo, e.hi);
        case FileErrorKind::DoesNotFit:
            // The limits come from the error, not from the bits: 70000 in a 16-bit value reads
            // "70000 does not fit in a 16-bit value (-32768..32767)" when lo and hi say so.
            return tr("%1: %2 does not fit in a %3-bit value (%4..%5)").arg(field, value, QString::number(e.bits), QString::number(e.lo), QString::number(e.hi));
        case FileErrorKind::OffStage: return outside(field, e.point, e.boardWidth, e.boardHeight);
        case FileErrorKind::TooLong:
            return tr("%1: the text is too long: %2 bytes of Shift-JIS, at most %3").arg(field).arg(e.bytes).arg(kMaxTextBytes);
        // Shown as hex because these bytes cannot be decoded. For NoShiftJisCode the same member
        // holds text, which is read as UTF-8 and shown as it is.
        case FileErrorKind::NotShiftJis: return tr("%1: the bytes %2 are not Shift-JIS").arg(field, hexBytes(e.bad));
        case FileErrorKind::NotAMark:
            return tr("not a mark of an intended warning: %1 (a kind, then the square's x and y)").arg(value);
        case FileErrorKind::LongLine: return tr("the line is too long: %1 bytes, at most %2").arg(e.bytes).arg(kMaxTextBytes);
        case FileErrorKind::LineBreak: return tr("%1: a line break cannot be written in a stage file").arg(field);
        case FileErrorKind::NoShiftJisCode:
            return tr("%1: \"%2\" has no Shift-JIS code").arg(field, QString::fromStdString(e.bad));
        case FileErrorKind::OthersLink:
            return tr("the link %1 is another user's, in a sticky folder that all may write")
                .arg(QString::fromStdString(e.path));
        case FileErrorKind::LinkLoop: return tr("too many levels of symbolic links");
        case FileErrorKind::MayNotWrite: return tr("the file may not be written: %1").arg(system);
        case FileErrorKind::IsInput: return tr("the file is %1, which is being read").arg(QString::fromStdString(e.path));
        case FileErrorKind::Busy: return tr("another save of this file is under way");
        case FileErrorKind::CannotCreate:
            return tr("cannot create a new file in the folder %1: %2").arg(QString::fromStdString(e.path), system);
        case FileErrorKind::TempInTheWay:
            // An error number of 0 means that no system call failed, so there is no system message
            // to add.
            if (e.errorNumber == 0) return tr("%1 stands where the temporary file goes").arg(QString::fromStdString(e.path));
            return tr("%1 stands where the temporary file goes and cannot be removed: %2")
                .arg(QString::fromStdString(e.path), system);
        case FileErrorKind::CannotWrite: return tr("cannot write the file: %1").arg(system);
        case FileErrorKind::CannotSync: return tr("cannot write the file to the disk: %1").arg(system);
        case FileErrorKind::CannotReplace: return tr("cannot replace the file: %1").arg(system);
        case FileErrorKind::LinkOutside:
            return tr("the link leads out of the stage's folder, to %1").arg(QString::fromStdString(e.path));
        case FileErrorKind::DanglingLink: return tr("the link leads to no file");
        }
        // Reached only for a kind without a case above; the empty text then leaves fileError with
        // just the file and line.
        return {};
    }

    static QString hexBytes(const std::string& bytes) {
        QStringList out;
        // The unsigned char matters: a signed 0x83 would widen to a negative int and print as
        // FFFFFF83. The bytes 0x83 0x0A give "83 0A".
        for (unsigned char c : bytes) out << QString::asprintf("%02X", c);
        return out.join(' ');
    }

    static QString fileError(const FileError& e) {
        const QString file = QString::fromStdString(e.file);
        // An error without a file gives the bare reason, and a line of 0 or less means that the
        // fault belongs to no particular line.
        if (file.isEmpty()) return reason(e);
        // The line goes in as text so that one call fills all three places; a file name with a
        // "%2" in it would otherwise swallow the next argument.
        if (e.line > 0) return tr("%1, line %2:\n%3").arg(file, QString::number(e.line), reason(e));
        return tr("%1:\n%2").arg(file, reason(e));
    }

    static QString problem(const StageProblem& p) {
        const QString field = ProblemWords::field(p.field);
        switch (p.kind) {
        // Here the value is a number from the stage and not text from a file, so it is converted
        // for range.
        case StageProblemKind::OutOfRange: return range(field, QString::number(p.value), p.lo, p.hi);
        case StageProblemKind::OffStage: return outside(field, p.point, p.boardWidth, p.boardHeight);
        }
        return {};
    }

    static QString warning(const StageWarning& w) {
        const QString square = point(w.square);
        switch (w.kind) {
        case WarningKind::Unreached:
            // The count includes the named square, so 1 means that it stands alone and 4 reads as
            // the square and 3 touching it.
            if (w.count == 1) return tr("Square %1 is on the track, but no player's piece ever reaches it.").arg(square);
            return tr("Square %1 and %n square(s) touching it are on the track, but no player's piece ever reaches "
                      "them.", "", w.count - 1).arg(square);
        case WarningKind::DeadEnd: {
            // The list must hold at least one square, since front on an empty vector is undefined.
            QString list = point(w.cameFrom.front());
            // Each turn wraps the list so far, with "or" before the last square: three squares
            // give "(1, 2), (3, 2) or (2, 1)". Both joints go through tr, so a translation can
            // choose its own.
            for (size_t k = 1; k < w.cameFrom.size(); ++k)
                list = (k + 1 == w.cameFrom.size() ? tr("%1 or %2") : tr("%1, %2")).arg(list, point(w.cameFrom[k]));
            QString text = tr("Square %1 offers no allowed step to a piece that came from %2, so a walk ends there "
                              "early.").arg(square, list);
            // Even the space between the two sentences is translatable, for languages that set
            // none there.
            if (w.startsHere)
                text = tr("%1 %2", "one sentence after another").arg(text, tr("A piece starts here as if it came from (0, 0)."));
            return text;
        }
        case WarningKind::DeadWarp:
            return tr("The warp on square %1 sends pieces to %2, where a piece that came from the warp has no "
                      "allowed step.").arg(square, point(w.to));
        // The step and the warp have whole sentences of their own, so that a translator need not
        // fit a word into a shared frame. Both take the same four values in the same order.
        case WarningKind::OneWayStep:
            return tr("The step from square %1 to %2 is a one-way join: a piece that takes it stays within %3 squares "
                      "and can no longer reach %4.").arg(square, point(w.to)).arg(w.squares).arg(point(w.lost));
        case WarningKind::OneWayWarp:
            return tr("The warp from square %1 to %2 is a one-way join: a piece that takes it stays within %3 squares "
                      "and can no longer reach %4.").arg(square, point(w.to)).arg(w.squares).arg(point(w.lost));
        // Seats count from 0: seat 2 is player 3.
        case WarningKind::NoMoneySquares: return tr("Player %1 owns no money square.").arg(w.seat + 1);
        case WarningKind::Lopsided:
            return tr("Player %1 owns %2 plus and %3 minus squares, lopsided by more than %4.")
                .arg(w.seat + 1)
                .arg(w.plus)
                .arg(w.minus)
                .arg(w.allowed);
        case WarningKind::GroundExits:
            // tr puts the count in for %n and picks the plural form; arg then fills %1 with the
            // square.
            return tr("Square %1 is Ground, off the track, but keeps %n exit(s).", "", w.count).arg(square);
        case WarningKind::IdleMoney:
            return tr("Player %1 is not in play but owns %n money square(s).", "", w.count).arg(w.seat + 1);
        case WarningKind::FarExit:
            return tr("Square %1 has an exit to %2, which is not one of the four squares beside it.")
                .arg(square, point(w.to));
        }
        return {};
    }
};

}  // namespace

// ProblemWords is local to this source, so these three are what the rest of the editor can call.
QString fileErrorText(const FileError& e) { return ProblemWords::fileError(e); }
QString problemText(const StageProblem& p) { return ProblemWords::problem(p); }
QString warningText(const StageWarning& w) { return ProblemWords::warning(w); }

}  // namespace tw::editor
