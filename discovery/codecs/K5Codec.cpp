#include "discovery/codecs/K5Codec.h"

#include "core/Families.h"
#include "discovery/codecs/ReplyBytes.h"

#include <QCoreApplication>
#include <QUuid>

namespace K5Codec {
namespace {

constexpr qsizetype kMaxValue = 256;

QByteArray header(const char *firstLine, int cseq, const QByteArray &clientId)
{
  return QByteArray(firstLine) + "\r\nCSeq:" + QByteArray::number(cseq) + "\r\nClient-ID:" + clientId +
         "\r\nAccept-Type:text/HDP\r\n";
}

int number(QByteArrayView text)
{
  bool ok = false;
  const int n = text.toInt(&ok, 10);
  return ok ? n : 0;
}

struct Command
{
  int cseq;
  QByteArray body;      // without the closing CR LF CR LF
  bool countTerminator; // whether Content-Length counts the closing CR LF CR LF
  QByteArray user, pwd;
};

bool hasLineBreak(const QByteArray &text)
{
  return text.contains('\r') || text.contains('\n') || text.contains('\0');
}

} // namespace

QByteArray NewClientId()
{
  return QUuid::createUuid().toByteArray(QUuid::WithoutBraces).toUpper();
}

QByteArray SearchRequest(const QByteArray &clientId)
{
  return header("SEARCH * HDS/1.0", 1, clientId) + "Content-Length:0\r\n\r\n";
}

QByteArrayView ReplyValue(QByteArrayView text, QByteArrayView key, QByteArray &storage)
{
  const qsizetype at = FindBytes(text, key);
  if (at < 0)
    return {};
  const qsizetype eq = text.indexOf('=', at);
  if (eq < 0)
    return {};
  qsizetype end = text.indexOf('\r', eq + 1);
  if (end < 0)
    end = text.size();
  return FirstChars(text.sliced(eq + 1, end - eq - 1), kMaxValue, storage);
}

std::optional<TDevInfo> ParseReply(QByteArrayView datagram, const QByteArray &clientId)
{
  TDevInfo d;
  if (!ParseReply(datagram, clientId, d))
    return std::nullopt;
  return d;
}

bool ParseReply(QByteArrayView datagram, const QByteArray &clientId, TDevInfo &d)
{
  if (clientId.isEmpty() || datagram.isEmpty() || FindBytes(datagram, "HDS/1.0 200 OK") < 0 ||
      FindBytes(datagram, clientId) < 0)
    return false;

  QByteArray storage;
  auto value = [&](const char *key) { return ReplyValue(datagram, key, storage); };
  auto text = [&](QByteArray &field, const char *key) { AssignBytes(field, value(key)); };
  text(d.szMultiIP, "Device-ID");
  text(d.szName, "Device-Name");
  text(d.szAcc, "Device-Model");
  text(d.szIP, "IP=");
  text(d.szSubMask, "MASK");
  text(d.szMac, "MAC");
  text(d.szGateway, "Gateway");
  d.Port = static_cast<std::uint16_t>(number(value("Http-Port")));
  text(d.szVersion, "Software-Version");
  d.nCHCount = number(value("Dhcp"));
  d.IpAss = d.nCHCount != 0 ? 1 : 0;
  d.nLoginDDNSInterval = number(value("Ddns"));
  d.bDnsServerAuto = d.nLoginDDNSInterval == 1;
  text(d.szDnsServer, "Fdns");
  text(d.szDnsServer2, "Sdns");
  text(d.szPPPoeUser, "DDNS-Enable");
  text(d.szDDnsUser, "DDNS-User");
  text(d.szDDnsPwd, "DDNS-Passwd");
  text(d.szDDnsServer, "DDNS-Host");
  d.nDDNSPort = number(value("DDNS-Port"));
  d.nDevType = FamilyType::K5;
  d.nDnsType = 1;
  d.nCnt = Family(FamilyType::K5).parsedLifetime;
  return true;
}

SetCommands BuildSetCommands(const TDevInfo &n, const TDevInfo &o, const QByteArray &clientId,
                             const QByteArray &user, const QByteArray &pwd)
{
  QList<Command> commands;
  if (n.szIP != o.szIP || n.szSubMask != o.szSubMask || n.szGateway != o.szGateway ||
      n.nCHCount != o.nCHCount || n.szDnsServer != o.szDnsServer || n.szDnsServer2 != o.szDnsServer2 ||
      n.nLoginDDNSInterval != o.nLoginDDNSInterval || n.szMac != o.szMac) {
    commands.append({2,
                     "netconf set -ipaddr " + n.szIP + " -netmask " + n.szSubMask + " -gateway " +
                         n.szGateway + " -dhcp " + (n.nCHCount != 0 ? "on" : "off") + " -fdnsip " +
                         n.szDnsServer + " -sdnsip " + n.szDnsServer2 + " -dnsstat " +
                         QByteArray::number(n.nLoginDDNSInterval) + " -hwaddr " + n.szMac,
                     true, user, pwd});
  }
  if (n.Port != o.Port)
    commands.append({3, "httpport set -httpport " + QByteArray::number(n.Port), true, user, pwd});
  if (n.szName != o.szName)
    commands.append({4, "dnameset set -name " + n.szName + ".", false, user, pwd});
  if (n.szPPPoeUser != o.szPPPoeUser || n.nDDNSPort != o.nDDNSPort || n.szDDnsUser != o.szDDnsUser ||
      n.szDDnsPwd != o.szDDnsPwd || n.szDDnsServer != o.szDDnsServer) {
    // The DDNS command authenticates with the DDNS account it sets.
    commands.append({5,
                     "ddnsset set -fenable on -fport " + QByteArray::number(n.nDDNSPort) + " -fuser " +
                         n.szDDnsUser + " -fpasswd " + n.szDDnsPwd + " -fhost " + n.szDDnsServer,
                     true, n.szDDnsUser, n.szDDnsPwd});
  }

  SetCommands out;
  for (const Command &c : std::as_const(commands)) {
    // A line break in any value would add header lines or end the header early.
    if (hasLineBreak(c.body) || hasLineBreak(c.user) || hasLineBreak(c.pwd) || hasLineBreak(n.szMultiIP)) {
      out.error = QCoreApplication::translate(
          "K5Codec", "A value for the camera contains a line break; nothing was sent.");
      out.datagrams.clear();
      return out;
    }
    const QByteArray body = c.body + "\r\n\r\n";
    const qsizetype length = c.countTerminator ? body.size() : c.body.size();
    out.datagrams.append(header("CMD * HDS/1.0", c.cseq, clientId) + "Authorization:Basic " + c.user + ':' +
                         c.pwd + "\r\nDevice-ID:" + n.szMultiIP +
                         "\r\nContent-Length:" + QByteArray::number(length) + "\r\n\r\n" + body);
  }
  return out;
}

} // namespace K5Codec
