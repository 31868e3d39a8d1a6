#include "ui/recording.h"

#include <QFile>

#include <cstdio>

#include "files/field_reader.h"

namespace tw::ui {

RecordOptions takeRecordOptions(QStringList& args) {
    RecordOptions o;
    for (int i = 1; i < args.size();) {
        QString* file = args[i] == "--record" ? &o.record : args[i] == "--replay" ? &o.replay : nullptr;
        if (!file) {
            ++i;
            continue;
        }
        if (i + 1 >= args.size() || !file->isEmpty()) o.usageError = true;
        if (i + 1 < args.size()) *file = args[i + 1];
        args.remove(i, std::min<qsizetype>(2, args.size() - i));
    }
    // A record opened as a file (the desktop's association) is played as with --replay.
    if (o.replay.isEmpty() && args.size() == 2 && args[1].endsWith(".TWR", Qt::CaseInsensitive)) o.replay = args.takeLast();
    if (!o.record.isEmpty() && !o.replay.isEmpty()) o.usageError = true;
    return o;
}

std::unique_ptr<GameWindows> recordingWindows(const QString& path) {
    auto w = std::make_unique<GameWindows>();
    if (w->recordTo(path)) return w;
    std::fprintf(stderr, "tallowin: %s: cannot be written\n", qPrintable(path));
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
    options.dieFrameMs = rec.start.dieShown ? options.dieFrameMs : 0;
    auto w = std::make_unique<GameWindows>(rec.start.random, options);
    if (std::optional<std::string> failed = w->replay(std::move(rec))) {
        std::fprintf(stderr, "tallowin: %s:0: %s\n", file.c_str(), failed->c_str());
        return nullptr;
    }
    w->mainWindow().show();
    return w;
}

}  // namespace tw::ui
