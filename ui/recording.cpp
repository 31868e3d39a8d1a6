/*
 * Turns the command line's record options into game windows, either recording to a file or playing
 * one back. recordOptions runs first, since it may move a lone record file out of the line's file
 * list; its paths then suit the two makers. Both makers report a failure on stderr and return
 * null.
 */
#include "ui/recording.h"

#include <QFile>

#include <cstdio>

#include "files/field_reader.h"
#include "ui/file_words.h"

namespace tw::ui {

RecordOptions recordOptions(CommandLine& line) {
    RecordOptions o;
    if (const std::string* v = line.value("--record")) o.record = QFile::decodeName(v->c_str());
    if (const std::string* v = line.value("--replay")) o.replay = QFile::decodeName(v->c_str());
    // Only a single file counts as a record to play; an explicit --replay takes precedence over
    // it.
    const bool aRecord = line.files.size() == 1 && QString::fromStdString(line.files[0]).endsWith(".TWR", Qt::CaseInsensitive);
    if (o.replay.isEmpty() && aRecord) {
        o.replay = QFile::decodeName(line.files[0].c_str());
        line.files.clear();
    }
    // An earlier fault is kept. For `--replay a.TWR b.TWR` the faulty word is b.TWR; with no files
    // left, o.record is not empty, so value("--record") cannot be null.
    if (!o.replay.isEmpty() && line.fault == CommandLine::Fault::None && (!line.files.empty() || !o.record.isEmpty())) {
        line.fault = CommandLine::Fault::TooManyFiles;
        line.faulty = line.files.empty() ? *line.value("--record") : line.files[0];
    }
    return o;
}

std::unique_ptr<GameWindows> recordingWindows(const QString& path) {
    auto w = std::make_unique<GameWindows>();
    const std::optional<FileError> failed = w->recordTo(path);
    if (!failed) return w;
    // Line breaks become ": " so that the report stays on one line.
    std::fprintf(stderr, "tallowin: %s\n", qPrintable(fileErrorText(GameWindows::tr("記録を書けません"), *failed).replace('\n', ": ")));
    return nullptr;
}

std::unique_ptr<GameWindows> replayWindows(const QString& path) {
    const std::string file = QFile::encodeName(path).toStdString();
    Result<std::string> text = readFileBytes(file);
    if (!text) {
        std::fprintf(stderr, "tallowin: %s: cannot be read\n", file.c_str());
        return nullptr;
    }
    auto parsed = parseRecord(text.value());
    if (const RecordProblem* p = std::get_if<RecordProblem>(&parsed)) {
        std::fprintf(stderr, "tallowin: %s:%d: %s\n", file.c_str(), p->line, p->reason.c_str());
        return nullptr;
    }
    GameRecord& rec = std::get<GameRecord>(parsed);
    GameWindows::Options options;
    // Zero when the record was made without the die shown, otherwise the default pace.
    options.dieFrameMs = rec.start.dieShown ? options.dieFrameMs : 0;
    auto w = std::make_unique<GameWindows>(rec.start.random, options);
    if (std::optional<std::string> failed = w->replay(std::move(rec))) {
        std::fprintf(stderr, "tallowin: %s:0: %s\n", file.c_str(), failed->c_str());
        return nullptr;
    }
    // Shown only once the replay has started, so a failed one leaves no window behind.
    w->mainWindow().show();
    return w;
}

}  // namespace tw::ui
