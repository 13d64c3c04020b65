#include "finder/WaitLine.h"

#include <QAbstractButton>
#include <QLabel>

#include <utility>

WaitLine::WaitLine(QLabel &line, QAbstractButton &cancel) : m_line(line), m_cancel(cancel)
{
  m_cancel.hide();
  QObject::connect(&m_cancel, &QAbstractButton::clicked, &m_cancel, [this] {
    // Taken first: the handler ends the wait, which lets go of it.
    if (const std::function<void()> cancel = std::exchange(m_onCancel, {}))
      cancel();
  });
}

void WaitLine::begin(Wait wait, const QString &text, std::function<void()> cancel)
{
  m_wait = wait;
  m_text = text;
  m_onCancel = std::move(cancel);
  m_line.setText(text);
  m_cancel.setVisible(static_cast<bool>(m_onCancel));
}

void WaitLine::end(Wait wait, const QString &word)
{
  if (wait != m_wait)
    return;
  m_wait = Wait::None;
  m_onCancel = {};
  m_cancel.hide();
  if (!word.isEmpty())
    m_line.setText(word);
  else if (!m_text.isEmpty() && m_line.text() == m_text)
    m_line.clear();
  m_text.clear();
}
