/*
 * Turns a FileError into the text of a message. fileErrorText() puts the caller's line first, then
 * the place (file and line) and the reason. The reason is chosen by the kind of error, and where a
 * value of the file is concerned it starts with the words for that field. The wording goes through
 * tr(), and nothing is kept between calls.
 */
#include "ui/file_words.h"

#include <QCoreApplication>

#include "files/cp932.h"

namespace tw::ui {
namespace {

// Q_DECLARE_TR_FUNCTIONS gives the class a static tr() with the context FileWords without making
// it a QObject. The Japanese literals are the keys a translation is looked up by, so changing one
// loses its translation until the translation file follows.
class FileWords {
    Q_DECLARE_TR_FUNCTIONS(FileWords)

public:
    // The words for one value of a file. index counts from 0, so a seat with index 0 is shown as
    // player 1, while exits and warp targets show their index as it stands. A name that no case
    // matches stays empty.
    static QString field(const Field& f) {
        const int seat = f.index + 1;
        QString name;
        switch (f.name) {
        case FieldName::BoardWidth: name = tr("ｽﾃｰｼﾞの横幅"); break;
        case FieldName::BoardHeight: name = tr("ｽﾃｰｼﾞの縦幅"); break;
        case FieldName::StageSeats: name = tr("ｽﾃｰｼﾞの人数"); break;
        case FieldName::StageTitle: name = tr("ｽﾃｰｼﾞのﾀｲﾄﾙ"); break;
        case FieldName::StartPosition: name = tr("ﾌﾟﾚｲﾔｰ %1 のｽﾀｰﾄ位置").arg(seat); break;
        // Only the pair's index is shifted: index 1 with part 2 reads as the second value of pair
        // 2.
        case FieldName::StagePair: name = tr("ﾍﾟｱ %1 の %2 番目の値").arg(f.index + 1).arg(f.part); break;
        case FieldName::Kind: name = tr("種類"); break;
        case FieldName::Sign: name = tr("符号"); break;
        case FieldName::Amount: name = tr("金額"); break;
        case FieldName::ExitCount: name = tr("出口の数"); break;
        case FieldName::WarpCount: name = tr("ﾜｰﾌﾟ先の数"); break;
        case FieldName::Exit: name = tr("出口 %1").arg(f.index); break;
        case FieldName::WarpTarget: name = tr("ﾜｰﾌﾟ先 %1").arg(f.index); break;
        case FieldName::AmountMode: name = tr("ﾏｽの金額"); break;
        case FieldName::PaymentMode: name = tr("お金の授受"); break;
        case FieldName::SettleAmounts: name = tr("金額の定着"); break;
        case FieldName::TurnLimit: name = tr("ﾀｰﾝの制限"); break;
        case FieldName::AmountStep: name = tr("金額の変化の割合"); break;
        case FieldName::SeatCount: name = tr("ﾌﾟﾚｲﾔｰの人数"); break;
        case FieldName::MaxAmount: name = tr("最高額"); break;
        case FieldName::MinAmount: name = tr("最低額"); break;
        case FieldName::SeatName: name = tr("ﾌﾟﾚｲﾔｰ %1 の名前").arg(seat); break;
        case FieldName::Controller: name = tr("ﾌﾟﾚｲﾔｰ %1 の担当").arg(seat); break;
        case FieldName::Money: name = tr("ﾌﾟﾚｲﾔｰ %1 の所持金").arg(seat); break;
        case FieldName::Pos: name = tr("ﾌﾟﾚｲﾔｰ %1 の位置").arg(seat); break;
        case FieldName::PrevPos: name = tr("ﾌﾟﾚｲﾔｰ %1 の前の位置").arg(seat); break;
        case FieldName::MovesLeft: name = tr("残りの歩数"); break;
        case FieldName::CurrentSeat: name = tr("手番のﾌﾟﾚｲﾔｰ"); break;
        case FieldName::TurnNumber: name = tr("ﾀｰﾝ"); break;
        case FieldName::Phase: name = tr("ﾀｰﾝの段階"); break;
        case FieldName::CaptionBase: name = tr("ｳｨﾝﾄﾞｳのﾀｲﾄﾙ"); break;
        }
        // The square is put in front first and the axis then follows the whole. Exit with index 1
        // on square (3, 4) and axis X becomes "ﾏｽ (3, 4) の出口 1 (x)".
        if (f.square) name = tr("ﾏｽ (%1, %2) の%3").arg(f.square->x).arg(f.square->y).arg(name);
        if (f.axis == Axis::X) name = tr("%1 (x)").arg(name);
        if (f.axis == Axis::Y) name = tr("%1 (y)").arg(name);
        return name;
    }

