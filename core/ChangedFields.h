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
