#pragma once

#include "discovery/search/FamilySearch.h"
#include "discovery/search/SearchW4.h"
#include "discovery/search/UdpChannel.h"

// W4: queries and sets leave through the send socket, answers arrive on the receive socket; a
// set is two commands, the second sent once the camera accepts the account of the first.
class W4Family final : public FamilySearch
{
  Q_OBJECT

public:
  explicit W4Family(const FamilyContext &context);

  UdpChannel &socket(FamilySocket which) override
  {
    return which == FamilySocket::Query ? m_sender : m_receiver;
  }
  bool bind(FamilySocket which) override;
  void search() override { m_search.FindDev(); }
  int unicastQuery(const QHostAddress &to) override;
  bool answersSet() const override { return true; }
  bool setKeyMissing() const override { return !m_search.hasKey(); }
  void setSetKey(const std::array<std::uint8_t, 8> &key) override { m_search.setKey(key); }
  SetSend sendSet(const TDevInfo &old, const TDevInfo &changed, const CameraAccount &account) override;

  // Whether the second command (it carries the password) still waits for the camera.
  bool isSettingsPending() const { return m_search.isSettingsPending(); }

private:
  const DiscoveryEndpoints &m_endpoints;
  UdpChannel m_sender;
  UdpChannel m_receiver;
  TW4Search m_search;
};
