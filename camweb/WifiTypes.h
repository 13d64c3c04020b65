#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// Plain records of what the cameras' web servers report and what a set sends, one group per
// family, so the dialogs and the CLI only show and fill them. Texts read from a camera are its
// bytes (8-bit code page on raw replies, as sent on client replies); texts a user chooses are
// Unicode and are encoded for the request that carries them.

// K8 and W: the script-variable settings of get_params.cgi. Numbers are absent when missing
// or not numbers; the caller picks the default.
struct CgiWifiSettings
{
  std::optional<int> encrypt; // security index 0-5
  QByteArray wpaPsk;          // quotes removed
  QByteArray mode;            // "0" infra, anything else adhoc
  QByteArray enable;          // "1" on
  QByteArray ssid;            // quotes removed
  std::optional<int> authType, keyFormat, defKey;
  std::array<QByteArray, 4> keys;
  std::array<std::optional<int>, 4> keyBits;
};

struct CgiAccessPoint
{
  QByteArray rowText;      // what the list shows
  QByteArray ssid;         // what choosing the row puts into the SSID box
  std::optional<int> mode; // 0 infra, 1 adhoc, absent for anything else
  int security = 0;        // security index; 0 when missing
};

// What a K8 or W set sends. enable and mode follow the user's choice (they were fixed in
// older dialogs); the channel has no control and stays 5.
struct CgiWifiChoice
{
  QString ssid;
  int security = 0; // 0 none, 1 WEP, 2-5 WPA/WPA2 with AES/TKIP
  bool enable = true;
  int mode = 0; // 0 infra, 1 adhoc
  QString wpaPsk;
  // WEP only
  int defKey = 0, authType = 0, keyFormat = 0;
  std::array<QString, 4> keys;
  std::array<int, 4> keyBits{0, 0, 0, 0};
};

// K5: getwifi.cgi and getwifiattr.cgi.
struct K5WifiSettings
{
  std::optional<bool> enabled; // absent when getwifi.cgi did not answer or left its line out
  std::array<QByteArray, 4> keys;
  QByteArray ssid;
  int linkMode = 0;           // 1 "Ad-Hoc", otherwise 0
  std::optional<int> keySlot; // 0-3, absent for none
  // Absent when the camera did not report them: a set must never send a guess for them.
  std::optional<int> encryption; // 0 TKIP, 1 AES
  std::optional<int> security;   // 0 none, 1 WEP64, 2 WEP128, 3 WPA-PSK, 4 WPA2-PSK
  int keyType = 0;               // 0 hex, 1 ASCII
};

struct K5AccessPoint
{
  QByteArray ssid;
  std::optional<int> security;   // set by the enc/auth values, absent when they say nothing
  std::optional<int> encryption; // 0 TKIP, 1 AES
};

struct K5WifiChoice
{
  QString ssid;
  bool enable = true; // Close turns the camera's wireless off
  int security = 0;   // as K5WifiSettings::security
  int encryption = 0; // 0 TKIP, 1 AES
  QString key;
};

// W4: the elements of the settings document (texts as read).
struct W4WifiSettings
{
  QByteArray network, mode, country, channel, rate, ssid, auth, encry, webid;
  std::array<QByteArray, 4> webkeys;
  QByteArray wpakey, signal, bitrate, linked, status;
};

struct W4AccessPoint
{
  QByteArray ssid;
  QList<QByteArray> fields; // field 2, 3, ... of the list line (channel, authentication, encryption, ...)
  // The text after the line's fourth separator up to the next one or the line's end (where the
  // last field of the line need not be closed): the signal strength.
  QByteArray signal;
};

struct W4WifiChoice
{
  int network = 0, mode = 0, rate = 0;
  int channel = 1; // 1-13, sent as its text
  QString ssid;
  int auth = 0;  // 0 open, 1 WEP, 2 WPA-PSK, 5 WPA2-PSK (as sent)
  int encry = 0; // as sent
  QString wpakey;
  std::array<QString, 4> webkeys;
};

// K9: "/cfgwnic" with list=1.
struct K9WifiSettings
{
  QByteArray ssid, enable, authmode, encryptype, key, wepen, dhcpen, svrip, netmask, gateway, mac;
};

struct K9AccessPoint
{
  QByteArray ssid, encrypted, wpa, cipher, auth, quality; // quality: the signal strength
};

struct K9WifiChoice
{
  QByteArray authmode, encryptype; // from the chosen access point (K9SecurityOf)
  bool enable = true;
  QString ssid, key;
  bool dhcp = true;
  QString ip, netmask, gateway;
  QByteArray mac; // the camera's own, sent back unchanged
};
