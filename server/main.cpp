// tallowin-server: hosts a game for players at other machines, with no windows.
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "files/number_text.h"
#include "files/save_file.h"
#include "files/stage_file.h"
#include "net/limits.h"
#include "net/secret.h"
#include "server/listener.h"

namespace {

using namespace tw;

// Printed as plain text both by usage() and for --help, so a percent sign here needs no doubling.
// The defaults and ranges are written out by hand: a change to the port below, to the bounds given
// to parseNumber or to kWizardDefaults has to be made here too.
const char* kHelp =
    "Usage: tallowin-server STAGE.TWS|SAVE.TWV [--port P] [--bind ADDR]\n"
    "                      [--seat remote|cpu|cpu:normal|cpu:strong]... [--code C] [--grace S]\n"
    "                      [--wait S] [--pace MS] [--rounds N] [--money M] [--fixed] [--min A]\n"
    "                      [--max B] [--step C] [--no-settle] [--seed S] [--record FILE]\n"
    "\n"
    "Hosts a game on a stage, or goes on with a saved one, for players who join from other\n"
    "machines (docs/protocol.md). The join code is the only guard and the traffic is not\n"
    "encrypted: across the internet, play through a VPN or an SSH tunnel.\n"
    "\n"
    "  --port P      port to listen on, 0 for any free one (default 7430)\n"
    "  --bind ADDR   address to listen on (default: every address)\n"
    "  --seat KIND   the next seat: remote (a player joins it; the default for seats not named),\n"
    "                cpu (random steps), cpu:normal (ふつう) or cpu:strong (つよい)\n"
    "  --code C      the join code, 6 of 23456789ABCDEFGHJKLMNPQRSTUVWXYZ (default: a new one)\n"
    "  --grace S     seconds a dropped seat is waited for before the computer plays it (default 60)\n"
    "  --wait S      seconds to wait for players before the computer takes the seats nobody took\n"
    "                (default 60)\n"
    "  --pace MS     milliseconds between the computer's moves (default 500)\n"
    "  --rounds N    rounds, 1..32767 (default 25)\n"
    "  --money M     starting money of every seat (default 0)\n"
    "  --fixed       fixed amounts (default: random amounts)\n"
    "  --min A       lowest amount (default 10)\n"
    "  --max B       highest amount (default 500)\n"
    "  --step C      step of drawn amounts (default 10)\n"
    "  --no-settle   a drawn amount does not stay on its square\n"
    "  --seed S      the host's share of the dice, 0..18446744073709551615 (default: a secure\n"
    "                random one)\n"
    "  --record FILE write the game record to FILE as the game goes\n"
    "\n"
    "Prints \"listening on ws://ADDR:PORT code C\" once it listens, then the addresses players can\n"
    "use. The rules of a save file are its own. Exit status: 0 the game ended, 1 a file that does\n"
    "not read or an address that cannot be had, 2 usage error.\n";

// Gives back the exit status for a usage error, so that main can report and leave in one `return
// usage(...)`.
int usage(const std::string& problem) {
    std::fprintf(stderr, "tallowin-server: %s\n\n%s", problem.c_str(), kHelp);
    return 2;
}

// Changes the caller's string to upper case before checking it, so a code typed as "abc234" is
// hosted as "ABC234". The cast keeps bytes above 127 from reaching toupper as negative numbers,
// for which it is undefined.
bool validCode(std::string& code) {
    for (char& c : code) c = char(std::toupper(static_cast<unsigned char>(c)));
    return code.size() == net::kCodeLength && code.find_first_not_of(net::kCodeAlphabet) == std::string::npos;
}

}  // namespace

