#pragma once

#include "discovery/search/FamilySearch.h"
#include "discovery/search/SearchW.h"
#include "discovery/search/UdpChannel.h"

// W: one socket; a set carries the trimmed account and is never answered.
class WFamily final : public FamilySearch
{
public:
  explicit WFamily(const FamilyContext &context);

  UdpChannel &socket(FamilySocket) override { return m_udp; }
  bool bind(FamilySocket) override;
  void search() override { m_search.FindDev(); }
  int unicastQuery(const QHostAddress &to) override;
  SetSend sendSet(const TDevInfo &old, const TDevInfo &changed, const CameraAccount &account) override;

private:
  quint16 m_localPort;
  quint16 m_remotePort;
  UdpChannel m_udp;
  TSearchW m_search;
};
