#include "wizard/PageAccessCheck.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

PageAccessCheck::PageAccessCheck(Controls controls, std::function<bool()> onPage)
    : m_controls(controls), m_onPage(std::move(onPage))
{
  QObject::connect(&m_check, &AccessCheck::finished, &m_check,
                   [this](bool reachable, int) { finished(reachable); });
  QObject::connect(&m_check, &AccessCheck::attemptStarted, &m_check, [this](int attempt) {
    m_controls.progress.setText(m_texts.attempt.arg(attempt).arg(AccessCheck::kAttempts));
  });
  m_controls.cancel.hide();
}

void PageAccessCheck::start(const QByteArray &host, quint16 port, int timeoutMs)
{
  m_controls.open.hide();
  m_controls.next.setEnabled(false);
  m_controls.hint.setText(m_texts.checking);
  m_controls.advice.clear();
  m_controls.cancel.show();
  m_busy.begin();
  m_check.start(host, port, timeoutMs);
}

void PageAccessCheck::end()
{
  if (!running())
    return;
  m_check.cancel();
  m_busy.end();
  m_controls.cancel.hide();
  m_controls.progress.setText(m_texts.cancelledWord);
}

void PageAccessCheck::cancel()
{
  if (!running())
    return;
  end();
  // Not reached is not unreachable: the page says nothing more than that.
  m_controls.hint.setText(m_texts.cancelled);
  m_controls.advice.setText(m_texts.cancelledAdvice);
  m_controls.open.show();
  m_controls.next.setEnabled(true);
}

void PageAccessCheck::finished(bool reachable)
{
  m_busy.end();
  m_controls.cancel.hide();
  m_controls.progress.setText(reachable ? m_texts.reachableWord : m_texts.unreachableWord);
  if (!m_onPage())
    return;
  m_controls.hint.setText(reachable ? m_texts.reachable : m_texts.unreachable);
  m_controls.advice.setText(reachable ? m_texts.reachableAdvice : m_texts.unreachableAdvice);
  m_controls.open.setVisible(reachable);
  m_controls.next.setEnabled(reachable);
}
