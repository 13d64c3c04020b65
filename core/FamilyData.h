#pragma once

#include <QByteArray>
#include <QJsonObject>

#include <cstdint>
#include <memory>
#include <optional>

// Where a camera's web requests go when that is not the record's address and port.
struct ServiceEndpoint
{
  QByteArray host; // dotted IPv4, as the record's address
  std::uint16_t port = 0;
  QByteArray path = {}; // the service's path on that web server, where the family has one
};

// What a family keeps about a camera beside the record's fields. The record's layout is the
// cameras' own, so a family that needs more (a standard camera's endpoint reference and
// service address) keeps it here. Never changed once made: copies of a record share it.
class FamilyData
{
public:
  explicit FamilyData(QByteArray key) : m_key(std::move(key)) {}
  FamilyData(const FamilyData &) = delete;
  FamilyData &operator=(const FamilyData &) = delete;
  virtual ~FamilyData() = default;

  // The camera's key within its family, for a family whose key no record field holds.
  const QByteArray &key() const { return m_key; }
  // Whether a reply carrying `other` leaves everything the row shows or acts on as it is.
  virtual bool sameAs(const FamilyData &other) const = 0;
  // What it holds, by name, for listings that show everything (the command line's JSON).
  virtual QJsonObject facts() const = 0;
  // Where the camera's web requests go, for a family whose service the record's address and
  // port do not name (a standard camera's device service, found by discovery).
  virtual std::optional<ServiceEndpoint> service() const { return std::nullopt; }

private:
  QByteArray m_key;
};
