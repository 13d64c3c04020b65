#pragma once

#include <QByteArray>
#include <QString>
#ifndef Q_OS_WIN
#include <QStringDecoder>
#include <QStringEncoder>
#endif

// The one converter between the UI's Unicode and the 8-bit ("ANSI") texts of the wire and the
// device record. Its code page is a setting: "System" (the locale's encoding, the default) or
// any encoding name the platform knows ("GBK", "CP936", "windows-1252", ...). On Windows the
// system converts, by the code page number of the name (see CodePageNames.h).
class AnsiCodec
{
public:
  // The process-wide codec, configured at start-up from the settings.
  static AnsiCodec &instance();

  // Switches the code page. Unknown names leave the codec as it was and return false.
  bool setCodePage(const QString &name);
  QString codePage() const { return m_name; }
  // The code page as a person knows it, for messages: "System" is named by what it stands for.
  QString codePageName() const;

  QString toUnicode(const QByteArray &bytes) const;
  QByteArray fromUnicode(const QString &text) const;
  // True when every character of the text has a place in the code page: the conversion
  // replaces nothing, so what goes out is what the user typed.
  bool fits(const QString &text) const;

  // Decodes bytes from another program's UTF-8 into this code page (W camera names).
  QByteArray fromUtf8(const QByteArray &utf8) const { return fromUnicode(QString::fromUtf8(utf8)); }

private:
  QString m_name = QStringLiteral("System");
#ifdef Q_OS_WIN
  unsigned m_codePage = 0; // CP_ACP: the system's code page
#else
  // Stateless converters: every call converts one whole text, so they can be reused.
  mutable QStringDecoder m_decoder{QStringConverter::System, QStringConverter::Flag::Stateless};
  mutable QStringEncoder m_encoder{QStringConverter::System, QStringConverter::Flag::Stateless};
#endif
};

// Shorthands over the process-wide codec.
inline QString FromAnsi(const QByteArray &bytes)
{
  return AnsiCodec::instance().toUnicode(bytes);
}
inline QByteArray ToAnsi(const QString &text)
{
  return AnsiCodec::instance().fromUnicode(text);
}
inline bool FitsAnsi(const QString &text)
{
  return AnsiCodec::instance().fits(text);
}
