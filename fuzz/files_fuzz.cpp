// Any bytes through the value reader, both file readers, the stage warnings and the reader of
// intended warnings. What reads as a stage or save must have no stage problem, and must write
// back and read again to the same values.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/lint.h"
#include "files/lint_marks.h"
#include "files/save_file.h"
#include "files/stage_file.h"
#include "files/value_reader.h"
#include "tools/words.h"

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

template <class Parse, class Format>
void roundTrip(std::string_view bytes, Parse parse, Format format) {
    auto read = parse(bytes, "fuzz");
    if (!read) {
        require(!inEnglish(read.error()).empty());
        return;
    }
    tw::Result<std::string> written = format(read.value());
    require(static_cast<bool>(written));
    // The reader refuses exactly what the stage checks list, so what reads has no problem.
    require(tw::stageProblems(read.value()).empty());
    auto again = parse(written.value(), "fuzz");
    require(again && again.value() == read.value());
    require(format(again.value()).value() == written.value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tw::ValueReader values(bytes);
    for (size_t count = 0;; ++count) {
        const tw::RawValue& v = values.next();
        if (v.kind == tw::RawValue::End) break;
        require(count <= size);  // every value takes at least one byte
        if (v.kind == tw::RawValue::Plain) tw::parseWholeNumber(v.raw);
        if (v.kind == tw::RawValue::Quoted) tw::unquote(v.raw);
    }
    roundTrip(bytes, tw::parseStage, tw::formatStage);
    // Whatever the reader takes, the stage warnings look at without fault.
    if (tw::Result<tw::Stage> stage = tw::parseStage(bytes, "fuzz")) tw::stageWarnings(stage.value());
    roundTrip(bytes, tw::parseSave, tw::formatSave);
    if (tw::Result<tw::IntendedMarks> marks = tw::parseIntended(bytes, "fuzz"))
        require(marks.value().lines.size() == marks.value().marks.size());
    else require(!tw::inEnglish(marks.error()).empty());
    return 0;
}
