// The game wizard frmWiz: the first window. It continues a saved game, or gathers a new one
// over four pages (stage, names and controllers, starting money, rules) and starts it.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>

#include <functional>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/game.h"
#include "ui/settings.h"
#include "ui/net_client.h"

namespace tw::ui {

class GameWindows;

// The text read as a decimal number and rounded to a whole one, a half to the even neighbour;
// none when the text is not a number. Blanks around it are allowed; values past 64 bits stop
// at that range's ends.
std::optional<int64_t> wholeNumber(std::string_view text);
// A field's value from its text: 0 when the text is not a number or the value lies outside lo..hi.
int64_t fieldNumber(std::string_view text, int64_t lo, int64_t hi);

// A seat's name until the wizard's box is changed: "ﾌﾟﾚｲﾔｰ 1" to "ﾌﾟﾚｲﾔｰ 4".
QString defaultSeatName(int seat);

// The folder of the sample stages, found as the shipped files are (dataFile); else the working
// directory.
QString stagesFolder();

class Wizard : public QDialog {
    Q_OBJECT
public:
    // The game's windows are asked for only when a game starts: made then, they need not hold
    // up the wizard's first showing.
    // With pagesLater, pages 1 to 4 are built once the wizard has first been painted (or when
    // one is needed sooner), so that its first page shows sooner.
    explicit Wizard(std::function<GameWindows&()> windows, bool pagesLater = false);
    explicit Wizard(GameWindows& windows) : Wizard([&windows]() -> GameWindows& { return windows; }) {}

    // The stage page with the stage at path chosen and previewed, as 参照 chooses one. A stage
    // that cannot be read is reported and not chosen.
    void openOnStage(const QString& path);
    // Continues the saved game at path, as the continue path does once a file is chosen. False,
    // after a message, when the file cannot be read; the wizard then stays as it was.
    bool continueGame(const QString& path);
    // What the controls say, for every seat; the stage is left empty. A remote seat plays as MAN.
    NewGame setup() const;
    // The seats in play whose list says ネット.
    RemoteSeats remoteSeats() const;

    int wizardPage() const { return page_; }
    // Joined, while the host has not started its game: the join page says so and takes nothing
    // more; ｷｬﾝｾﾙ still ends the program. False when the join failed, for another try.
    void waitForHost(bool waiting);

signals:
    // ｷｬﾝｾﾙ, or the window manager's close: the program ends.
    void cancelled();
    // 完了 on the join page, with what it says.
    void joinChosen(const tw::ui::JoinRequest& request);

public slots:
    void reject() override {}  // Esc does nothing

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // The controls, by the names they carry (objectName; a row's carry its index, txtName0 on).
    QPushButton* cmdBack;
    QPushButton* cmdNext;
    QPushButton* Command2;  // ｷｬﾝｾﾙ
    std::array<QWidget*, 6> Pal{};  // 5: the join page
    // Page 0.
    QRadioButton* optNew;
    QRadioButton* optContinue;
    QRadioButton* optJoin;
    QCheckBox* chkHost;  // beside 続き: the continued game is hosted
    // Page 5.
    QLineEdit* txtAddress;
    QLineEdit* txtCode;
    QLineEdit* txtJoinName;
    QComboBox* cmbSeat;  // the first free seat, seats 1 to 4, watching
    QLabel* txtWaiting;
    // Page 1.
    QLabel* txtFileName;
    QPushButton* Command1;  // 参照
    QLabel* txtTitle;
    QLabel* txtWidth;
    QLabel* txtHeight;
    QLabel* txtMany;
    // Pages 2 and 3.
    std::array<QLabel*, 4> lblPlayer{};
    std::array<QLineEdit*, 4> txtName{};
    std::array<QComboBox*, 4> cmbMC{};
    std::array<QLabel*, 4> lblPlayer2{};
    std::array<QLineEdit*, 4> txtMoney{};
    std::array<QScrollBar*, 4> scrlMoney{};
    // Page 4.
    std::array<QRadioButton*, 2> optRand{};  // 0 定額制, 1 ﾗﾝﾀﾞﾑ
    QCheckBox* chkNoAgain;
    QLineEdit* txtMax;
    QLineEdit* txtMin;
    QLineEdit* txtPer;
    std::array<QRadioButton*, 2> optGive{};
    QCheckBox* chkTurn;
    QLineEdit* txtTurn;
    // The wizard's one file dialog: the stage browse and the continue path. Made at its first
    // use, so the wizard shows sooner.
    QFileDialog& cdFile();
    QFileDialog* cdFile_ = nullptr;
    // Each of the two first opens in its own folder (`opened` false until then); after that the
    // dialog opens where it was left.
    QFileDialog& cdFile(bool& opened, const QString& firstFolder);
    bool browsed_ = false;
    bool continued_ = false;

    void buildPages();
    bool pagesBuilt_ = false;
    void buildStartPage();
    void buildStagePage();
    void buildSeatPages();
    void buildRulesPage();
    void buildJoinPage();
    void joinChosenHere();
    void next();
    void back();
    void showPage(int page);
    void browse();
    void chooseStage(const QString& path);
    void showSeatRows(int seats);
    void continueChosen();
    // The continue path with chkHost: the seat page shows the save's seats, their names fixed,
    // for the remote ones to be marked; its 完了 hosts the game.
    void markRemoteSeats(GameSession saved);
    void leaveMarking();
    std::optional<GameSession> marking_;
    std::array<std::pair<QString, int>, 4> seatsBefore_;  // each row's name and list item
    // Hosts when a seat is remote, else starts the game here.
    void startOrHost(NewGame game, std::optional<GameSession> save);
    void complete();
    // A refused text: the box it stands in and why.
    struct Refusal {
        QLineEdit* box;
        QString message;
    };
    std::optional<Refusal> moneyProblem() const;
    std::optional<Refusal> rulesProblem() const;
    bool refused(const std::optional<Refusal>& r);

    std::function<GameWindows&()> windows_;
    int page_ = 0;
    Stage preview_;  // the header values shown on the stage page
};

}  // namespace tw::ui
