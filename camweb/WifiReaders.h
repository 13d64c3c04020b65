#pragma once

#include "camweb/WebText.h"
#include "camweb/WebTypes.h"
#include "camweb/WifiTypes.h"
#include "core/RecordText.h" // UnfitDetail, the refusal's words

// Pure request builders and reply readers of every family's web requests: no sockets, so each
// rule is a table test and the readers are fuzz targets.

// Query values: raw requests carry code-page bytes, client requests UTF-8.
QByteArray RawValue(const QString &text);
QByteArray ClientValue(const QString &text);
QByteArray ClientValue(const QByteArray &ansi); // an 8-bit text re-encoded as UTF-8

// A raw request carries a user's texts in the code page, which would replace what it lacks:
// the name of the first text of a choice that the code page cannot hold ("SSID", "key", ...),
// nothing when all fit. (K8 and W sets carry UTF-8, which holds every text.)
std::optional<QString> UnfitField(const K5WifiChoice &choice);
std::optional<QString> UnfitField(const W4WifiChoice &choice);
std::optional<QString> UnfitField(const K9WifiChoice &choice);

// ---- K8 and W
CgiWifiSettings ReadCgiSettings(const QByteArray &text);
// At most this many access points are read from one list.
constexpr int kMaxAccessPoints = 1000;
QList<CgiAccessPoint> ReadCgiScan(const QByteArray &text, bool k8);
// Path and query of set_wifi.cgi (credentials last).
QByteArray CgiSetQuery(bool k8, const CgiWifiChoice &choice, const WebTarget &target);

// ---- K5
struct K5Attributes
{
  K5WifiSettings settings;
};
// Fills everything but `enabled` from the lines of getwifiattr.cgi.
K5WifiSettings ReadK5Attributes(const QList<QByteArray> &lines);
QList<K5AccessPoint> ReadK5Scan(const QList<QByteArray> &lines);
QByteArray K5SetLine(const K5WifiChoice &choice);

// ---- W4
// The documents are code-page text: decoded with the configured code page, then parsed (an
// encoding declaration in them is not followed). False when the text is not well-formed XML. An empty text or
// one without a document element reads as no values.
bool ReadW4Settings(const QByteArray &xml, W4WifiSettings &settings);
// The text of the last non-empty "AP" child of the document element; false on bad XML.
bool ReadW4ApListText(const QByteArray &xml, QByteArray &listText);
QList<W4AccessPoint> ReadW4ApList(const QByteArray &listText);
// The signal strength of a listed access point, as the number its fifth field gives (after
// channel, authentication and encryption; closed by a separator or by the line's end); nothing
// where the line gives none.
std::optional<int> SignalOf(const W4AccessPoint &ap);
QByteArray W4SetLine(const W4WifiChoice &choice);

// ---- K9
K9WifiSettings ReadK9Settings(const QByteArray &text);
// From one receive of the scan reply: nothing when it lacks "HTTP/1.1 200 OK" or "no-cache".
// Lines without a comma, or with nothing before it, are not access points and are dropped.
std::optional<QList<K9AccessPoint>> ReadK9Scan(const QByteArray &chunk);
K9AccessPoint K9AccessPointOf(const QByteArray &line);
// The signal strength of a listed access point: its quality field as a number, nothing where
// the line gives none.
std::optional<int> SignalOf(const K9AccessPoint &ap);
// authmode and encryptype of a chosen access point (empty for an open one).
std::pair<QByteArray, QByteArray> K9SecurityOf(const K9AccessPoint &ap);
QByteArray K9SaveBody(const K9WifiChoice &choice);
// True when the last line of the save reply is exactly "OK".
bool K9SaveAccepted(const QByteArray &chunk);
