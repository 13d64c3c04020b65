#include "discovery/search/RepeatedMatches.h"

#include <QHashFunctions>

#include <algorithm>
#include <cstring>

namespace {

// The characters of ids and numbers: no markup, no reference, no blank can be among them, so
// changing them cannot change how the XML around them reads.
bool plain(char c)
{
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == ':' ||
         c == '.' || c == '_';
}

bool allPlain(const char *p, qsizetype n)
{
  for (qsizetype i = 0; i < n; ++i)
    if (!plain(p[i]))
      return false;
  return true;
}

} // namespace

const WsdCodec::Message *RepeatedMatches::recognise(const QByteArray &data, quint32 sender,
                                                    QString *relatesTo) const
{
  const auto it = m_senders.constFind(keyOf(data, sender));
  if (it == m_senders.cend() || it->varying.isEmpty() || it->last.size() != data.size())
    return nullptr;
  const char *was = it->last.constData();
  const char *now = data.constData();
  qsizetype at = 0;
  for (const Run &run : it->varying) {
    if (std::memcmp(was + at, now + at, static_cast<std::size_t>(run.from - at)) != 0 ||
        !allPlain(now + run.from, run.size))
      return nullptr;
    at = run.from + run.size;
  }
  if (std::memcmp(was + at, now + at, static_cast<std::size_t>(data.size() - at)) != 0)
    return nullptr;
  const Run &id = it->varying.at(it->relatesTo);
  *relatesTo = QString::fromLatin1(now + id.from, id.size);
  return &it->message;
}

void RepeatedMatches::learn(const QByteArray &data, quint32 sender, const WsdCodec::Message &message)
{
  const size_t key = keyOf(data, sender);
  auto it = m_senders.find(key);
  if (it != m_senders.end())
    m_bytes -= it->last.size();
  if (data.size() > kMaxKept) {
    if (it != m_senders.end())
      m_senders.erase(it);
    return;
  }
  if (it == m_senders.end()) {
    if (m_bytes + data.size() > kMaxBytes)
      clear();
    it = m_senders.insert(key, {});
  }
  Sender &s = *it;
  s.varying.clear();
  s.relatesTo = -1;
  if (s.last.size() == data.size() && s.message.kind == message.kind &&
      s.message.matches == message.matches && !learnRuns(s, data, message.relatesTo))
    s.varying.clear();
  s.last = data;
  s.message = message;
  m_bytes += data.size();
}

size_t RepeatedMatches::keyOf(const QByteArray &data, quint32 sender)
{
  const QByteArrayView tail = QByteArrayView(data).last(std::min(data.size(), kTailBytes));
  return qHashMulti(0, sender, data.size(), tail);
}

// The runs of plain characters where data differs from the last datagram, each widened to the
// whole id or number it is part of; false when a difference is no such run or the RelatesTo id
// is not exactly one of them in both.
bool RepeatedMatches::learnRuns(Sender &s, const QByteArray &data, const QString &relatesTo)
{
  const char *was = s.last.constData();
  const char *now = data.constData();
  const qsizetype n = data.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (was[i] == now[i])
      continue;
    if (!plain(was[i]) || !plain(now[i]) || s.varying.size() == kMaxRuns)
      return false;
    qsizetype from = i;
    while (from > 0 && plain(was[from - 1]) && plain(now[from - 1]))
      --from;
    qsizetype to = i + 1;
    while (to < n && plain(was[to]) && plain(now[to]))
      ++to;
    s.varying.append({from, to - from});
    i = to - 1;
  }
  const QByteArray id = relatesTo.toLatin1();
  const QByteArray oldId = s.message.relatesTo.toLatin1();
  for (qsizetype r = 0; r < s.varying.size(); ++r) {
    const Run &run = s.varying.at(r);
    if (QByteArrayView(now + run.from, run.size) == id && QByteArrayView(was + run.from, run.size) == oldId) {
      s.relatesTo = r;
      return true;
    }
  }
  return false;
}
