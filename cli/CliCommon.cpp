#include "cli/CliCommon.h"

#include "core/AnsiCodec.h"

#include <cstdio>

AppConfig LoadCliConfig()
{
  AppConfig config = AppConfig::Load(SettingsStore());
  if (!AnsiCodec::instance().setCodePage(config.codePage))
    PrintErr(QStringLiteral("warning: unknown code page \"%1\"; using the system's").arg(config.codePage));
  return config;
}

void PrintOut(const QString &text)
{
  const QByteArray bytes = text.toUtf8() + '\n';
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
  // Flushed at once, so a program reading a pipe gets the text before this one exits.
  std::fflush(stdout);
}

void PrintErr(const QString &text)
{
  const QByteArray bytes = text.toUtf8() + '\n';
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
}

std::optional<int> ParseBounded(const QString &text, int min, int max)
{
  bool ok = false;
  // Empty text, trailing letters and numbers too large for an int all leave ok false, so they end
  // like a value out of range.
  const int n = text.toInt(&ok, 10);
  if (!ok || n < min || n > max)
    return std::nullopt;
  return n;
}

int UsageError(const QString &command, const QString &usage, const QString &why)
{
  const QString prefix =
      command.isEmpty() ? QStringLiteral("ipcam-cli") : QStringLiteral("ipcam-cli %1").arg(command);
  PrintErr(QStringLiteral("%1: %2").arg(prefix, why));
  PrintErr(usage);
  return Exit::Usage;
}

QString Visible(const QString &text)
{
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    const uint u = c.unicode();
    const bool bidi = (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
    // Line feed and tab are control characters too, so a cell cannot break its row.
    if (c.category() == QChar::Other_Control)
      out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    else if (bidi)
      out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
    else
      out += c;
  }
  return out;
}

void PrintTable(const QStringList &titles, const QList<QStringList> &texts)
{
  // Escaping comes before measuring because it widens the text: one escape character becomes the
  // four of \x1b.
  QList<QStringList> rows;
  for (const QStringList &row : texts) {
    QStringList cells;
    for (const QString &cell : row)
      cells.append(Visible(cell));
    rows.append(cells);
  }
  QList<qsizetype> widths;
  for (const QString &t : titles)
    widths.append(t.size());
  for (const QStringList &row : rows)
    for (qsizetype c = 0; c < row.size() && c < widths.size(); ++c)
      widths[c] = qMax(widths[c], row[c].size());
  auto line = [&](const QStringList &texts) {
    QString out;
    // Each cell but the last is padded to its column width plus two. value() gives 0 for a cell
    // beyond the titles, where indexing would fail.
    for (qsizetype c = 0; c < texts.size(); ++c)
      out += c + 1 < texts.size() ? texts[c].leftJustified(widths.value(c) + 2) : texts[c];
    while (out.endsWith(u' ')) // empty last columns leave no trailing blanks
      out.chop(1);
    PrintOut(out);
  };
  line(titles);
  for (const QStringList &row : rows)
    line(row);
}
