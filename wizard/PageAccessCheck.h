#pragma once

#include "gui/BusyState.h"
#include "wizard/AccessCheck.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QAbstractButton;
class QLabel;
class QWidget;

// Page 3's check that the chosen camera's page answers, as the page shows it: while it runs the
// busy state, the hint that it checks, a progress line with the attempt under way, its Cancel,
// "Open" hidden and Next off; then the hint and the advice of its result and the progress line's
// word, with "Open" and Next where the camera answered. The check only reads the page, so the
// user may cancel it: then nothing is known, and "Open" and Next are the user's to try. A result
// that comes when the user is no longer on the page only ends the wait.
class PageAccessCheck
{
public:
  struct Controls
  {
    QLabel &hint, &advice, &progress;
    QWidget &open, &next;
    QAbstractButton &cancel;
  };
  // The window's texts, in its current language.
  struct Texts
  {
    QString checking;
    QString reachable, reachableAdvice;
    QString unreachable, unreachableAdvice;
    QString cancelled, cancelledAdvice;
    // The progress line: %1 the attempt under way, %2 how many may be made; then its word.
    QString attempt, reachableWord, unreachableWord, cancelledWord;
  };

  // `onPage`: the user is still on the page.
  PageAccessCheck(Controls controls, std::function<bool()> onPage);

  void setTexts(Texts texts) { m_texts = std::move(texts); }
  // `host`: the camera's address (anything but a dotted IPv4 address ends as not reachable).
  void start(const QByteArray &host, quint16 port, int timeoutMs);
  // Cancels a running check and ends its wait (the page is left, or a set starts).
  void end();
  // The user's Cancel: the check ends, and the page says that nothing is known.
  void cancel();
  bool running() const { return m_busy.active(); }

private:
  void finished(bool reachable);

  Controls m_controls;
  std::function<bool()> m_onPage;
  Texts m_texts;
  AccessCheck m_check;
  BusyState m_busy;
};
