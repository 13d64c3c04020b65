#pragma once

#include "core/AppConfig.h"
#include "core/DevInfo.h"
#include "discovery/codecs/W4Codec.h"
#include "discovery/list/DeviceList.h"

#include <QTimer>

#include <QHostAddress>
#include <QObject>
#include <optional>

class UdpChannel;

// Finds W4 cameras and changes them with two commands: the credentials command, and, once the
// camera answers it with success, the settings command. Queries leave through the send socket;
// answers arrive on the receive socket.
class TW4Search : public QObject
{
  Q_OBJECT

public:
  // key: shared with the cameras; without one every set is refused.
  TW4Search(DeviceList &list, UdpChannel &sender, UdpChannel &receiver, const DiscoveryEndpoints &endpoints,
            std::optional<W4Codec::ScrambleKey> key, QObject *parent = nullptr);

  // How long the settings command waits for the camera's success answer before it is dropped.
  void setSettingsWindow(int ms) { m_pendingTimer.setInterval(ms); }

  bool tag() const { return m_tag; }
  void setTag(bool wizardLayout) { m_tag = wizardLayout; }

  void FindDev();

  bool hasKey() const { return m_key.has_value(); }
  // The key given while the search runs (asked for when a set needed it).
  void setKey(const W4Codec::ScrambleKey &key) { m_key = key; }

  // Sends the credentials command and keeps the settings command for the camera's answer; the
  // account (code-page bytes) is given per call and kept only inside that pending command.
  // True when the first command went out; error receives why not, otherwise.
  bool UpdateParams(const TDevInfo &newinfo, const TDevInfo &oldinfo, const QByteArray &user,
                    const QByteArray &pwd, QString *error = nullptr);
  bool isSettingsPending() const { return !m_pendingSettings.isEmpty(); }

Q_SIGNALS:
  // The camera accepted the credentials and the settings command went out; sent is false when
  // it could not be sent (error says why).
  void settingsSent(bool sent, const QString &error);
  // No success answer came within the window: the settings command was dropped unsent.
  void settingsDropped();

private:
  void onDatagram(const W4Codec::Message &m, const QHostAddress &sender, int interfaceIndex,
                  quint32 routedFrom);
  void dropPending();

  DeviceList &m_list;
  UdpChannel &m_sender;
  QHostAddress m_target;
  quint16 m_port;
  std::optional<W4Codec::ScrambleKey> m_key;
  quint16 m_sendPort;
  bool m_tag = false;

  // The settings command carries the password in the clear: it goes out once, only to an
  // answer from the camera being set, and the timer wipes it when no answer came.
  QByteArray m_pendingSettings;
  QHostAddress m_pendingCamera;
  QHostAddress m_pendingTarget; // where both commands go
  QTimer m_pendingTimer;
};
