#pragma once

#include "camweb/WebCall.h"
#include "camweb/WebText.h"
#include "camweb/WifiTypes.h"

#include <functional>

// Every family's exchanges with a camera's web server: the finder's login probe, the cloud ID
// and the wireless read, scan, set and reboot. Each runs on the WebCall's event loop and ends
// with one call of `done`; WebCall::cancel() ends it with Cancelled. The request bytes are
// those of the family's own web pages; what the requests ignored of a user's choice in older
// dialogs is sent as chosen (see WifiTypes.h). Requests that change a camera (sets, reboots,
// the name probe) go out exactly once; a choice holding a text the code page cannot carry is
// refused with InvalidRequest before anything is sent.

template <typename T> using WebDone = std::function<void(WebResult<T>)>;

// Raw requests, byte-exact (exposed for tests and for the simulator's checks).
namespace CameraRequest {
RawRequest K9Probe(const WebTarget &t);
RawRequest K5Probe(const WebTarget &t);
RawRequest W4Probe(const WebTarget &t);
RawRequest K5CloudId(const WebTarget &t, int which); // 1 getp2pattr, 2 gettp2pattr, 3 getobjattr
RawRequest K8ReadSettings(const WebTarget &t);
RawRequest K8ScanStart(const WebTarget &t);
RawRequest K5WifiOn(const WebTarget &t);
RawRequest K5Attributes(const WebTarget &t);
RawRequest K5Scan(const WebTarget &t);
RawRequest K5Set(const WebTarget &t, const K5WifiChoice &choice);
RawRequest K5Reboot(const WebTarget &t);
RawRequest W4Read(const WebTarget &t);
RawRequest W4ScanStart(const WebTarget &t);
RawRequest W4ScanFetch(const WebTarget &t);
RawRequest W4Set(const WebTarget &t, const W4WifiChoice &choice);
RawRequest K9Scan(const WebTarget &t);
RawRequest K9Save(const WebTarget &t, const K9WifiChoice &choice);
RawRequest K9Restart(const WebTarget &t);
} // namespace CameraRequest

// The finder's login probe in the family's dialect; it never changes the camera. K8 and W
// prove the account by setting the camera's name to itself, and only with `fullName`: the
// name exactly as the camera holds it, whole (8-bit text, as in the record). Without it they
// read their settings page instead (get_params.cgi), whose refusal is a refused login.
void ProbeLogin(WebCall &call, int nDevType, const std::optional<QByteArray> &fullName,
                WebDone<Nothing> done);

// The cloud identifier of a K5 or W camera; `previous` is what the record holds (K5 keeps it
// when neither of the first two requests is answered).
void FetchCloudId(WebCall &call, int nDevType, const QByteArray &previous, WebDone<QByteArray> done);
// The W reply's identifier: 20 characters from the third after the first "=", when the reply
// holds "P2PUID".
std::optional<QByteArray> ReadWCloudId(const QByteArray &body);

void ReadCgiWifi(WebCall &call, bool k8, WebDone<CgiWifiSettings> done);
void ScanCgiWifi(WebCall &call, bool k8, WebDone<QList<CgiAccessPoint>> done);
void SetCgiWifi(WebCall &call, bool k8, const CgiWifiChoice &choice, WebDone<Nothing> done);
void RebootCgi(WebCall &call, bool k8, WebDone<Nothing> done);

void ReadK5Wifi(WebCall &call, WebDone<K5WifiSettings> done);
void ScanK5Wifi(WebCall &call, WebDone<QList<K5AccessPoint>> done);
void SetK5Wifi(WebCall &call, const K5WifiChoice &choice, WebDone<Nothing> done);
void RebootK5(WebCall &call, WebDone<Nothing> done);

void ReadW4Wifi(WebCall &call, WebDone<W4WifiSettings> done);
void ScanW4Wifi(WebCall &call, WebDone<QList<W4AccessPoint>> done);
void SetW4Wifi(WebCall &call, const W4WifiChoice &choice, WebDone<Nothing> done);

void ReadK9Wifi(WebCall &call, WebDone<K9WifiSettings> done);
void ScanK9Wifi(WebCall &call, WebDone<QList<K9AccessPoint>> done);
void SaveK9Wifi(WebCall &call, const K9WifiChoice &choice, WebDone<Nothing> done);
void RestartK9(WebCall &call, WebDone<Nothing> done);
