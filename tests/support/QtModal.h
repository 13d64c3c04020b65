#pragma once

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

// Answers the next application-modal window that Qt's own prompts open with exec() (which the
// modal seam does not see): `answer` gets it once it shows and ends it; one it left open is
// ended with the result -1, which no prompt gives. Gives up after 10 s and leaves the event
// loop with an error, rather than hang the test.
inline void AnswerNextQtModal(std::function<void(QDialog &)> answer)
{
  auto *poll = new QTimer;
  auto attempts = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, attempts, answer = std::move(answer)] {
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!dialog) {
      if (++*attempts > 200) {
        poll->deleteLater();
        QApplication::exit(1);
      }
      return;
    }
    poll->stop();
    poll->deleteLater();
    answer(*dialog);
    if (dialog->isVisible())
      dialog->done(-1);
  });
  poll->start(50);
}