// Works in stages, each leaving with its own message on failure: read the arguments, read the
// file, fit the seats to it, open the port, build the Host, then run the event loop. The port is
// opened before the Host exists, yet no connection is taken up until the loop runs, so the Host is
// attached in time to hear of the first one.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    server::HostSetup setup;
    setup.game = kWizardDefaults;
    std::vector<std::pair<net::Owner, Strength>> seats;
    std::string path, bind, code;
    uint16_t port = 7430;
    // Kept aside until the file is read, as only a new game on a stage takes it.
    int32_t money = 0;
    // Needed because 0 is a valid seed: the value alone cannot tell whether --seed was given.
    bool seeded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        RuleSettings& r = setup.game.rules;
        if (a == "--fixed") {
            r.amountMode = AmountMode::Fixed;
            continue;
        }
        if (a == "--no-settle") {
            r.settleAmounts = 0;
            continue;
        }
        // The value of an option never gets here, since its branch below steps over it; what does
        // is the file.
        if (!a.starts_with("--")) {
            if (!path.empty()) return usage("more than one file: " + a);
            path = a;
            continue;
        }
        // An option that takes no value must be handled above this line, or it would swallow the
        // argument after it.
        if (i + 1 >= args.size()) return usage(a + " needs a value");
        const std::string& v = args[++i];
        bool ok = true;
        if (a == "--port") ok = parseNumber<uint16_t>(v, port);
        else if (a == "--bind") {
            bind = v;
            // Only a numeric address parses; a name such as localhost gives a null address and is
            // refused. An empty value is refused too, so further down an empty `bind` means that
            // --bind was not given.
            ok = !QHostAddress(QString::fromStdString(v)).isNull();
        }
        else if (a == "--seat") {
            const std::pair<std::string, std::pair<net::Owner, Strength>> kinds[] = {
                {"remote", {net::Owner::Remote, Strength::Random}}, {"cpu", {net::Owner::Cpu, Strength::Random}},
                {"cpu:normal", {net::Owner::Cpu, Strength::Normal}}, {"cpu:strong", {net::Owner::Cpu, Strength::Strong}}};
            const auto* kind = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& k) { return k.first == v; });
            // This limit holds for any stage; the stage's own number of seats is not known until
            // its file is read. `kind` may be followed only when ok, as otherwise it can point
            // past the table.
            ok = kind != std::end(kinds) && seats.size() < size_t(net::kMaxSeats);
            if (ok) seats.push_back(kind->second);
        } else if (a == "--code") ok = validCode(code = v);
        else if (a == "--grace") ok = parseNumber<int>(v, setup.graceS, 0, 86400);
        else if (a == "--wait") ok = parseNumber<int>(v, setup.waitS, 0, 86400);
        else if (a == "--pace") ok = parseNumber<int>(v, setup.paceMs, 1, 60000);
        else if (a == "--rounds") ok = parseNumber<int16_t>(v, r.turnLimit, 1);
        else if (a == "--money") ok = parseNumber<int32_t>(v, money);
        else if (a == "--min") ok = parseNumber<int32_t>(v, r.minAmount);
        else if (a == "--max") ok = parseNumber<int32_t>(v, r.maxAmount);
        else if (a == "--step") ok = parseNumber<int16_t>(v, r.amountStep);
        else if (a == "--seed") ok = seeded = parseNumber<uint64_t>(v, setup.seed);
        else if (a == "--record") setup.recordPath = v;
        else return usage("unknown option " + a);
        if (!ok) return usage("bad value for " + a + ": " + v);
    }
    if (path.empty()) return usage("no STAGE.TWS or SAVE.TWV given");

    // The ending alone decides, in either case of letters; a file with any other ending is read as
    // a stage.
    const bool isSave = QString::fromStdString(path).endsWith(".TWV", Qt::CaseInsensitive);
    int stageSeats = 0;
    if (isSave) {
        Result<GameSession> save = readSave(path);
        // The comma operator prints first and then yields 1, the exit status.
        if (!save) return std::fprintf(stderr, "tallowin-server: %s: cannot be read as a save\n", path.c_str()), 1;
        // Counted before the next line moves the session away.
        stageSeats = seatsInPlay(save.value());
        setup.save = std::move(save.value());
    } else {
        Result<Stage> stage = readStage(path);
        if (!stage) return std::fprintf(stderr, "tallowin-server: %s: cannot be read as a stage\n", path.c_str()), 1;
        stageSeats = stage.value().stageSeats;
        setup.game.stage = std::move(stage.value());
        for (SeatSetup& s : setup.game.seats) s.money = money;
    }
    // Must come before the resize, which would silently drop the seats in excess.
    if (int(seats.size()) > stageSeats)
        return usage("more --seat than the stage's " + std::to_string(stageSeats) + " seats");
    // On a stage of four seats, `--seat cpu --seat cpu:strong` gives cpu, cpu:strong, remote,
    // remote.
    seats.resize(size_t(stageSeats), {net::Owner::Remote, Strength::Random});
    for (size_t i = 0; i < seats.size(); ++i) {
        setup.owners.push_back(seats[i].first);
        setup.strengths[i] = seats[i].second;
    }
    setup.code = code.empty() ? net::newJoinCode() : code;
    if (!seeded) {
        // The first byte ends up highest. Eight shifts of 8 bits push out whatever the seed held
        // before, and the unsigned loop variable keeps a byte such as 0xF0 from setting all the
        // bits above it.
        const std::string bytes = net::secureBytes(8);
        for (unsigned char b : bytes) setup.seed = setup.seed << 8 | b;
    }

    // Declared before the Host, which is built on it, and so destroyed after it. Its destructor
    // disconnects the sockets first, so none of them calls a Host already gone.
    server::Listener listener;
    const QHostAddress address = bind.empty() ? QHostAddress(QHostAddress::Any) : QHostAddress(QString::fromStdString(bind));
    if (!listener.listen(address, port)) {
        std::fprintf(stderr, "tallowin-server: cannot listen on %s port %u\n", bind.empty() ? "every address" : bind.c_str(), port);
        return 1;
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tallowin";
    // If the folder cannot be made, the path is left as it was and the game is hosted all the
    // same.
    if (QDir().mkpath(data)) setup.autosavePath = QFile::encodeName(data + "/server-autosave.TWV").toStdString();
    // Copied because setup is moved into the Host on the next line, while the message below still
    // needs the path.
    const std::string recordPath = setup.recordPath;
    server::Host host(std::move(setup), listener);
    if (host.recordError())  // refused before anyone joins
        return std::fprintf(stderr, "tallowin-server: %s: cannot be written\n", recordPath.c_str()), 1;
    listener.setHost(&host);
    const std::string shown = bind.empty() ? "0.0.0.0" : bind;
    // The port is asked of the listener, since with --port 0 the system has picked one.
    std::printf("listening on ws://%s:%u code %s\n", shown.c_str(), listener.port(), host.code().c_str());
    if (bind.empty())
        for (const QHostAddress& a : server::listeningAddresses(address))
            std::printf("  ws://%s:%u\n", qPrintable(a.toString()), listener.port());
    // Into a pipe or file stdout is buffered in blocks, and a program waiting for the address
    // would not see it while the game runs.
    std::fflush(stdout);
    // Quits when the last connection goes or after two seconds, whichever is first. With no
    // connection open allClosed would not come, hence the check of idle(). Its quit goes through a
    // timer because a quit before exec() has no effect, while a timer waits for the loop.
    QObject::connect(&host, &server::Host::finished, &app, [&] {
        QObject::connect(&listener, &server::Listener::allClosed, &app, &QCoreApplication::quit);
        QTimer::singleShot(2000, &app, &QCoreApplication::quit);  // a peer that never closes back
        if (listener.idle()) QTimer::singleShot(0, &app, &QCoreApplication::quit);
    });
    return app.exec();
}
