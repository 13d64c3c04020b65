#pragma once

#include "camweb/FamilyWeb.h"
#include "camweb/WebCall.h"
#include "camweb/WebText.h"
#include "camweb/WifiTypes.h"

// The web exchanges of K9 cameras: cfgwnic, iwlist and restart, answered in the HTTP/1.1
// dialect. Each runs on the WebCall's event loop and ends with one call of `done`. A save or
// restart goes out exactly once; a choice holding a text the code page cannot carry is
// refused with InvalidRequest before anything is sent.

const FamilyWeb &K9FamilyWeb();

// Raw requests, byte-exact (exposed for tests and for the simulator's checks).
namespace CameraRequest {
RawRequest K9Probe(const WebTarget &t);
RawRequest K9Scan(const WebTarget &t);
RawRequest K9Save(const WebTarget &t, const K9WifiChoice &choice);
RawRequest K9Restart(const WebTarget &t);
} // namespace CameraRequest

void ReadK9Wifi(WebCall &call, const WebDone<K9WifiSettings> &done);
void ScanK9Wifi(WebCall &call, const WebDone<QList<K9AccessPoint>> &done);
void SaveK9Wifi(WebCall &call, const K9WifiChoice &choice, const WebDone<Nothing> &done);
void RestartK9(WebCall &call, const WebDone<Nothing> &done);
