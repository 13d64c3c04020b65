#pragma once

#include "core/DevInfo.h"
#include "core/SetFields.h"

#include <QString>

// The record fields that hold the settings a set may change (SetFields), field by field: a
// family's search reply may tell one DNS server and not the other.

// The record fields of the settings.
FieldSet RecordFields(SetFields settings);

// The settings any of the fields belong to.
SetFields SettingsOf(FieldSet fields);

// The fields of the settings whose values differ between two records of one camera (texts
// compared without the blanks around them, as the cameras trim them).
FieldSet ChangedFields(const TDevInfo &from, const TDevInfo &to);

// Whether two records hold the same values in every one of the fields (compared as above).
bool SameValues(const TDevInfo &a, const TDevInfo &b, FieldSet fields);

// The settings the fields belong to, in plain words ("the HTTP port, the DNS servers").
QString SettingWords(FieldSet fields);

// The values `next` changes (an address type only when asked for explicitly elsewhere) that the
// camera's family cannot set (FamilyInfo::setCarries): name, address, mask, gateway, either DNS
// server, HTTP port. A set with any of them would report a change the camera never saw.
FieldSet UncarriedChanges(const TDevInfo &current, const TDevInfo &next);

// One field of the settings in plain words ("the second DNS server").
QString FieldWords(DevField field);
