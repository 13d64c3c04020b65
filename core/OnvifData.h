#pragma once

#include "core/FamilyData.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <optional>

// What a standard camera's row keeps beside the record: its endpoint reference (the key), where
// its device service was found (every request goes there), and what its search reply said of
// it. The record holds the found address, the HTTP port the camera reports and the name.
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
    QString serviceHost{};   // where the device service was found (its XAddr's host, dotted IPv4)
    quint16 servicePort = 0; // and its port
  };
  // What the read with the account added (the details pane's read); empty until then.
  struct ReadValues
  {
    bool nameFixed = false; // the name scope is Fixed: the camera's name cannot be changed
    QString manufacturer;
    QString model;
    QString hardwareId;
    QString interfaceToken; // the network interface that holds the camera's address
    // The address the camera reports for itself when none of its interfaces holds the found
    // one (behind NAT or port forwarding): shown, never a destination. Empty otherwise.
    QString reportedAddress;
    friend bool operator==(const ReadValues &, const ReadValues &) = default;
  };

  explicit OnvifData(Values v) : FamilyData(v.endpoint.toUtf8()), m_values(std::move(v)) {}
  OnvifData(Values v, ReadValues read)
      : FamilyData(v.endpoint.toUtf8()), m_values(std::move(v)), m_read(std::move(read))
  {}

  const Values &values() const { return m_values; }
  const ReadValues &read() const { return m_read; }
  // The model as the device service gave it once read with the account; before, the hardware
  // scope discovery gave.
  const QString &model() const { return m_read.model.isEmpty() ? m_values.hardware : m_read.model; }
  bool sameAs(const FamilyData &other) const override
  {
    const auto *o = dynamic_cast<const OnvifData *>(&other);
    if (!o)
      return false;
    const Values &a = m_values, &b = o->m_values;
    return a.endpoint == b.endpoint && a.serviceHost == b.serviceHost && a.servicePort == b.servicePort &&
           a.servicePath == b.servicePath && a.hardware == b.hardware && a.location == b.location &&
           a.scopes == b.scopes && a.metadataVersion == b.metadataVersion && m_read == o->m_read;
  }

  QJsonObject facts() const override
  {
    const Values &v = m_values;
    QJsonObject o{{QStringLiteral("endpoint"), v.endpoint},
                  {QStringLiteral("serviceHost"), v.serviceHost},
                  {QStringLiteral("servicePort"), v.servicePort},
                  {QStringLiteral("servicePath"), v.servicePath},
                  {QStringLiteral("hardware"), v.hardware},
                  {QStringLiteral("location"), v.location},
                  {QStringLiteral("scopes"), QJsonArray::fromStringList(v.scopes)},
                  {QStringLiteral("nameFixed"), m_read.nameFixed},
                  {QStringLiteral("manufacturer"), m_read.manufacturer},
                  {QStringLiteral("model"), m_read.model},
                  {QStringLiteral("hardwareId"), m_read.hardwareId},
                  {QStringLiteral("interfaceToken"), m_read.interfaceToken},
                  {QStringLiteral("reportedAddress"), m_read.reportedAddress}};
    if (v.metadataVersion)
      o.insert(QStringLiteral("metadataVersion"), static_cast<qint64>(*v.metadataVersion));
    return o;
  }

  std::optional<ServiceEndpoint> service() const override
  {
    if (m_values.serviceHost.isEmpty() || m_values.servicePort == 0)
      return std::nullopt;
    return ServiceEndpoint{m_values.serviceHost.toLatin1(), m_values.servicePort,
                           m_values.servicePath.toUtf8()};
  }

  // The family data of a record when it is a standard camera's, else nullptr.
  static const OnvifData *Of(const std::shared_ptr<const FamilyData> &data)
  {
    return dynamic_cast<const OnvifData *>(data.get());
  }

private:
  Values m_values;
  ReadValues m_read;
};
