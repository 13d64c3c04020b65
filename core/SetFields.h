#pragma once

#include <QFlags>

// The settings of a camera that a set may change, as the user edits them. A family whose set
// goes one request per setting sends only the requests for the fields given; a family whose
// set is one datagram carries every field whatever is given.
enum class SetField : unsigned {
  Name = 1u << 0,
  Address = 1u << 1, // the IPv4 address
  Mask = 1u << 2,
  Dhcp = 1u << 3, // the address type
  Gateway = 1u << 4,
  Dns = 1u << 5,  // both servers and whether they come from DHCP
  Port = 1u << 6, // the HTTP port
};
Q_DECLARE_FLAGS(SetFields, SetField)
Q_DECLARE_OPERATORS_FOR_FLAGS(SetFields)

// Every field: a caller that does not tell which ones the user edited (the command line, a batch).
inline constexpr SetFields AllSetFields()
{
  return SetField::Name | SetField::Address | SetField::Mask | SetField::Dhcp | SetField::Gateway |
         SetField::Dns | SetField::Port;
}
