// The windows in the desktop's language: run once under LANG=C (the game's own Japanese, Qt's
// dialogs in Japanese too) and once under LANG=en_US.UTF-8 (English throughout). Every control
// shows its whole text, or as much as fits in whole characters with the whole text as its tooltip.
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeView>
#include <QtTest>

#include "find_window.h"
#include "new_game.h"
#include "support/game_access.h"
#include "support/ring.h"
#include "ui/about.h"
#include "ui/game_windows.h"
#include "ui/help.h"
#include "ui/host_window.h"
#include "ui/language.h"
#include "ui/layout.h"
#include "ui/main_window.h"
#include "ui/net_client.h"
#include "ui/wizard.h"
#include "view/board_area.h"

using namespace tw;
using tw::ui::GameWindows;

namespace {

// Picks the expected wording in the tests. Whatever desktopLanguage() reports other than English
// is held to the Japanese text, so one test body serves both runs.
bool english() { return desktopLanguage() == Language::English; }

// The width a control's text needs and the room it has, in pixels; none for a control without a
// text of one line.
struct Fit {
    // Text is cut when need exceeds room. The text is kept as the control holds it, with any &
    // marks, so a failure message quotes it exactly.
    int need = 0;
    int room = 0;
    QString text;
};

// Tries the widget classes one by one and measures each the way its kind is drawn. Empty labels
// and push buttons, wrapping labels and all other kinds of widget give none, and cutTexts passes
// over them.
std::optional<Fit> fitOf(QWidget* w) {
    const QFontMetrics fm(w->font());
    // Measures a text of several lines by its longest line, since the lines stand below each
    // other: "ab\nabcd" is as wide as "abcd".
    const auto widest = [&fm](const QString& text) {
        int most = 0;
        for (const QString& line : text.split('\n')) most = std::max(most, fm.horizontalAdvance(line));
        return most;
    };
    // Takes out the & that marks a shortcut letter, which is not drawn and would count as width:
    // "&Next >" is measured as "Next >", and "&&" as the single "&" it shows. Label texts are
    // measured without this step.
    const auto caption = [](QString text) { return text.replace(QRegularExpression("&(.)"), "\\1"); };
    if (auto* l = qobject_cast<QLabel*>(w)) {
        // A wrapping label breaks its text to its own width, so only its height could tell whether
        // it is cut; wizardLabelsHaveRoom checks that for the wizard's hint.
        if (l->text().isEmpty() || l->wordWrap()) return std::nullopt;
        return Fit{widest(l->text()), l->contentsRect().width(), l->text()};
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        // The text starts to the right of the indicator, so the style is asked where the contents
        // begin and that offset is added to the need. With contents at 20 and a text of 60, a
        // control 75 wide is too narrow, as 80 > 75. A check box and a radio button each have
        // their own rectangle, as their indicators may differ in size.
        const auto contents = qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
        const int left = b->style()->subElementRect(contents, &opt, b).left();
        return Fit{left + widest(caption(b->text())), b->width(), b->text()};
    }
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        if (b->text().isEmpty()) return std::nullopt;
        // The option is filled by hand because a button's own initStyleOption is protected. The
        // style works out the room from it, less its frame and padding.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        // A style may set aside space for the frame of a default button, which leaves less room
        // for the text. Without these two flags the room could come out too large.
        if (b->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
        if (b->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
        const int room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
        return Fit{widest(caption(b->text())), room, b->text()};
    }
    // The title gets 16 pixels on top of its own width, so a title of 90 needs a box at least 106
    // wide.
    if (auto* g = qobject_cast<QGroupBox*>(w)) return Fit{widest(caption(g->title())) + 16, g->width(), g->title()};
    return std::nullopt;
}

// The controls of a window whose text is cut: too wide for its control, past the edge of what it
// lies in, under another control, or shortened without a tooltip that holds the whole.
QStringList cutTexts(QWidget* window) {
    QStringList cut;
    // The search goes down through all levels, so controls inside frames and group boxes are
    // checked too, each against its direct parent. The window itself is not in the list, so every
    // widget here has a parent.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const std::optional<Fit> fit = fitOf(w);
        if (!fit) continue;
        const QWidget* parent = w->parentWidget();
        // Both rectangles are in the parent's coordinates. A control wholly outside is skipped,
        // while one that is partly inside goes on to the edge check below.
        if (!parent->rect().intersects(w->geometry())) continue;  // kept out of sight on purpose
        // The right end of the text, not of the control. A label at 100 that is 200 wide with a
        // text of 80 ends at 180, so it passes in a parent 250 wide although the label itself
        // reaches 300.
        const int right = w->x() + std::min(w->width(), fit->need);
        // A bare caption runs on to the right of its place; a framed one or a button keeps inside.
        const auto* label = qobject_cast<QLabel*>(w);
        // Check boxes and radio buttons count as bare, as do labels without a frame. Only bare
        // controls are tested for being covered.
        const bool bare = label ? label->frameShape() == QFrame::NoFrame : !qobject_cast<QPushButton*>(w) && !qobject_cast<QGroupBox*>(w);
        // Only the part the text takes up matters for covering; another control may lie over the
        // empty rest of a wide label.
        const QRect shown(w->x(), w->y(), std::min(w->width(), fit->need), w->height());
        bool covered = false;
        // Compares with siblings only, and hidden ones do not count. Nor does a label with the
        // same text, so that a caption and its shadow may overlap.
        for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const auto* shadow = qobject_cast<QLabel*>(other);
            covered = covered || (bare && other != w && !other->isHidden() && other->geometry().intersects(shown) &&
                                  !(shadow && shadow->text() == fit->text));
        }
        if (fit->need > fit->room || right > parent->width() || covered ||
            (fit->text.endsWith(QChar(0x2026)) && w->toolTip().isEmpty()))
            cut << QString("%1 \"%2\": needs %3 px, has %4").arg(w->metaObject()->className(), fit->text).arg(fit->need).arg(fit->room);
    }
    return cut;
}

