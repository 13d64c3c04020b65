#pragma once

#include "camweb/WebCall.h"
#include "camweb/WebTypes.h"
#include "core/DevInfo.h"
#include "core/WebSetter.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

// One thing a camera reports about its wireless, under the family's own name: a text, a yes
// or no, a number, or null where the camera did not say.
struct WifiFact
{
  QString name;
  QJsonValue value;
};
using WifiFacts = QList<WifiFact>;

// A wireless choice in words every family understands; each family builds its own request
// from it.
struct WifiRequest
{
  enum class Security : std::uint8_t { None, Wep, Wpa, Wpa2 };
  enum class Cipher : std::uint8_t { Aes, Tkip };

  QString ssid;
  bool enable = true; // a family whose cameras cannot switch the wireless off ignores it
  Security security = Security::Wpa2;
  Cipher cipher = Cipher::Aes; // for WPA and WPA2
  QString key;                 // the WEP key or the WPA passphrase
};

// The words of a security and a cipher, as the command line takes and shows them: "none",
// "wep", "wpa", "wpa2"; "aes", "tkip".
QString SecurityWord(WifiRequest::Security security);
QString CipherWord(WifiRequest::Cipher cipher);
// The four security words in WifiRequest::Security order.
QStringList SecurityWords();
// Values of the facts "security" and "cipher": the word, or null where the camera did not say.
QJsonValue SecurityValue(std::optional<WifiRequest::Security> security);
QJsonValue CipherValue(std::optional<WifiRequest::Cipher> cipher);
// A security the camera reports that is none of the four: what it said, in words.
QJsonValue UnknownSecurityValue(const QString &reported);

// The web exchanges every family answers in its own dialect, so that a caller asks the
// family instead of switching on it. Each runs on the WebCall's event loop and ends with one
// call of `done`; WebCall::cancel() ends it with Cancelled. The wireless exchanges here are in
// family-neutral words, for callers that serve every family alike (the command line); each
// wireless dialog speaks to its one family through the family's own functions.
class FamilyWeb
{
public:
  FamilyWeb() = default;
  FamilyWeb(const FamilyWeb &) = delete;
  FamilyWeb &operator=(const FamilyWeb &) = delete;
  virtual ~FamilyWeb() = default;

  // The finder's login probe; it never changes the camera. K8 and W prove the account by
  // setting the camera's name to itself, and only with `fullName`: the name exactly as the
  // camera holds it, whole (8-bit text, as in the record). Without it they read their
  // settings page instead, whose refusal is a refused login.
  virtual void probeLogin(WebCall &call, const std::optional<QByteArray> &fullName,
                          WebDone<Nothing> done) const = 0;

  // Whether the family's cameras carry an identifier for the maker's cloud service.
  virtual bool hasCloudId() const { return false; }
  // That identifier; `previous` is what the record holds (a family may keep it when the
  // camera does not say). A family without one ends with InvalidRequest, nothing sent.
  virtual void fetchCloudId(WebCall &call, const QByteArray &previous, WebDone<QByteArray> done) const;

  // The wireless settings the camera reports. Every family names its security and cipher by
  // their words (facts "security" and "cipher").
  virtual void readWifi(WebCall &call, WebDone<WifiFacts> done) const = 0;
  // The access points the camera sees, one list of facts each, with the same names in every
  // row; "signal" (the number the camera gives) for a family whose scan reports it.
  virtual void scanWifi(WebCall &call, WebDone<QList<WifiFacts>> done) const = 0;
  // Sends the request as the family's own choice, once. Values the request does not carry
  // and the family's set must send back (W4's channel, K9's address settings) are read from
  // the camera first; a failed read sends nothing.
  virtual void setWifi(WebCall &call, const WifiRequest &request, WebDone<Nothing> done) const = 0;

  // Whether the details pane needs readDetails (with the account) before it can show what
  // Apply would change: the family's search reply tells only part of it.
  virtual bool readsDetails() const { return false; }
  // That read: `listed` (the row's record) with what the camera reports filled in, on the
  // WebCall's target and account. Changes nothing on the camera. A family without it ends with
  // InvalidRequest, nothing sent.
  virtual void readDetails(WebCall &call, const TDevInfo &listed, WebDone<TDevInfo> done) const;

  // The family's set over the web server, for families whose search cannot carry one
  // (FamilySearch::setsOverWeb); nullptr for the others.
  virtual std::unique_ptr<WebSetter> makeSetter(const WebLimits &limits) const
  {
    Q_UNUSED(limits);
    return nullptr;
  }

  // Whether the family's cameras can be told to restart.
  virtual bool hasReboot() const { return false; }
  // That restart. A family without one ends with InvalidRequest, nothing sent.
  virtual void reboot(WebCall &call, WebDone<Nothing> done) const;
};

// The web exchanges of a family number (TDevInfo::nDevType); nullptr for a number that is no
// family, whose cameras are not asked anything.
const FamilyWeb *FamilyWebOf(int nDevType);

// Whether the camera's details need FamilyWeb::readDetails with its account.
bool NeedsAccountRead(const TDevInfo &rec);

// The camera's web server with the account's texts as its family sends them (UTF-8 for a
// family whose account is Unicode, else the code page): where the family data says its
// service was found, else the record's address and port.
WebTarget AccountTarget(const TDevInfo &rec, const QString &user, const QString &password);

// The web sets of every family, each request bounded by `limits`: what a set operation is
// given.
WebSetterMaker WebSetters(const WebLimits &limits);

// The account reads (readDetails) of every family that needs one, each bounded by `limits`.
AccountReaderMaker AccountReaders(const WebLimits &limits);
