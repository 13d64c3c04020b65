#pragma once

#include "core/FamilyData.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <optional>

// What a standard camera's row keeps beside the record: its endpoint reference (the key), where
// its device service answers, and what its search reply said of it. The record holds the
// address, port and name.
class OnvifData final : public FamilyData
{
public:
  struct Values
  {
    QString endpoint;    // EndpointReference/Address, "urn:uuid:..."
    QString servicePath; // the device service's path on the camera's web server
    QString hardware;    // the hardware scope (the model)
    QString location;    // the location scope
    QStringList scopes;  // every scope as the camera listed it
    std::optional<quint32> metadataVersion;
    // What the device service told once read with the account (empty before).
    bool nameFixed = false; // the name scope is Fixed: the camera takes no new name
    QString manufacturer{}, model{}, hardwareId{};
    QString interfaceToken{}; // the network interface that holds the camera's address
  };

  explicit OnvifData(Values v) : FamilyData(v.endpoint.toUtf8()), m_values(std::move(v)) {}

  const Values &values() const { return m_values; }
  bool sameAs(const FamilyData &other) const override
  {
    const auto *o = dynamic_cast<const OnvifData *>(&other);
    if (!o)
      return false;
    const Values &a = m_values, &b = o->m_values;
    return a.endpoint == b.endpoint && a.servicePath == b.servicePath && a.hardware == b.hardware &&
           a.location == b.location && a.scopes == b.scopes && a.metadataVersion == b.metadataVersion &&
           a.nameFixed == b.nameFixed && a.manufacturer == b.manufacturer && a.model == b.model &&
           a.hardwareId == b.hardwareId && a.interfaceToken == b.interfaceToken;
  }

  QJsonObject facts() const override
  {
    const Values &v = m_values;
    QJsonObject o{{QStringLiteral("endpoint"), v.endpoint},
                  {QStringLiteral("servicePath"), v.servicePath},
                  {QStringLiteral("hardware"), v.hardware},
                  {QStringLiteral("location"), v.location},
                  {QStringLiteral("scopes"), QJsonArray::fromStringList(v.scopes)},
                  {QStringLiteral("nameFixed"), v.nameFixed},
                  {QStringLiteral("manufacturer"), v.manufacturer},
                  {QStringLiteral("model"), v.model},
                  {QStringLiteral("hardwareId"), v.hardwareId},
                  {QStringLiteral("interfaceToken"), v.interfaceToken}};
    if (v.metadataVersion)
      o.insert(QStringLiteral("metadataVersion"), static_cast<qint64>(*v.metadataVersion));
    return o;
  }

  // The family data of a record when it is a standard camera's, else nullptr.
  static const OnvifData *Of(const std::shared_ptr<const FamilyData> &data)
  {
    return dynamic_cast<const OnvifData *>(data.get());
  }

private:
  Values m_values;
};
