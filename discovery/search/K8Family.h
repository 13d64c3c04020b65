#pragma once

#include "discovery/search/FamilySearch.h"
#include "discovery/search/SearchK8.h"
#include "discovery/search/UdpChannel.h"

// K8: one socket; a selected camera tells its versions and DDNS values only when asked; a set
// is never answered.
class K8Family final : public FamilySearch
{
public:
  explicit K8Family(const FamilyContext &context);

  UdpChannel &socket(FamilySocket) override { return m_udp; }
  bool bind(FamilySocket) override;
  void search() override { m_search.FindDev(); }
  int unicastQuery(const QHostAddress &to) override;
  bool queryDetails(const QList<TDevInfo> &cameras) override;
  SetSend sendSet(const TDevInfo &old, const TDevInfo &changed, const CameraAccount &account) override;

private:
  quint16 m_localPort;
  quint16 m_remotePort;
  UdpChannel m_udp;
  TMYSearchK8 m_search;
};
