#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace orv::testing {

// Waits, from inside the event loop of the modal box that the code under test
// is about to open, until that box is up, then hands it to `answer`, which
// must close it. Gives up after about two seconds, so that a box that never
// opens fails the test's own checks rather than hanging.
inline void answerNextModal(std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto attemptsLeft = std::make_shared<int>(200);
    QObject::connect(timer, &QTimer::timeout, [timer, attemptsLeft, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr && --*attemptsLeft > 0)
            return;
        timer->stop();
        timer->deleteLater();
        if (modal != nullptr)
            answer(modal);
    });
    timer->start();
}

} // namespace orv::testing
