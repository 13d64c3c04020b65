#pragma once

#include "camweb/WifiTypes.h"
#include "wireless/WifiDialog.h"

#include <memory>
#include <optional>

namespace Ui {
class Tfrmk9SetWifi;
}

// Wireless settings of a K9 camera: the network to join, its key, and how the camera takes
// its address there (DHCP or fixed). The security of a save comes from the access point
// chosen in the list.
class Tfrmk9SetWifi : public TWifiDialog
{
  Q_OBJECT

public:
  explicit Tfrmk9SetWifi(QWidget *parent = nullptr);
  ~Tfrmk9SetWifi() override;

public Q_SLOTS:
  void btnsearchClick();
  void lstwifiClick();
  void rbautoClick();
  void btnsaveClick();

private:
  void FormCreate();
  void FormShow() override;
  QList<SentValue> sentValues() const override;
  QString ownBlockedReason() const override;
  // authmode and encryptype of a save: from the chosen row, or the camera's own for the network
  // it knows; nothing when neither says.
  std::optional<std::pair<QByteArray, QByteArray>> security() const;
  void ApplyLanguage();
  void showSettings(const K9WifiSettings &s);
  void FillApList();
  std::optional<K9WifiChoice> choice();
  QString caption() const;

  std::unique_ptr<Ui::Tfrmk9SetWifi> ui;
  K9WifiSettings m_settings;
  QList<K9AccessPoint> m_aps;
  std::optional<K9AccessPoint> m_chosen; // FAPInfo: the row chosen since the dialog opened
  bool m_filling = false;
  QString strresult, strmsg;
};
