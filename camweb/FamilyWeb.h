#pragma once

#include "camweb/WebCall.h"
#include "camweb/WebTypes.h"

#include <QByteArray>

#include <optional>

// The web exchanges every family answers in its own dialect, so that a caller asks the
// family instead of switching on it. Each runs on the WebCall's event loop and ends with one
// call of `done`; WebCall::cancel() ends it with Cancelled. The wireless read, scan and set
// stay each family's own functions (each wireless dialog speaks to one family).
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
};

// The web exchanges of a family number (TDevInfo::nDevType); nullptr for a number that is no
// family, whose cameras are not asked anything.
const FamilyWeb *FamilyWebOf(int nDevType);
