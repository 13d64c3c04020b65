#pragma once

#include "discovery/search/FamilySearch.h"
#include "discovery/search/SearchK5.h"
#include "discovery/search/UdpChannel.h"

// K5: queries and sets leave through the send socket, answers arrive in the multicast group;
// a set is never answered and may find nothing to change.
class K5Family final : public FamilySearch
{
  Q_OBJECT

public:
  explicit K5Family(const FamilyContext &context);

  UdpChannel &socket(FamilySocket which) override
  {
    return which == FamilySocket::Query ? m_sender : m_listener;
  }
  bool bind(FamilySocket which) override;
  void search() override { m_search.FindDev(); }
  QString unicastLimit() const override;
  // A fresh client ID: answers to earlier queries no longer count.
  void startAfresh() override;
  SetSend sendSet(const TDevInfo &old, const TDevInfo &changed, const CameraAccount &account) override;

private:
  const DiscoveryEndpoints &m_endpoints;
  UdpChannel m_listener{UdpChannel::kLargeBufferSize};
  UdpChannel m_sender;
  TNewSearchK5 m_search;
};
