#pragma once

#include "gui/BusyState.h"
#include "wizard/AccessCheck.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

// Page 3's check that the chosen camera's page answers, as the page shows it: while it runs the
// busy state, the hint that it checks, "Open" hidden and Next off; then the hint and the advice
// of its result, with "Open" and Next where the camera answered. A result that comes when the
// user is no longer on the page only ends the wait.
class PageAccessCheck
{
public:
  struct Controls
  {
    QLabel &hint, &advice;
    QWidget &open, &next;
  };
  // The window's texts, in its current language.
  struct Texts
  {
    QString checking;
    QString reachable, reachableAdvice;
    QString unreachable, unreachableAdvice;
  };

  // `onPage`: the user is still on the page.
  PageAccessCheck(Controls controls, std::function<bool()> onPage);

  void setTexts(Texts texts) { m_texts = std::move(texts); }
  // `host`: the camera's address (anything but a dotted IPv4 address ends as not reachable).
  void start(const QByteArray &host, quint16 port, int timeoutMs);
  // Cancels a running check and ends its wait.
  void end();
  bool running() const { return m_busy.active(); }

private:
  void finished(bool reachable);

  Controls m_controls;
  std::function<bool()> m_onPage;
  Texts m_texts;
  AccessCheck m_check;
  BusyState m_busy;
};
