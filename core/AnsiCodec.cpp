#include "core/AnsiCodec.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

AnsiCodec &AnsiCodec::instance()
{
  static AnsiCodec codec;
  return codec;
}

bool AnsiCodec::setCodePage(const QString &name)
{
  constexpr auto flags = QStringConverter::Flag::Stateless;
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty() || trimmed.compare(u"System", Qt::CaseInsensitive) == 0) {
    m_name = QStringLiteral("System");
    m_decoder = QStringDecoder(QStringConverter::System, flags);
    m_encoder = QStringEncoder(QStringConverter::System, flags);
    return true;
  }
  const QByteArray encodingName = trimmed.toLatin1();
  QStringDecoder decoder(encodingName.constData(), flags);
  QStringEncoder encoder(encodingName.constData(), flags);
  if (!decoder.isValid() || !encoder.isValid())
    return false;
  m_name = trimmed;
  m_decoder = std::move(decoder);
  m_encoder = std::move(encoder);
  return true;
}

QString AnsiCodec::toUnicode(const QByteArray &bytes) const
{
  return m_decoder.decode(bytes);
}

QByteArray AnsiCodec::fromUnicode(const QString &text) const
{
  return m_encoder.encode(text);
}

bool AnsiCodec::fits(const QString &text) const
{
  // A round trip is the one test every converter supports: a replaced character comes back
  // as something else.
  return toUnicode(fromUnicode(text)) == text;
}

QString AnsiCodec::codePageName() const
{
  if (m_name != u"System")
    return m_name;
#ifdef Q_OS_WIN
  return QStringLiteral("CP%1").arg(GetACP());
#else
  return QStringLiteral("UTF-8"); // what Qt takes the system's encoding to be on Unix
#endif
}
