// The landing prompts frmMoney, frmAbsence and frmEvent: application-modal dialogs shown with
// openModal while the game waits for their answer. Each presents its prompt from the game's state
// and reports OK (or Enter) and, for frmAbsence, its close box.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <array>

#include "core/session.h"
#include "core/state.h"

namespace tw::ui {

class LandingDialog : public QDialog {
    Q_OBJECT
public:
    // Size is the client area in twips; the window manager's frame goes around it.
    LandingDialog(QWidget* parent, const char* name, const QString& caption, QSize twips,
                  int lineTop, QPoint okAt, bool closeBox);

signals:
    void confirmed();

public slots:
    // Esc does not close a prompt; only the game ends it.
    void reject() override {}
};

class MoneyDialog : public LandingDialog {
    Q_OBJECT
public:
    explicit MoneyDialog(QWidget* parent);
    // The upper row receives, the lower row pays; on the lander's own square one row only.
    void present(const GameSession& s, const MoneyPrompt& m);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QLabel* txtLeft_;
    QLabel* txtRight_;
    QLabel* lblPlus_;
    QLabel* lblMinus_;
    std::array<QLabel*, 2> txtMoney_{};
    std::array<QLabel*, 2> lblYen_{};
};

class RestDialog : public LandingDialog {
    Q_OBJECT
public:
    explicit RestDialog(QWidget* parent);
    void present(const GameSession& s, const RestPrompt& m);

signals:
    void closeBoxPressed();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QLabel* txtName_;
};

class EventDialog : public LandingDialog {
    Q_OBJECT
public:
    explicit EventDialog(QWidget* parent);
    void present(const GameSession& s, const EventPrompt& m);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QLabel* txtEvent_;
};

// Presents the prompt the game waits for in its dialog and gives that dialog; none when no
// prompt waits.
LandingDialog* presentPrompt(const GameSession& s, const Pending& pending, MoneyDialog& money, RestDialog& rest,
                             EventDialog& event);

}  // namespace tw::ui
