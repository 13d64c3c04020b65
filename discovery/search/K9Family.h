#pragma once

#include "discovery/search/FamilySearch.h"
#include "discovery/search/SearchK9.h"
#include "discovery/search/UdpChannel.h"

// K9: one socket with a large buffer; the camera answers a set with a status line.
class K9Family final : public FamilySearch
{
  Q_OBJECT

public:
  explicit K9Family(const FamilyContext &context);

  UdpChannel &socket(FamilySocket) override { return m_udp; }
  bool bind(FamilySocket) override;
  void search() override { m_search.FindDev(); }
  int unicastQuery(const QHostAddress &to) override;
  bool answersSet() const override { return true; }
  SetSend sendSet(const TDevInfo &old, const TDevInfo &changed, const CameraAccount &account) override;

private:
  quint16 m_localPort;
  quint16 m_remotePort;
  UdpChannel m_udp{UdpChannel::kLargeBufferSize};
  TSearchK9 m_search;
};
