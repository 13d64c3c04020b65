#include "discovery/codecs/WsdCodec.h"
#include "discovery/search/RepeatedMatches.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The parts of an answer that the tests vary. The defaults are the first answer a camera gives;
// later ones are copies or fresh values with the ends of the ids changed, which keeps the
// datagram's length and shifts no byte.
struct Answer
{
  QString messageId = u"urn:uuid:00000000-0000-0000-0000-000000000001"_s;
  QString relatesTo = u"urn:uuid:aaaaaaaa-0000-0000-0000-000000000001"_s;
  // Two digits, so 12 and 13 leave the length alone while 100 adds a byte and moves all that
  // follows.
  int sequence = 11;
  // Long enough that the name and the first address stand well before the datagram's end.
  QString xaddrs =
      u"http://192.0.2.15/onvif/device_service http://[fe80::1234:5678:9abc:def0]/onvif/device_service "
      "http://198.51.100.15:8080/onvif/device_service"_s;
  QString name = u"Gate"_s;
};

// A camera's ProbeMatches, laid out as cameras write it.
QByteArray probeMatches(const Answer &a)
{
  return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\""
          " xmlns:a=\"http://schemas.xmlsoap.org/ws/2004/08/addressing\""
          " xmlns:d=\"http://schemas.xmlsoap.org/ws/2005/04/discovery\""
          " xmlns:dn=\"http://www.onvif.org/ver10/network/wsdl\"><s:Header><a:MessageID>"_s +
          a.messageId + u"</a:MessageID><a:RelatesTo>"_s + a.relatesTo +
          u"</a:RelatesTo><a:Action>http://schemas.xmlsoap.org/ws/2005/04/discovery/ProbeMatches</a:Action>"
          "<d:AppSequence InstanceId=\"7\" MessageNumber=\""_s +
          QString::number(a.sequence) +
          u"\"/></s:Header><s:Body><d:ProbeMatches><d:ProbeMatch><a:EndpointReference><a:Address>"
          "urn:uuid:cam-1</a:Address></a:EndpointReference><d:Types>dn:NetworkVideoTransmitter</d:Types>"
          "<d:Scopes>onvif://www.onvif.org/name/"_s +
          a.name + u"</d:Scopes><d:XAddrs>"_s + a.xaddrs +
          u"</d:XAddrs><d:MetadataVersion>1</d:MetadataVersion></d:ProbeMatch></d:ProbeMatches></s:Body>"
          "</s:Envelope>"_s)
      .toUtf8();
}

WsdCodec::Message parsed(const QByteArray &datagram)
{
  // The datagram must be one that parses, since the message is taken without asking ok().
  return *WsdCodec::Parse(datagram).message;
}

// The address as a number with its first octet highest: C0 00 02 0F is 192, 0, 2, 15.
constexpr quint32 kSender = 0xC000020F; // 192.0.2.15

} // namespace

