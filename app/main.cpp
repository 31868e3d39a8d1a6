// tallowin: the game. `tallowin` opens the game wizard; `tallowin STAGE.TWS` opens it on its
// stage page with that stage chosen; `tallowin GAME.TWV` continues that saved game;
// `--help` and `--version` tell how to run it and which it is (ui/command_line.h reads them).
#include <QApplication>
#include <QFile>

#include <memory>

#include "files/save_file.h"
#include "files/replace_file.h"
#include "ui/command_line.h"
#include "ui/display.h"
#include "ui/game_windows.h"
#include "ui/language.h"
#include "ui/layout.h"
#include "ui/net_client.h"
#include "ui/recording.h"
#include "ui/startup_probe.h"
#include "ui/wizard.h"
#include "view/board_renderer.h"

namespace {
// Through the game's catalog, so they speak the game's language.
tw::ui::Answers answers() {
    const auto text = [](const char* source) { return QCoreApplication::translate("tallowin", source).toStdString(); };
    return {
        text(QT_TRANSLATE_NOOP("tallowin", "使い方: tallowin [ｵﾌﾟｼｮﾝ] [STAGE.TWS | GAME.TWV]\n"
             "        tallowin --replay RECORD.TWR\n")),
        text(QT_TRANSLATE_NOOP("tallowin", "ｹﾞｰﾑｳｨｻﾞｰﾄﾞを開きます。ｽﾃｰｼﾞﾌｧｲﾙを渡すと「ｽﾃｰｼﾞﾌｧｲﾙの選択」のﾍﾟｰｼﾞで\n"
             "そのｽﾃｰｼﾞを選んで開き、保存したｹﾞｰﾑのﾌｧｲﾙを渡すとそのｹﾞｰﾑの続きを始めます。\n"
             "  --record FILE    ｹﾞｰﾑの記録を進むにつれて FILE に書きます\n"
             "  --replay RECORD  ｹﾞｰﾑの記録をｹﾞｰﾑのｳｨﾝﾄﾞｳで再生します\n"
             "  -h, --help       この説明を表示します\n"
             "  --version        ﾊﾞｰｼﾞｮﾝを表示します\n"
             "  --               これより後はすべてﾌｧｲﾙ名です (例: -- -x.TWS)\n"
             "Qt のｵﾌﾟｼｮﾝ (-platform 名前、-display ﾃﾞｨｽﾌﾟﾚｲ など) も使えます。\n")),
        "tallowin " TALLOWIN_VERSION "\n",
        text(QT_TRANSLATE_NOOP("tallowin", "tallowin: %1 というｵﾌﾟｼｮﾝはありません")),
        text(QT_TRANSLATE_NOOP("tallowin", "tallowin: ｵﾌﾟｼｮﾝ %1 には値が要ります")),
        text(QT_TRANSLATE_NOOP("tallowin", "tallowin: 開けるﾌｧｲﾙは一つだけです (%1)")),
    };
}
}  // namespace

int main(int argc, char** argv) {
    tw::ignoreFileSizeSignal();
    static constexpr tw::ui::Option kOwn[] = {{"--record", true}, {"--replay", true}};
    tw::ui::CommandLine line = tw::ui::readCommandLine(argc, argv, kOwn, 1);
    const tw::ui::RecordOptions recording = tw::ui::recordOptions(line);
    if (line.answersAlone()) return tw::ui::answer(line, [] {
        tw::installTranslations(tw::desktopLanguage());
        return answers();
    });
    if (!tw::ui::displayReachable("tallowin", line.qtArgc, line.qtArgv.data())) return 1;
    tw::useLocaleOf(tw::desktopLanguage());
    QApplication app(line.qtArgc, line.qtArgv.data());
    tw::ui::displayReached();
    tw::ui::armStartupProbe();
    tw::installTranslations(tw::desktopLanguage());
    tw::view::installFontSubstitutions();
    QApplication::setFont(tw::ui::pGothic(9));

    std::unique_ptr<tw::ui::GameWindows> windows;  // made when a game starts
    if (!recording.replay.isEmpty()) {
        windows = tw::ui::replayWindows(recording.replay);
        return windows ? app.exec() : 1;
    }
    if (!recording.record.isEmpty() && !(windows = tw::ui::recordingWindows(recording.record))) return 1;
    tw::ui::Wizard wizard(
        [&windows]() -> tw::ui::GameWindows& {
            if (!windows) windows = std::make_unique<tw::ui::GameWindows>();
            return *windows;
        },
        true);
    QObject::connect(&wizard, &tw::ui::Wizard::cancelled, &app, &QApplication::quit);
    std::unique_ptr<tw::ui::NetClient> client;  // made when the wizard joins a hosted game
    QObject::connect(&wizard, &tw::ui::Wizard::joinChosen, [&](const tw::ui::JoinRequest& request) {
        client = std::make_unique<tw::ui::NetClient>();
        QObject::connect(client.get(), &tw::ui::NetClient::welcomed, &wizard, [&] { wizard.waitForHost(true); });
        QObject::connect(client.get(), &tw::ui::NetClient::gameShown, &wizard, &QWidget::hide);
        QObject::connect(client.get(), &tw::ui::NetClient::failed, &wizard, [&](const QString& why) {
            wizard.waitForHost(false);  // no game has shown: the wizard is still there
            tw::ui::notice(&wizard, why);
            client.release()->deleteLater();
        });
        client->join(request);
    });

    const QString file = line.files.empty() ? QString() : QFile::decodeName(line.files[0].c_str());
    if (!file.isEmpty() && tw::isSaveFileName(file.toStdString())) {
        if (wizard.continueGame(file)) return app.exec();
        wizard.show();  // the wizard's start page, for another choice
    } else {
        wizard.show();
        if (!file.isEmpty()) wizard.openOnStage(file);
    }
    return app.exec();
}