// A failed check returns from this function only, so the calling test runs on and later calls can
// report their windows too. All cut texts of a window come in one message, one to a line.
void expectWhole(QWidget* window) {
    const QStringList cut = cutTexts(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

// A one-way ring: a path square, seat 1's plus square, a rest square, an event square.
void startOnRing(Game& g) {
    Stage s;
    // The order sets the square numbers the tests rely on: landingPrompts lands on 1 for money, 2
    // for the rest and 3 for the event, and squareToolTip reads square 1. A change of order here
    // must be followed there.
    test::layRing(s, {PathCell, 1, RestCell, EventCell, PathCell, PathCell});
    s.stageSeats = 2;
    // The title is part of the stage, not of the program's texts, so mainWindowAndGo expects it
    // unchanged in the English window title as well.
    s.stageTitle = "輪";
    g.startGame(test::wizardGame(std::move(s)));
}

}  // namespace

// Each test gets its own set of windows with the ring game already started, so a test may change
// the game's state freely. Controls are looked up by fixed names, which are the same in both
// languages.
class TranslationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GameWindows> w;

    QWidget* window(const char* name) { return test::findWindow(*w, name); }
    template <class T = QLabel> T* in(const char* window, const char* name) { return test::findIn<T>(*w, window, name); }
    // The current seat lands on square x of the ring.
    void landOn(int16_t x) {
        // Sets the game by hand to the end of a move by the first player and then runs the
        // landing, so no test depends on a throw or on the way to the square.
        w->run([&](Game& g) {
            test::sessionOf(g).currentSeat = 0;
            test::sessionOf(g).phase = Phase::Moving;
            test::sessionOf(g).players[0].pos = GridPoint{x, 0};
            g.landOnCell();
        });
    }

private slots:
    // Runs once before the first init, so the translations are in place before any window is
    // built.
    void initTestCase() { installTranslations(desktopLanguage()); }
    void init() {
        w = std::make_unique<GameWindows>(7, GameWindows::Options{false, 0});
        w->run(startOnRing);
    }
    // Destroys the windows before the next init. Without it the assignment there would build the
    // new set while the old one still existed, and two windows of the same name could be found.
    void cleanup() { w.reset(); }

    // Checks the first page's texts, then the way to join: Next goes straight from page 0 to page
    // 5, which is the last, and Back returns straight to page 0. The texts are measured at both
    // ends.
    void wizard() {
        ui::Wizard wiz(*w);
        const bool en = english();
        QCOMPARE(wiz.windowTitle(), en ? "Game Wizard" : "ｹﾞｰﾑｳｨｻﾞｰﾄﾞ");
        QCOMPARE(test::find<QPushButton>(&wiz, "cmdBack")->text(), en ? "< &Back" : "< 戻る(&B)");
        QCOMPARE(test::find<QPushButton>(&wiz, "cmdNext")->text(), en ? "&Next >" : "次へ(&N) >");
        QCOMPARE(test::find<QPushButton>(&wiz, "Command2")->text(), en ? "Cancel" : "ｷｬﾝｾﾙ");
        QCOMPARE(test::find<QRadioButton>(&wiz, "optContinue")->text(), en ? "Continue" : "続き");
        QCOMPARE(test::find<QLabel>(&wiz, "lblPlayer", 1)->text(), en ? "Player 2" : "ﾌﾟﾚｲﾔｰ 2");
        QCOMPARE(test::find<QRadioButton>(&wiz, "optJoin")->text(), en ? "Join a network game" : "ネットの対戦に参加");
        const auto* seat = test::find<QComboBox>(&wiz, "cmbSeat");
        // Item 0 leaves the seat open, items 1 to 4 are the players by number, and item 5 follows
        // them.
        QCOMPARE(seat->itemText(0), en ? "Any free seat" : "空いている席");
        QCOMPARE(seat->itemText(4), en ? "Player 4" : "ﾌﾟﾚｲﾔｰ 4");
        QCOMPARE(seat->itemText(5), en ? "Watch" : "観戦");
        QCOMPARE(test::find<QLineEdit>(&wiz, "txtAddress")->placeholderText(), en ? "host:port" : "ﾎｽﾄ:ﾎﾟｰﾄ");
        test::find<QRadioButton>(&wiz, "optJoin")->setChecked(true);
        QTest::mouseClick(test::find<QPushButton>(&wiz, "cmdNext"), Qt::LeftButton);
        QCOMPARE(wiz.wizardPage(), 5);
        QCOMPARE(test::find<QPushButton>(&wiz, "cmdNext")->text(), en ? "&Finish" : "完了(&F)");
        expectWhole(&wiz);
        QTest::mouseClick(test::find<QPushButton>(&wiz, "cmdBack"), Qt::LeftButton);
        QCOMPARE(wiz.wizardPage(), 0);
        // Choosing to continue turns Next into Finish at once, without a change of page.
        test::find<QRadioButton>(&wiz, "optContinue")->setChecked(true);
        QCOMPARE(test::find<QPushButton>(&wiz, "cmdNext")->text(), en ? "&Finish" : "完了(&F)");
        expectWhole(&wiz);
    }

    // The host window before and during the game, every seat state shown, and the wizard's
    // controls for hosting.
    void hostWindow() {
        const bool en = english();
        ui::HostWindow host(nullptr);
        QCOMPARE(host.windowTitle(), en ? "Hosting a Network Game" : "ﾈｯﾄの対戦のﾎｽﾄ");
        using net::Owner, net::SeatState;
        // One seat for each state shown here, so that every state's text is measured. The names
        // are data and stay as given in the English run too.
        const std::vector<net::SeatLine> seats{{1, "ﾌﾟﾚｲﾔｰ 1", Owner::Local, SeatState::Connected},
                                               {2, "はなこ", Owner::Remote, SeatState::Waiting},
                                               {3, "たろう", Owner::Remote, SeatState::Dropped},
                                               {4, "CPU", Owner::Remote, SeatState::Computer}};
        host.present({"192.0.2.2", "198.51.100.7"}, 7430, "K7MX2Q", seats, false);
        // Index 1 is the second seat, the one that is waiting.
        QCOMPARE(test::find<QLabel>(&host, "txtState", 1)->text(), en ? "Waiting" : "参加待ち");
        expectWhole(&host);
        host.present({"192.0.2.2"}, 7430, "K7MX2Q", seats, true);
        QCOMPARE(test::find<QPushButton>(&host, "cmdClose")->text(), en ? "Close" : "閉じる");
        expectWhole(&host);

        ui::Wizard wiz(*w);
        QCOMPARE(test::find<QComboBox>(&wiz, "cmbMC", 0)->itemText(4), en ? "Remote" : "ネット");
        QCOMPARE(test::find<QCheckBox>(&wiz, "chkHost")->text(), en ? "Host it" : "ﾈｯﾄで開く");
        test::find<QRadioButton>(&wiz, "optContinue")->setChecked(true);
        expectWhole(&wiz);
    }

    // A client's chat, from its file menu, which holds no save, restore or settings.
    void netClient() {
        ui::NetClient client;
        QCOMPARE(client.chat().windowTitle(), english() ? "Chat" : "チャット");
        QCOMPARE(client.mainWindow().findChild<QAction*>("mnuChat")->text(), english() ? "Chat" : "チャット");
        // An action's visibility is its own flag and does not depend on the menu being open, so
        // this holds without showing the window.
        for (const char* hidden : {"mnuFileItem0", "mnuFileItem1", "mnuFileItem3"})
            QVERIFY(!client.mainWindow().findChild<QAction*>(hidden)->isVisible());
    }

    // The wizard's boxes stand where the Japanese layout puts them. In English each label keeps a
    // gap before the box it names, which gives up width on its left only, a column of boxes
    // stays aligned, and the hint that wraps stays whole inside its frame.
    void wizardLabelsHaveRoom() {
        ui::Wizard wiz(*w);
        const std::pair<const char*, QRect> boxes[] = {
            {"txtFileName", ui::twipsRect(1500, 660, 3975, 240)}, {"txtTitle", ui::twipsRect(1500, 1500, 3975, 240)},
            {"txtWidth", ui::twipsRect(1980, 1800, 915, 240)},    {"txtHeight", ui::twipsRect(1980, 2040, 915, 240)},
            {"txtMax", ui::twipsRect(900, 1080, 735, 270)},       {"txtMin", ui::twipsRect(900, 1380, 735, 270)},
            {"txtPer", ui::twipsRect(1620, 1740, 735, 270)}};
        const auto box = [&wiz](const char* name) { return test::find<QWidget>(&wiz, name); };
        if (!english()) {
            // The Japanese run demands the exact rectangles. The English one below compares right
            // edges only, as a box may start further right to make way for a longer label.
            for (const auto& [name, place] : boxes) QCOMPARE(box(name)->geometry(), place);
            return;
        }
        for (const auto& [name, place] : boxes) QCOMPARE(box(name)->geometry().right(), place.right());
        const std::pair<const char*, const char*> labels[] = {
            {"File name", "txtFileName"}, {"Title", "txtTitle"}, {"Cols", "txtWidth"}, {"Rows", "txtHeight"},
            {"Highest", "txtMax"},        {"Lowest", "txtMin"},  {"Step of amounts", "txtPer"}};
        for (const auto& [text, name] : labels) {
            // The label is searched by its text among the box's siblings, and only unframed ones
            // are accepted, so a framed label with the same text is not taken for it.
            const QList<QLabel*> all = box(name)->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
            const auto it = std::find_if(all.begin(), all.end(), [text](const QLabel* l) {
                return l->text() == text && l->frameShape() == QFrame::NoFrame;
            });
            QVERIFY2(it != all.end(), text);
            // Uses the end of the drawn text rather than of the label, which may be wider. A text
            // that ends at 96 needs its box at 100 or later.
            const int end = (*it)->x() + (*it)->fontMetrics().horizontalAdvance((*it)->text());
            QVERIFY2(end + 4 <= box(name)->x(), qPrintable(QString("%1 ends at %2, its box starts at %3").arg(text).arg(end).arg(box(name)->x())));
        }
        // The boxes of a pair may move in English, but only together.
        for (const auto& [a, b] : {std::pair{"txtFileName", "txtTitle"}, {"txtWidth", "txtHeight"}, {"txtMax", "txtMin"}})
            QCOMPARE(box(a)->x(), box(b)->x());
        QLabel* hint = nullptr;
        // The hint is recognised by its word wrap, so a second wrapping label in this frame would
        // make the choice depend on their order.
        for (QLabel* l : box("txtMax")->parentWidget()->findChildren<QLabel*>())
            if (l->wordWrap()) hint = l;
        QVERIFY(hint);
        QVERIFY(hint->parentWidget()->contentsRect().contains(hint->geometry()));
        // The height the wrapped text takes at the label's present width must fit into the label;
        // a width check cannot show this.
        QVERIFY(hint->heightForWidth(hint->width()) <= hint->height());
        QVERIFY(!hint->geometry().intersects(box("txtMax")->geometry()));
        QVERIFY(!hint->geometry().intersects(box("txtMin")->geometry()));
    }

    void mainWindowAndGo() {
        const bool en = english();
        ui::MainWindow& main = w->mainWindow();
        QCOMPARE(main.windowTitle(), en ? "Tallowin  <輪> Round 1" : "Tallowin  <輪> 第1ﾀｰﾝ");
        QCOMPARE(main.goButton()->text(), en ? "Player 1" : "ﾌﾟﾚｲﾔｰ 1");  // the seat's name, as typed
        QStringList menus;
        // Collects the numbered menu items by name pattern. The list is compared whole, so a
        // missing, added or moved item fails as well as a wrong text.
        for (QAction* a : main.findChildren<QAction*>(QRegularExpression("^mnu.*Item[0-9]$"))) menus << a->text();
        const QStringList inEnglish{"&Load Game...", "&Save Game...", "Se&ttings...", "E&xit", "&Contents", "&About..."};
        const QStringList inJapanese{"状態の復帰(&L)...", "状態の保存(&S)...", "環境設定(&C)...", "終了(&X)", "目次(&C)", "ｱﾊﾞｳﾄ(&A)..."};
        QCOMPARE(menus, en ? inEnglish : inJapanese);
        w->run([](Game& g) {
            test::stateOf(g).goKind = GoKind::Finish;
        });
        QCOMPARE(main.goButton()->text(), "Finish");
        w->run([](Game& g) {
            test::stateOf(g).goKind = GoKind::Resume;
            test::stateOf(g).pausedGoKind = GoKind::Turn;
        });
        QCOMPARE(main.goButton()->text(), en ? "Resume CPU" : "CPU の再開");
        expectWhole(&main);
    }

    void landingPrompts() {
        const bool en = english();
        landOn(1);  // the seat's own square, no amount
        QCOMPARE(window("frmMoney")->windowTitle(), en ? "Event" : "ｲﾍﾞﾝﾄ");
        expectWhole(window("frmMoney"));
        // Each prompt is confirmed before the next landing, so the game has moved on from one
        // before the next is set up.
        w->run([](Game& g) { g.confirmMoney(); });
        landOn(2);
        QCOMPARE(window("frmAbsence")->windowTitle(), en ? "Miss a Turn" : "一回休み");
        QCOMPARE(in("frmAbsence", "Label1")->text(), en ? "misses a turn." : "ｻﾝは一回休みです");
        expectWhole(window("frmAbsence"));
        w->run([](Game& g) { g.confirmRest(); });
        landOn(3);
        // Only the ending is compared. The six event texts quoted in helpPage all share it, so the
        // check holds whichever of them comes up.
        const QString event = in("frmEvent", "txtEvent")->text();
        QVERIFY2(en ? event.contains(" are reset.") : event.contains("初期化します｡"), qPrintable(event));
    }

    void settingsResultsAboutHelp() {
        const bool en = english();
        w->openSettings();
        QCOMPARE(window("frmConf")->windowTitle(), en ? "Settings" : "環境設定");
        QCOMPARE(in<QPushButton>("frmConf", "Command2")->text(), en ? "Show results, end game" : "結果を表示してｹﾞｰﾑを終了する");
        expectWhole(window("frmConf"));
        w->run([](Game& g) { g.showResults(); });
        QCOMPARE(window("frmFinish")->windowTitle(), en ? "Results" : "結果発表");
        expectWhole(window("frmFinish"));

        ui::showAbout(&w->mainWindow());
        QWidget* about = window("frmAbout");
        QCOMPARE(about->windowTitle(), en ? "About" : "ｱﾊﾞｳﾄ");
        expectWhole(about);

        ui::HelpViewer help;
        help.openContents();
        QCOMPARE(help.windowTitle(), en ? "Tallowin Help" : "Tallowin ﾍﾙﾌﾟ");
        const QString page = help.browser()->toPlainText();
        QVERIFY(page.contains(en ? "\"Game Wizard\"" : "「ｹﾞｰﾑｳｨｻﾞｰﾄﾞ」"));
        // The wizard's Japanese name must be gone from the English page altogether.
        QCOMPARE(page.contains("ｹﾞｰﾑｳｨｻﾞｰﾄﾞ"), !en);
    }

    // The help in the game's language: the Japanese page quotes the windows' texts exactly and has
    // no paragraph in English; both tell the digit keys and have the editor's section, with its
    // newer tools.
    void helpPage() {
        const bool en = english();
        ui::HelpViewer help;
        help.openContents();
        QTextDocument* doc = help.browser()->document();
        const QString page = doc->toPlainText();
        QVERIFY(page.contains(en ? "keys 1 to 9 step to target boxes 1 to 9 and 0 to box 10" : "1～9 のキーで 1～9 番の枠へ、0 のキーで 10 番の枠へ"));
        // The anchor does not show in the plain text, so it is looked for in the HTML.
        QVERIFY(help.browser()->toHtml().contains("name=\"editor\""));
        // The editor's section tells its tools that the menus alone do not explain.
        const char* const editorTools[][2] = {{"Stamp (T)", "「スタンプ」(T)"},
                                              {"Play From Here (Shift+F5)", "「ここからプレイ」(Shift+F5)"},
                                              {"Ctrl and a click or drag adds another", "Ctrl を押しながらクリックかドラッグすると長方形を増やし"},
                                              {"a drag with Space", "Space を押しながらドラッグ"}};
        for (const auto& tool : editorTools) QVERIFY2(page.contains(QString::fromUtf8(tool[en ? 0 : 1])), tool[en ? 0 : 1]);
        if (en) return;
        // This list is written out by hand and not read from the windows. When a window's text
        // changes, it must be changed here and in the help page too, down to the half-width
        // characters.
        const char* const quoted[] = {
            "ｹﾞｰﾑｳｨｻﾞｰﾄﾞ", "< 戻る(&B)", "次へ(&N) >", "ｷｬﾝｾﾙ", "はじめから", "続き", "完了(&F)", "ﾌｧｲﾙの読み込み",
            "ｽﾃｰｼﾞﾌｧｲﾙの選択", "参照", "TallowinStageﾌｧｲﾙ (*.TWS)", "ﾌｧｲﾙ名", "ﾀｲﾄﾙ", "横幅", "縦幅", "人用",
            "ﾌｧｲﾙを指定して下さい", "各ﾌﾟﾚｲﾔｰの名前", "ﾌﾟﾚｲﾔｰ 1", "ﾌﾟﾚｲﾔｰ 4", "ｹﾞｰﾑ開始時の各ﾌﾟﾚｲﾔｰの所持金", "ﾙｰﾙの設定",
            "ﾏｽの金額", "ﾗﾝﾀﾞﾑ", "定額制", "金額の定着", "最高額", "最低額", "( 5桁まで )", "金額の変化の割合", "お金の授受",
            "その場で", "ﾏｽにためる", "ﾀｰﾝの制限", "Tallowin  <四つ辻> 第3ﾀｰﾝ", "あと", "ﾌｧｲﾙ(&F)", "状態の復帰(&L)...",
            "状態の保存(&S)...", "環境設定(&C)...", "終了(&X)", "ﾍﾙﾌﾟ(&H)", "目次(&C)", "ｱﾊﾞｳﾄ(&A)...", "ｲﾍﾞﾝﾄ", "一回休み",
            "ｻﾝは一回休みです", "ｻﾝのマスの金額を全て初期化します｡", "ｻﾝのマス(ﾌﾟﾗｽ）の金額を全て初期化します｡",
            "ｻﾝのマス(ﾏｲﾅｽ）の金額を全て初期化します｡", "全てのマスの金額を初期化します｡", "全てのマス(ﾌﾟﾗｽ）の金額を初期化します｡",
            "全てのマス(ﾏｲﾅｽ）の金額を初期化します｡", "CPU の一時停止", "報告", "CPU の再開", "Finish", "結果発表", "END",
            "結果を表示してｹﾞｰﾑを終了する", "終了します", "よろしいですか？", "ﾌｧｲﾙの保存", "Tallowin ｾｰﾌﾞﾌｧｲﾙ (*.TWV)",
            "ﾏｯﾌﾟ画面", "ﾏｯﾌﾟの自動移動", "ｺﾏの自動移動", "ｲﾝﾀｰﾊﾞﾙ", "ﾐﾘ秒", "(1000ﾐﾘ秒 = 1秒)", "CPU （ESCで一時停止)",
            "思考速度", "値が小さいほど高速", "ﾎﾞﾀﾝも任せる", "担当", "CPU ふつう", "CPU つよい"};
        for (const char* text : quoted) QVERIFY2(page.contains(QString::fromUtf8(text)), text);
        // Outside quotes and code, no run of four English words.
        const QRegularExpression english("[A-Za-z]+([ ,.'-]+[A-Za-z]+){3}");
        // From here on the name english means the pattern above, not the function, so the language
        // must already be in en. The pattern needs one word and three more joined by spaces or
        // light punctuation: "Play From Here now" matches, "Play From Here" does not.
        const QRegularExpression quotes("「[^」]*」");
        for (QTextBlock b = doc->begin(); b != doc->end(); b = b.next()) {
            QString prose;
            for (auto f = b.begin(); !f.atEnd(); ++f)
                if (!f.fragment().charFormat().fontFamilies().toStringList().contains("monospace")) prose += f.fragment().text();
            // The quotes are removed after the fragments are joined, since a change of format
            // inside a quotation splits it over several fragments.
            prose.remove(quotes);
            QVERIFY2(!english.match(prose).hasMatch(), qPrintable(b.text()));
        }
    }

    // Qt's own dialogs speak the game's language: the file dialog's buttons, the quit question.
    void qtsOwnDialogs() {
        const bool en = english();
        QFileDialog& files = w->cdFile();
        // The label is found by the name Qt gives it in its own file dialog; a platform's native
        // dialog has no such child.
        QCOMPARE(files.findChild<QLabel*>("lookInLabel")->text(), en ? "Look in:" : "アドレス:");
        QCOMPARE(files.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text(), en ? "Cancel" : "キャンセル");
        w->mainWindow().close();
        // close() returns while the question is still open, so it can be picked up as the active
        // modal window.
        auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(question);
        QCOMPARE(question->text(), en ? "The game will end.\nAre you sure?" : "終了します\nよろしいですか？");
        QCOMPARE(question->button(QMessageBox::Cancel)->text(), en ? "Cancel" : "キャンセル");
        // Dismisses the question, so that no modal box is left open when cleanup destroys the
        // windows.
        question->reject();
    }

    // The file dialog's list: the type of a folder and the dates in the game's language too.
    void fileDialogsList() {
        const bool en = english();
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("saves");
        QFileDialog& files = w->cdFile();
        files.setDirectory(dir.path());
        auto* model = files.findChild<QFileSystemModel*>();
        QVERIFY(model);
        QModelIndex folder;
        // The model reads folders in a thread of its own, so the entry may not be there at first;
        // the lookup is repeated until it is valid.
        QTRY_VERIFY((folder = model->index(dir.filePath("saves"))).isValid());
        // The folder's index is in the name column. The others are reached by its row and parent:
        // 2 is the type, 3 the date of change.
        const auto column = [&](int c) { return model->index(folder.row(), c, folder.parent()).data().toString(); };
        QTRY_COMPARE(column(2), en ? "Folder" : "フォルダ");
        QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), en ? "Date Modified" : "更新日");
        // The locale is spelled out here, so the expected date does not rest on the system locale,
        // which is checked by itself below.
        const QLocale language = en ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(QLocale::Japanese, QLocale::Japan);
        QCOMPARE(column(3), language.toString(QFileInfo(dir.filePath("saves")).lastModified(), QLocale::ShortFormat));
        QCOMPARE(QLocale::system().language(), language.language());
        // The date shows whole, not cut short in the middle.
        files.show();
        auto* tree = files.findChild<QTreeView*>("treeView");
        QVERIFY(tree);
        // An item's text has the focus margin plus one pixel on either side: a margin of 2 gives 2
        // * (2 + 1) = 6 pixels on top of the date's width.
        const int margins = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
        const int need = tree->fontMetrics().horizontalAdvance(column(3)) + margins;
        QVERIFY2(tree->header()->sectionSize(3) >= need, qPrintable(QString("%1 < %2").arg(tree->header()->sectionSize(3)).arg(need)));
        files.hide();
    }

    void squareToolTip() {
        // Sets a known amount, so that the whole text can be compared.
        w->run([](Game& g) { test::sessionOf(g).cell(1, 0).amount = 40; });
        QCOMPARE(view::squareToolTip(w->game().session(), GridPoint{1, 0}),
                 english() ? "Money square, plus: the lander receives the amount\nOwner: Player 1\nAmount: 40 Gold"
                           : "お金のマス(ﾌﾟﾗｽ）: 止まった人が金額を受け取ります\n持ち主: ﾌﾟﾚｲﾔｰ 1\n金額: 40 Gold");
        w->run([](Game& g) {  // seat 1 on the path square before it, one step to go
            test::sessionOf(g).currentSeat = 0;
            test::sessionOf(g).movesLeft = 1;
            g.showMoveTargets();
        });
        // Skips the first three lines, which tell the kind, owner and amount, and leaves the
        // fourth, which is there while the square is a target.
        QCOMPARE(w->mainWindow().field()->tipAt(GridPoint{1, 0}).section('\n', 3),
                 english() ? "Press 1 to step here" : "数字ｷｰ 1 でここへ進めます");
    }
};

// As the game starts: the locale before the application.
int main(int argc, char** argv) {
    useLocaleOf(desktopLanguage());
    QApplication app(argc, argv);
    // Declared after the application and so destroyed before it, as widgets must not outlive it.
    TranslationTest test;
    // The result becomes the exit code: 0 when all tests pass.
    return QTest::qExec(&test, argc, argv);
}
#include "translation_test.moc"
