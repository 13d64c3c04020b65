#include "camweb/WebCallOwner.h"

#include "camweb/WebCall.h"

WebCallOwner::~WebCallOwner() = default;

WebCall &WebCallOwner::start(WebTarget target, WebLimits limits, QObject *parent)
{
  cancel();
  m_call = std::make_unique<WebCall>(std::move(target), limits, parent);
  return *m_call;
}

void WebCallOwner::drop()
{
  if (m_call)
    m_call.release()->deleteLater();
}

void WebCallOwner::cancel()
{
  if (!m_call)
    return;
  std::unique_ptr<WebCall> call = std::move(m_call);
  call->cancel();
  call.release()->deleteLater();
}
