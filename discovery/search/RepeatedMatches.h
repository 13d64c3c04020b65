#pragma once

#include "discovery/codecs/WsdCodec.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// Recognises a standard camera's ProbeMatches that repeats its last one: a camera answers every
// search cycle with the same bytes but for its message ids and sequence number, and reading the
// XML again costs more than everything else a reply takes. From two consecutive answers of one
// camera that read the same, it learns which runs of plain characters vary (the ids, the
// sequence number) and where the RelatesTo id stands; a later datagram of the same length that
// differs only inside those runs, with nothing but plain characters there, reads the same but
// for that id. Anything else is read in full again.
// A camera is told by its sender address, the datagram's length and its end (the Body, where
// the camera's own addresses stand; the ids are in the Header before it): several cameras may
// answer from one address, behind a gateway.
class RepeatedMatches
{
public:
  // The message the datagram repeats, with its RelatesTo id in *relatesTo; nullptr when it is
  // not a recognised repeat. Valid until the next learn() or clear().
  const WsdCodec::Message *recognise(const QByteArray &data, quint32 sender, QString *relatesTo) const;
  // Takes a ProbeMatches read in full from sender as the one the next may repeat.
  void learn(const QByteArray &data, quint32 sender, const WsdCodec::Message &message);
  void clear()
  {
    m_senders.clear();
    m_bytes = 0;
  }
  qsizetype size() const { return m_senders.size(); }

private:
  // A datagram longer than this is always read in full (and not kept).
  static constexpr qsizetype kMaxKept = 8 * 1024;
  // Cameras gone and spoofed senders cannot make the table grow without end: past this many
  // bytes kept it starts afresh.
  static constexpr qsizetype kMaxBytes = 16 * 1024 * 1024;
  // Ids, sequence numbers: a repeat varies in a few places only.
  static constexpr qsizetype kMaxRuns = 8;
  // How much of a datagram's end tells the camera.
  static constexpr qsizetype kTailBytes = 256;

  struct Run
  {
    qsizetype from = 0, size = 0;
  };
  struct Sender
  {
    QByteArray last;
    WsdCodec::Message message;
    QList<Run> varying;       // sorted, apart; empty: not learned yet
    qsizetype relatesTo = -1; // index into varying
  };

  static bool learnRuns(Sender &s, const QByteArray &data, const QString &relatesTo);
  static size_t keyOf(const QByteArray &data, quint32 sender);

  // A key that two cameras share costs only a full reading: the whole datagram is compared.
  QHash<size_t, Sender> m_senders;
  qsizetype m_bytes = 0; // of the datagrams kept
};
