#pragma once

#include "camweb/FamilyWeb.h"
#include "camweb/WebCall.h"
#include "camweb/WebText.h"
#include "camweb/WifiTypes.h"

// The web exchanges of W4 cameras: hand-written requests to wireless.cgi on a raw
// connection, answered in the HTTP/1.0 dialect with XML documents. Each runs on the WebCall's
// event loop and ends with one call of `done`. A set goes out exactly once; a choice holding
// a text the code page cannot carry is refused with InvalidRequest before anything is sent.

const FamilyWeb &W4FamilyWeb();

// Raw requests, byte-exact (exposed for tests and for the simulator's checks).
namespace CameraRequest {
RawRequest W4Probe(const WebTarget &t);
RawRequest W4Read(const WebTarget &t);
RawRequest W4ScanStart(const WebTarget &t);
RawRequest W4ScanFetch(const WebTarget &t);
RawRequest W4Set(const WebTarget &t, const W4WifiChoice &choice);
} // namespace CameraRequest

void ReadW4Wifi(WebCall &call, const WebDone<W4WifiSettings> &done);
void ScanW4Wifi(WebCall &call, const WebDone<QList<W4AccessPoint>> &done);
void SetW4Wifi(WebCall &call, const W4WifiChoice &choice, const WebDone<Nothing> &done);
