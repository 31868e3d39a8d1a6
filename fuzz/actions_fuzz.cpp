// Random action streams on a fuzzed stage: the first bytes lay out a small stage and its seats
// (some of them remote), the rest are actions (every verb, any seat and origin) and the timers'
// ticks. What the game takes must leave every rule it keeps between actions whole.
#include <cstdint>
#include <cstdlib>

#include "core/headless.h"

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

struct Bytes {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t next() { return at < size ? data[at++] : 0; }
    bool done() const { return at >= size; }
};

// A stage of up to 6 x 6 squares whose exits and warps point anywhere on it.
tw::Stage stageFrom(Bytes& b) {
    using namespace tw;
    Stage s;
    const auto w = static_cast<int16_t>(1 + b.next() % 6), h = static_cast<int16_t>(1 + b.next() % 6);
    s.resetBoard(w, h);
    s.stageSeats = static_cast<int16_t>(1 + b.next() % 4);
    s.stageTitle = "fuzz";
    const auto square = [&] { return GridPoint{static_cast<int16_t>(b.next() % w), static_cast<int16_t>(b.next() % h)}; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Cell& c = s.cell(x, y);
            c.kind = static_cast<int16_t>(b.next() % 10);
            c.sign = static_cast<int16_t>(b.next() % 2);
            c.amount = b.next() % 4 == 0 ? b.next() * 10 : 0;
            c.exitCount = static_cast<int16_t>(b.next() % 4);
            for (int i = 0; i < c.exitCount; ++i) c.exits[size_t(i)] = square();
            if (c.kind == WarpCell) {
                c.warpCount = static_cast<int16_t>(b.next() % 3);
                for (int i = 0; i < c.warpCount; ++i) c.warpTargets[size_t(i)] = square();
            }
        }
    for (GridPoint& p : s.startPositions) p = square();
    return s;
}

tw::Action actionFrom(Bytes& b) {
    using namespace tw;
    Action a = makeAction(b.next() % 5, static_cast<Verb>(b.next() % 12), static_cast<Origin>(b.next() % 4));
    a.box = b.next() % 11;
    a.prompt = static_cast<Prompt>(b.next() % 3);
    const uint8_t sw = b.next();
    a.switches = Switches{(sw & 1) != 0, (sw & 2) != 0, (sw & 4) != 0};
    a.controller = b.next() % 2 ? Controller::Cpu : Controller::Man;
    a.strength = static_cast<Strength>(b.next() % 3);
    a.moveMs = b.next() % 3;
    a.cpuMs = b.next() % 3;
    return a;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tw;
    Bytes b{data, size};
    NewGame setup = kWizardDefaults;
    setup.stage = stageFrom(b);
    if (!stageProblems(setup.stage).empty()) return 0;  // the readers refuse such a stage
    setup.rules.turnLimit = static_cast<int16_t>(1 + b.next() % 4);
    setup.rules.amountMode = b.next() % 2 ? AmountMode::Fixed : AmountMode::Random;
    for (SeatSetup& seat : setup.seats) {
        seat.controller = b.next() % 2 ? Controller::Cpu : Controller::Man;
        seat.strength = static_cast<Strength>(b.next() % 3);
    }
    HeadlessGame h(b.next());
    h.animatesDie = b.next() % 2;
    h.game.startGame(std::move(setup));
    const uint8_t remote = b.next();  // seats played at other machines, as a host marks them
    h.game.setRemoteSeats({(remote & 1) != 0, (remote & 2) != 0, (remote & 4) != 0, (remote & 8) != 0});
    require(!h.game.brokenInvariant());
    for (int n = 0; n < 2000 && !b.done() && !h.resultsShown; ++n) {
        const uint8_t what = b.next();
        if (what < 64) {
            h.game.apply(actionFrom(b));
        } else if (what < 128) {
            (h.game.*kTimerSlots[what % kTimerSlots.size()].tick)();
        } else if (!h.fireNextTimer()) {
            continue;
        }
        require(!h.game.brokenInvariant());
    }
    return 0;
}
