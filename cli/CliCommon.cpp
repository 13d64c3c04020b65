#include "CliCommon.h"

#include "AnsiCodec.h"

#include <cstdio>

AppConfig LoadCliConfig()
{
  const AppConfig config = AppConfig::Load(SettingsStore());
  if (!AnsiCodec::instance().setCodePage(config.codePage))
    PrintErr(QStringLiteral("warning: unknown code page \"%1\"; using the system's").arg(config.codePage));
  return config;
}

void PrintOut(const QString &text)
{
  const QByteArray bytes = text.toUtf8() + '\n';
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
  std::fflush(stdout);
}

void PrintErr(const QString &text)
{
  const QByteArray bytes = text.toUtf8() + '\n';
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
}

std::optional<QString> TakeValue(const QStringList &args, int &i)
{
  if (i + 1 >= args.size())
    return std::nullopt;
  return args[++i];
}

std::optional<int> ParseBounded(const QString &text, int min, int max)
{
  bool ok = false;
  const int n = text.toInt(&ok, 10);
  if (!ok || n < min || n > max)
    return std::nullopt;
  return n;
}