    // The three strings below are made for every error, though a given kind uses only some of
    // them; system means something only for the kinds that carry an error number.
    static QString reason(const FileError& e) {
        const QString field = FileWords::field(e.field);
        const QString value = QString::fromStdString(e.value);
        const QString system = qt_error_string(e.errorNumber);
        switch (e.kind) {
        case FileErrorKind::NotRegular: return tr("通常のﾌｧｲﾙではありません");
        case FileErrorKind::CannotOpen: return tr("ﾌｧｲﾙを開けません (%1)").arg(system);
        case FileErrorKind::CannotRead: return tr("ﾌｧｲﾙを読めません (%1)").arg(system);
        // Shifting right by 20 divides by 1048576, which turns bytes into whole MiB.
        case FileErrorKind::TooLarge: return tr("ﾌｧｲﾙが %1 MiB を超えています").arg(kMaxFileBytes >> 20);
        case FileErrorKind::FileEnds: return tr("%1 の前でﾌｧｲﾙが終わっています").arg(field);
        // field and value go in with one arg() call, which fills both places at once. With chained
        // calls, a "%2" inside text taken from the file would itself be taken for a place to fill.
        // The cases below that insert file text or paths beside another string do the same.
        case FileErrorKind::Unclosed: return tr("%1: %2 の引用符がその行で閉じていません").arg(field, value);
        case FileErrorKind::TextAfterQuote: return tr("%1: %2 の閉じた引用符の後に文字があります").arg(field, value);
        case FileErrorKind::EmptyValue: return tr("%1: 数値が空です").arg(field);
        case FileErrorKind::TextForNumber: return tr("%1: %2 は数値ではありません").arg(field, value);
        case FileErrorKind::OutOfRange:
            // The numbers are made strings first because the arg() that fills several places at
            // once takes strings.
            return tr("%1: %2 は %3 から %4 までの範囲にありません").arg(field, value, QString::number(e.lo), QString::number(e.hi));
        case FileErrorKind::DoesNotFit:
            return tr("%1: %2 は %3 ﾋﾞｯﾄに収まりません (%4 から %5 まで)").arg(field, value, QString::number(e.bits), QString::number(e.lo), QString::number(e.hi));
        case FileErrorKind::OffStage:
            return tr("%1: (%2, %3) は %4×%5 のｽﾃｰｼﾞの外です")
                .arg(field)
                .arg(e.point.x)
                .arg(e.point.y)
                .arg(e.boardWidth)
                .arg(e.boardHeight);
        case FileErrorKind::TooLong:
            return tr("%1: 文字が長すぎます (Shift-JIS で %2 ﾊﾞｲﾄ、%3 ﾊﾞｲﾄまで)").arg(field).arg(e.bytes).arg(kMaxTextBytes);
        case FileErrorKind::NotShiftJis:
            // Here bad holds raw bytes that are no text, so they are shown in hex; for
            // NoShiftJisCode it is read as UTF-8 and shown as the character itself.
            return tr("%1: ﾊﾞｲﾄ %2 は Shift-JIS の文字ではありません").arg(field, hexBytes(e.bad));
        case FileErrorKind::NotAMark: return tr("%1 は意図した警告の印ではありません").arg(value);
        case FileErrorKind::LongLine: return tr("行が長すぎます (%1 ﾊﾞｲﾄ、%2 ﾊﾞｲﾄまで)").arg(e.bytes).arg(kMaxTextBytes);
        case FileErrorKind::LineBreak: return tr("%1: 改行はﾌｧｲﾙに書けません").arg(field);
        case FileErrorKind::NoShiftJisCode:
            return tr("%1: 「%2」は Shift-JIS にない文字です").arg(field, QString::fromStdString(e.bad));
        case FileErrorKind::OthersLink:
            return tr("ﾘﾝｸ %1 は、誰でも書き込めるｽﾃｨｯｷｰﾌｫﾙﾀﾞにある他のﾕｰｻﾞｰのﾘﾝｸです").arg(QString::fromStdString(e.path));
        case FileErrorKind::LinkLoop: return tr("ｼﾝﾎﾞﾘｯｸﾘﾝｸが多すぎます");
        case FileErrorKind::MayNotWrite: return tr("このﾌｧｲﾙには書き込めません (%1)").arg(system);
        case FileErrorKind::IsInput: return tr("このﾌｧｲﾙは読んでいる %1 です").arg(QString::fromStdString(e.path));
        case FileErrorKind::Busy: return tr("このﾌｧｲﾙには別の保存が進んでいます");
        case FileErrorKind::CannotCreate:
            return tr("ﾌｫﾙﾀﾞ %1 に新しいﾌｧｲﾙを作れません (%2)").arg(QString::fromStdString(e.path), system);
        case FileErrorKind::TempInTheWay:
            // An error number of 0 means there is no system reason to give, so the shorter
            // sentence is used.
            if (e.errorNumber == 0) return tr("一時ﾌｧｲﾙの場所に %1 があります").arg(QString::fromStdString(e.path));
            return tr("一時ﾌｧｲﾙの場所に %1 があり、消せません (%2)").arg(QString::fromStdString(e.path), system);
        case FileErrorKind::CannotWrite: return tr("ﾌｧｲﾙに書き込めません (%1)").arg(system);
        case FileErrorKind::CannotSync: return tr("ﾌｧｲﾙをﾃﾞｨｽｸに書き込めません (%1)").arg(system);
        case FileErrorKind::CannotReplace: return tr("ﾌｧｲﾙを置き換えられません (%1)").arg(system);
        case FileErrorKind::LinkOutside:
            return tr("ﾘﾝｸがｽﾃｰｼﾞのﾌｫﾙﾀﾞの外 %1 を指しています").arg(QString::fromStdString(e.path));
        case FileErrorKind::DanglingLink: return tr("ﾘﾝｸの先にﾌｧｲﾙがありません");
        }
        // Reached only with a kind outside the cases above; the message then ends in an empty
        // line.
        return {};
    }

    // Two hex digits for each byte, parted by spaces: the bytes 0x82 and 0x0A give "82 0A". The
    // loop variable is unsigned because a negative char would be widened to an int and print as
    // FFFFFF82.
    static QString hexBytes(const std::string& bytes) {
        QStringList out;
        for (unsigned char c : bytes) out << QString::asprintf("%02X", c);
        return out.join(' ');
    }

    // A line number of 0 or less means the error belongs to the whole file, and the path stands
    // alone.
    static QString place(const FileError& e) {
        const QString file = QString::fromStdString(e.file);
        return e.line > 0 ? tr("%1 の %2 行目").arg(file, QString::number(e.line)) : file;
    }
};

}  // namespace

// An error without a file name gives two lines instead of three, so no empty line stands between
// what failed and why.
QString fileErrorText(const QString& what, const FileError& e) {
    if (e.file.empty()) return what + "\n" + FileWords::reason(e);
    return what + "\n" + FileWords::place(e) + "\n" + FileWords::reason(e);
}

}  // namespace tw::ui