// Recognising a repeated ProbeMatches without reading it: only ids and numbers may vary, and
// only after two answers have shown where they stand.
class TestRepeatedMatches : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void recognise_data()
  {
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<quint32>("sender");
    QTest::addColumn<QString>("relatesTo"); // empty: not a repeat

    Answer next;
    next.messageId = u"urn:uuid:00000000-0000-0000-0000-000000000003"_s;
    next.relatesTo = u"urn:uuid:aaaaaaaa-0000-0000-0000-000000000003"_s;
    next.sequence = 13;
    QTest::newRow("new ids and sequence number") << probeMatches(next) << kSender << next.relatesTo;
    QTest::newRow("another sender") << probeMatches(next) << kSender + 1 << QString();

    // The remaining rows start from the answer that is recognised and spoil one thing, so a
    // refusal can come from that alone.
    Answer moved = next;
    moved.xaddrs.replace(u"192.0.2.15"_s, u"192.0.2.16"_s);
    QTest::newRow("another address, same length") << probeMatches(moved) << kSender << QString();
    Answer renamed = next;
    renamed.name = u"Hall"_s;
    QTest::newRow("another name, same length") << probeMatches(renamed) << kSender << QString();
    Answer longer = next;
    longer.sequence = 100;
    QTest::newRow("a longer sequence number") << probeMatches(longer) << kSender << QString();
    Answer blank = next;
    // The blank stands where a hyphen was, so the length still fits and the id's own characters
    // must give it away.
    blank.relatesTo = u"urn:uuid:aaaaaaaa-0000-0000-0000 000000000003"_s;
    QTest::newRow("a blank in the id") << probeMatches(blank) << kSender << QString();
    Answer markup = next;
    // This id is not the one handed back, yet it has to be checked too: markup there could change
    // how the rest of the datagram reads.
    markup.messageId = u"urn:uuid:00000000-0000-0000-0000-0000000<!---->"_s;
    QTest::newRow("markup in the other id") << probeMatches(markup) << kSender << QString();
  }

  void recognise()
  {
    QFETCH(QByteArray, datagram);
    QFETCH(quint32, sender);
    QFETCH(QString, relatesTo);
    RepeatedMatches repeats;
    Answer first, second;
    second.messageId = u"urn:uuid:00000000-0000-0000-0000-000000000002"_s;
    second.relatesTo = u"urn:uuid:aaaaaaaa-0000-0000-0000-000000000002"_s;
    second.sequence = 12;
    // The two answers differ in the last digit of both ids and in 11 against 12, which shows the
    // three places that may vary. The third answer then uses 3, 3 and 13 in those places.
    repeats.learn(probeMatches(first), kSender, parsed(probeMatches(first)));
    repeats.learn(probeMatches(second), kSender, parsed(probeMatches(second)));

    QString id;
    const WsdCodec::Message *message = repeats.recognise(datagram, sender, &id);
    QCOMPARE(message != nullptr, !relatesTo.isEmpty());
    if (!message)
      return;
    QCOMPARE(id, relatesTo);
    // What a full reading gives, but for the ids.
    WsdCodec::Message full = parsed(datagram);
    // The id was lifted from the datagram without parsing it, so it is held against the one the
    // parser finds.
    QCOMPARE(full.relatesTo, id);
    QCOMPARE(message->matches, full.matches);
    QCOMPARE(message->kind, full.kind);
  }

  // One answer shows nothing of what varies; two that read differently teach nothing either.
  void learnsOnlyFromAnswersThatReadTheSame()
  {
    // The message id and sequence number stay at their defaults here, so relatesTo and the name
    // are all that differ.
    RepeatedMatches repeats;
    Answer first, second, third;
    second.relatesTo = u"urn:uuid:aaaaaaaa-0000-0000-0000-000000000002"_s;
    second.name = u"Hall"_s;
    third.relatesTo = u"urn:uuid:aaaaaaaa-0000-0000-0000-000000000003"_s;
    third.name = u"Hall"_s;
    QString id;
    repeats.learn(probeMatches(first), kSender, parsed(probeMatches(first)));
    QVERIFY(!repeats.recognise(probeMatches(second), kSender, &id));
    // Gate and Hall read differently, so this pair teaches nothing, but the second answer is kept
    // as the one to compare the next with.
    repeats.learn(probeMatches(second), kSender, parsed(probeMatches(second)));
    QVERIFY(!repeats.recognise(probeMatches(third), kSender, &id));
    // Second and third both say Hall and differ in relatesTo alone; this pair is what makes the
    // fourth recognisable.
    repeats.learn(probeMatches(third), kSender, parsed(probeMatches(third)));
    Answer fourth = third;
    fourth.relatesTo = u"urn:uuid:aaaaaaaa-0000-0000-0000-000000000004"_s;
    QVERIFY(repeats.recognise(probeMatches(fourth), kSender, &id));
    QCOMPARE(id, fourth.relatesTo);
  }
};

QTEST_GUILESS_MAIN(TestRepeatedMatches)
#include "tst_repeatedmatches.moc"
