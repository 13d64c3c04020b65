#pragma once

#include "camweb/FamilyWeb.h"
#include "camweb/WebCall.h"
#include "camweb/WebText.h"
#include "camweb/WifiTypes.h"

// The web exchanges of K5 cameras: hand-written requests on a raw connection, answered in the
// HTTP/1.0 dialect (the cloud ID's in HTTP/1.1). Each runs on the WebCall's event loop and
// ends with one call of `done`. A set or reboot goes out exactly once; a choice holding a
// text the code page cannot carry is refused with InvalidRequest before anything is sent.

const FamilyWeb &K5FamilyWeb(); // with the cloud ID

// Raw requests, byte-exact (exposed for tests and for the simulator's checks).
namespace CameraRequest {
RawRequest K5Probe(const WebTarget &t);
RawRequest K5CloudId(const WebTarget &t, int which); // 1 getp2pattr, 2 gettp2pattr, 3 getobjattr
RawRequest K5WifiOn(const WebTarget &t);
RawRequest K5Attributes(const WebTarget &t);
RawRequest K5Scan(const WebTarget &t);
RawRequest K5Set(const WebTarget &t, const K5WifiChoice &choice);
RawRequest K5Reboot(const WebTarget &t);
} // namespace CameraRequest

void ReadK5Wifi(WebCall &call, const WebDone<K5WifiSettings> &done);
void ScanK5Wifi(WebCall &call, const WebDone<QList<K5AccessPoint>> &done);
void SetK5Wifi(WebCall &call, const K5WifiChoice &choice, const WebDone<Nothing> &done);
void RebootK5(WebCall &call, const WebDone<Nothing> &done);
