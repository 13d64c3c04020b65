#pragma once

#include "camweb/FamilyWeb.h"
#include "camweb/WebCall.h"
#include "camweb/WebText.h"
#include "camweb/WifiTypes.h"

// The web exchanges of K8 and W cameras, which share the CGI pages (set_alias.cgi,
// get_params.cgi, wifi_scan.cgi, set_wifi.cgi, reboot.cgi); `k8` picks the dialect. Each runs
// on the WebCall's event loop and ends with one call of `done`. Requests that change a camera
// (sets, reboots, the name probe) go out exactly once, through the HTTP client's bytes.

const FamilyWeb &K8FamilyWeb();
const FamilyWeb &WFamilyWeb(); // with the cloud ID

// Raw requests, byte-exact (exposed for tests and for the simulator's checks).
namespace CameraRequest {
RawRequest K8ReadSettings(const WebTarget &t);
RawRequest K8ScanStart(const WebTarget &t);
} // namespace CameraRequest

// The W reply's cloud identifier: 20 characters from the third after the first "=", when the
// reply holds "P2PUID".
std::optional<QByteArray> ReadWCloudId(const QByteArray &body);

void ReadCgiWifi(WebCall &call, bool k8, const WebDone<CgiWifiSettings> &done);
void ScanCgiWifi(WebCall &call, bool k8, const WebDone<QList<CgiAccessPoint>> &done);
void SetCgiWifi(WebCall &call, bool k8, const CgiWifiChoice &choice, const WebDone<Nothing> &done);
void RebootCgi(WebCall &call, bool k8, const WebDone<Nothing> &done);
