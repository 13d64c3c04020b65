#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

struct AppConfig;

// How an exchange with a camera's web server ended.
enum class WebOutcome {
  Answered,          // the camera answered as expected
  LoginRefused,      // the camera refused the account
  WrongAnswer,       // an answer, but not the expected one (other dialect, no "ok", bad XML...)
  TimedOut,          // no connection or no (whole) answer within the time-out
  ConnectionRefused, // the port is closed
  Unreachable,       // no route, network error, connection dropped
  InvalidHost,       // the address is not an IPv4 address; nothing was sent
  InvalidRequest,    // a text would have broken the request; nothing was sent
  TooLarge,          // the reply went past the cap
  Cancelled,         // the caller cancelled
  UnsupportedLogin,  // the camera asks for a login method this tool does not speak
};

// "answered", "login refused", ...: for messages and logs.
QString OutcomeText(WebOutcome outcome);

// Where a camera's web server is and the account to use. Texts are 8-bit texts in the
// configured code page, as in the device record.
struct WebTarget
{
  QByteArray host; // dotted IPv4 address; anything else is refused before connecting
  std::uint16_t port = 80;
  QByteArray user;
  QByteArray password;
  // Where the family's service answers on that server, when the camera said (a standard
  // camera's device service path); empty: the family's usual one.
  QByteArray servicePath = {};
};

// Bounds of every exchange.
struct WebLimits
{
  int connectMs = 5000;
  int replyMs = 5000;
  qsizetype replyCap = 256 * 1024;

  static WebLimits FromConfig(const AppConfig &config);
};

// The outcome and, where there is one, what was read.
template <typename T> struct WebResult
{
  WebOutcome outcome = WebOutcome::TimedOut;
  QString detail; // plain words on a failure ("status line: HTTP/1.1 404 Not Found")
  T value{};

  bool ok() const { return outcome == WebOutcome::Answered; }
};

struct Nothing
{
};

// Where an exchange with a camera ends: called once, on the event loop.
template <typename T> using WebDone = std::function<void(WebResult<T>)>;
