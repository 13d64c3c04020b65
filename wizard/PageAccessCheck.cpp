#include "wizard/PageAccessCheck.h"

#include <QLabel>
#include <QWidget>

PageAccessCheck::PageAccessCheck(Controls controls, std::function<bool()> onPage)
    : m_controls(controls), m_onPage(std::move(onPage))
{
  QObject::connect(&m_check, &AccessCheck::finished, &m_check,
                   [this](bool reachable, int) { finished(reachable); });
}

void PageAccessCheck::start(const QByteArray &host, quint16 port, int timeoutMs)
{
  m_controls.open.hide();
  m_controls.next.setEnabled(false);
  m_controls.hint.setText(m_texts.checking);
  m_controls.advice.clear();
  m_busy.begin();
  m_check.start(host, port, timeoutMs);
}

void PageAccessCheck::end()
{
  m_check.cancel();
  m_busy.end();
}

void PageAccessCheck::finished(bool reachable)
{
  m_busy.end();
  if (!m_onPage())
    return;
  m_controls.hint.setText(reachable ? m_texts.reachable : m_texts.unreachable);
  m_controls.advice.setText(reachable ? m_texts.reachableAdvice : m_texts.unreachableAdvice);
  m_controls.open.setVisible(reachable);
  m_controls.next.setEnabled(reachable);
}
