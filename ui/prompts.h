// The landing prompts frmMoney, frmAbsence and frmEvent: modal dialogs that show their models
// and report OK (or Enter) and, for frmAbsence, its close box.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <array>

#include "core/controls.h"

namespace tw::ui {

class LandingPrompt : public QDialog {
    Q_OBJECT
public:
    // Size is the client area in twips; the window manager's frame goes around it.
    LandingPrompt(QWidget* parent, const char* name, const QString& caption, QSize twips,
                  int lineTop, QPoint okAt, bool closeBox);
    QPushButton* okButton() { return ok_; }

signals:
    void confirmed();

public slots:
    // Esc does not close a prompt; only the game ends it.
    void reject() override {}

private:
    QPushButton* ok_;
};

class MoneyPrompt : public LandingPrompt {
    Q_OBJECT
public:
    explicit MoneyPrompt(QWidget* parent);
    void showModel(const MoneyPromptModel& m);

    QLabel* txtLeft;
    QLabel* txtRight;
    QLabel* lblPlus;
    QLabel* lblMinus;
    std::array<QLabel*, 2> txtMoney{};
    std::array<QLabel*, 2> lblYen{};

protected:
    void closeEvent(QCloseEvent* e) override;
};

class RestPrompt : public LandingPrompt {
    Q_OBJECT
public:
    explicit RestPrompt(QWidget* parent);
    void showModel(const RestPromptModel& m);

    QLabel* txtName;

signals:
    void closeBoxPressed();

protected:
    void closeEvent(QCloseEvent* e) override;
};

class EventPrompt : public LandingPrompt {
    Q_OBJECT
public:
    explicit EventPrompt(QWidget* parent);
    void showModel(const EventPromptModel& m);

    QLabel* txtEvent;

protected:
    void closeEvent(QCloseEvent* e) override;
};

}  // namespace tw::ui
